// LabelPlay: opens a picture question and lets a student answer it.
//   LabelPlay [FILE...]   several arguments are joined with single blanks, so
//                         a path with blanks passed without quotes still opens.

#include "uViewer.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTextStream>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("LabelPlay"));
    QApplication::setApplicationVersion(QStringLiteral(LABELPLAY_VERSION));
    QApplication::setOrganizationName(QStringLiteral("Brightwell"));
    QApplication::setDesktopFileName(QStringLiteral("LabelPlay"));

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
    if (!parser.parse(QApplication::arguments())) {
        QTextStream(stderr) << parser.errorText() << "\n" << parser.helpText();
        return 2;
    }
    if (parser.isSet(helpOption)) {
        QTextStream(stdout) << parser.helpText();
        return 0;
    }
    if (parser.isSet(versionOption)) {
        QTextStream(stdout) << "LabelPlay " << QApplication::applicationVersion() << "\n";
        return 0;
    }

    TPQViewFrm window(parser.positionalArguments());
    window.show();
    return QApplication::exec();
}
