// LabelAuth, the editor of picture questions: it starts with a new, untitled
// question, or opens the question file named on its command line (as the
// desktop's "Open with" passes it).

#include "TextDialog.h"
#include "EditorWindow.h"
#include "common/LanguageMenu.h"

#include "common/CommonUi.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QTimer>
#include <QWindow>
#include <cstdlib>
#include <cstring>
#include <memory>

static void DescribeProgram() {
    QCoreApplication::setOrganizationName(QStringLiteral("Brightwell"));
    QCoreApplication::setApplicationName(QStringLiteral("LabelAuth"));
    QCoreApplication::setApplicationVersion(QStringLiteral(LABELAUTH_VERSION));
}

// --help, --version and wrong options are answered without a display.
static bool OnlyCommandLine(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i)
        if (argv[i][0] == '-' && std::strcmp(argv[i], "-") != 0)
            return true;
    return false;
}

static void ProcessCommandLine(const QCoreApplication& app) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("\"Scenara\" Editor: makes picture questions (.pq files) and prints worksheets.\n"
                       "Starts with a new, untitled question, or opens FILE."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("A question file to open."),
                                 QStringLiteral("[FILE]"));
    // Unknown options print an error and end the program with status 2.
    if (!parser.parse(app.arguments())) {
        std::fprintf(stderr, "%s\n", qPrintable(parser.errorText()));
        std::exit(2);
    }
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp(0);
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();
}

static void QuitWhenExposed(QWidget& window) {
    auto* poll = new QTimer(&window);
    poll->setInterval(1);
    QObject::connect(poll, &QTimer::timeout, &window, [&window] {
        if (window.windowHandle() && window.windowHandle()->isExposed())
            std::_Exit(0); // the time to the first window, not the tidying up
    });
    poll->start();
}

int main(int argc, char* argv[]) {
    if (OnlyCommandLine(argc, argv)) {
        QCoreApplication app(argc, argv);
        DescribeProgram();
        ProcessCommandLine(app);
        // a lone "--" or options that only look like ones: start as usual
    }

    QApplication app(argc, argv);
    DescribeProgram();
    scn::StartInLanguage(TEditorWindow::RegistryKey());
    QGuiApplication::setDesktopFileName(QStringLiteral("scenara-labelauth"));
    scn::InitCommonUi();

    TEditorWindow mainForm;
    // Arguments are joined with single blanks, as the viewer does, so that a
    // path split by a shell still names its file; one that does not exist is
    // passed over in silence.
    const QString file = QCoreApplication::arguments().mid(1).join(QLatin1Char(' '));
    if (!file.isEmpty() && !file.startsWith(QLatin1Char('-')) && QFileInfo(file).isFile())
        mainForm.OpenAtStart(QFileInfo(file).absoluteFilePath());
    mainForm.show();
    // For the start-up benchmark: leave as soon as the window is on screen.
    if (qEnvironmentVariableIsSet("SCENARA_QUIT_WHEN_SHOWN"))
        QuitWhenExposed(mainForm);
    const int rc = app.exec();
    DeleteTextDialog(); // made on first use, it lives as long as the program
    return rc;
}
