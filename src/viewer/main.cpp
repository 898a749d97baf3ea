// LabelPlay: opens a picture question and lets a student answer it.
//   LabelPlay [FILE...]   several arguments are joined with single blanks, so
//                         a path with blanks passed without quotes still opens.

#include "ViewerWindow.h"
#include "common/LanguageMenu.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTextStream>

int main(int argc, char* argv[]) {
    // --help and --version answer without a display, before the GUI starts.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Opens a picture question file (.pq) and lets a student answer it: press a box "
                       "and choose its word from the list."));
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QStringLiteral("The question file to open. Several arguments are joined "
                                                "with single blanks."),
                                 QStringLiteral("[file...]"));
    // Without an application object the parser cannot name the program.
    const QString help = parser.helpText().replace(QLatin1String("<executable_name>"),
                                                   QLatin1String("LabelPlay"));
    if (!parser.parse(arguments)) {
        QTextStream(stderr) << "LabelPlay: " << parser.errorText() << "\n\n" << help;
        return 2;
    }
    if (parser.isSet(helpOption) || parser.isSet(QStringLiteral("help-all"))) {
        QTextStream(stdout) << help;
        return 0;
    }
    if (parser.isSet(versionOption)) {
        QTextStream(stdout) << "LabelPlay " << LABELPLAY_VERSION << "\n";
        return 0;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("LabelPlay"));
    QApplication::setApplicationVersion(QStringLiteral(LABELPLAY_VERSION));
    QApplication::setOrganizationName(QStringLiteral("Brightwell"));
    QApplication::setDesktopFileName(QStringLiteral("LabelPlay"));
    scn::StartInLanguage(QString::fromLatin1(kViewerKey));

    TViewerWindow window(parser.positionalArguments());
    window.show();
    return QApplication::exec();
}
