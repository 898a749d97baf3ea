// LabelAuth, the editor of picture questions: it always starts with a new,
// untitled question.

#include "HotSpotEdit.h"
#include "uMain.h"

#include "common/CommonUi.h"

#include <QApplication>
#include <QCommandLineParser>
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
                       "It always starts with a new, untitled question; other arguments are ignored."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("ignored"), QStringLiteral("Not used."), QStringLiteral("[...]"));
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

int main(int argc, char* argv[]) {
    if (OnlyCommandLine(argc, argv)) {
        QCoreApplication app(argc, argv);
        DescribeProgram();
        ProcessCommandLine(app);
        // a lone "--" or options that only look like ones: start as usual
    }

    QApplication app(argc, argv);
    DescribeProgram();
    QGuiApplication::setDesktopFileName(QStringLiteral("scenara-labelauth"));
    scn::InitCommonUi();

    TPQFrm mainForm;
    HotSpotFrm(); // the text dialog lives as long as the program
    mainForm.show();
    const int rc = app.exec();
    delete HotSpotFrm();
    return rc;
}
