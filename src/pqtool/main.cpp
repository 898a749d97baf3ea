// pqtool: command-line access to picture question files.

#include "Commands.h"

#include "platform/CodePage.h"

#include <QGuiApplication>
#include <algorithm>
#include <cstdio>

std::vector<PqCommand>& PqCommands() {
    static std::vector<PqCommand> commands;
    return commands;
}

QTextStream& Out() {
    static QTextStream stream(stdout);
    return stream;
}

QTextStream& Err() {
    static QTextStream stream(stderr);
    return stream;
}

static void PrintHelp(QTextStream& s) {
    auto commands = PqCommands();
    std::sort(commands.begin(), commands.end(),
              [](const PqCommand& a, const PqCommand& b) { return qstrcmp(a.Name, b.Name) < 0; });
    s << "Usage: pqtool COMMAND [ARGUMENTS]\n"
         "Reads, checks, renders and prints picture question files (.pq).\n\n"
         "Commands:\n";
    for (const auto& c : commands)
        s << "  pqtool " << c.Usage << "\n      " << c.Summary << "\n";
    s << "\nEvery command takes --codepage NAME: the Windows code page of the question\n"
         "files' texts (1250-1258, 874, 932, 936, 949, 950, as 1251, cp1251 or\n"
         "windows-1251); without it, the code page of the locale (LANG).\n";
    s << "\n  pqtool --help       this text\n"
         "  pqtool --version    the program's version\n\n"
         "Exit status: 0 success, 1 bad input, 2 wrong usage.\n";
    s.flush();
}

// Messages of Qt's own that say nothing to the tool's user:
// - the warning on every start when XDG_RUNTIME_DIR is unset (cron jobs, ssh,
//   build scripts, containers): the tool keeps nothing in a runtime folder;
// - what Qt's image readers and colour profiles say while a picture is read
//   ("qt.gui.imageio.jpeg: Bogus marker length"): a picture that cannot be
//   read is reported once, by the command, in its own words.
// Every other message goes on as before.
static QtMessageHandler PassMessageOn = nullptr;

static bool ImageReading(const QMessageLogContext& context) {
    const QLatin1String category(context.category ? context.category : "");
    return category.startsWith(QLatin1String("qt.gui.imageio")) || category.startsWith(QLatin1String("qt.gui.icc"));
}

static void LeaveOutQtsOwnNoise(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    if (type != QtFatalMsg && type != QtCriticalMsg && ImageReading(context))
        return;
    PassMessageOn(type, context, message);
}

int main(int argc, char* argv[]) {
    PassMessageOn = qInstallMessageHandler(LeaveOutQtsOwnNoise);
    // Fonts, images and PDF output need a GUI application, but never a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName("pqtool");
    QGuiApplication::setApplicationVersion(SCENARA_VERSION);

    QStringList args = QGuiApplication::arguments().mid(1);
    if (args.isEmpty()) {
        PrintHelp(Err());
        return 2;
    }
    // --codepage NAME (or --codepage=NAME), taken out wherever it stands.
    for (qsizetype i = 0; i < args.size(); ++i) {
        QString value;
        if (args[i] == QLatin1String("--codepage") && i + 1 < args.size()) {
            value = args[i + 1];
            args.remove(i, 2);
        } else if (args[i].startsWith(QLatin1String("--codepage="))) {
            value = args[i].mid(11);
            args.remove(i);
        } else if (args[i] == QLatin1String("--codepage")) {
            Err() << "pqtool: --codepage needs a code page\n";
            return 2;
        } else {
            continue;
        }
        const scn::TCodePage* codePage = scn::TCodePage::FindByName(value);
        if (!codePage) {
            Err() << "pqtool: unknown code page '" << value << "' (1250-1258, 874, 932, 936, 949, 950)\n";
            return 2;
        }
        scn::SetCodePageChoice(codePage->Number());
        --i;
    }
    if (args.isEmpty()) {
        PrintHelp(Err());
        return 2;
    }
    const QString name = args.takeFirst();
    if (name == "--help" || name == "-h" || name == "help") {
        PrintHelp(Out());
        return 0;
    }
    if (name == "--version") {
        Out() << "pqtool " << SCENARA_VERSION << "\n";
        Out().flush();
        return 0;
    }
    for (const auto& c : PqCommands()) {
        if (name == QLatin1String(c.Name)) {
            // Each command reads its own arguments (and answers --help).
            const int status = c.Run(args);
            Out().flush();
            Err().flush();
            return status;
        }
    }
    Err() << "pqtool: unknown command '" << name << "'\n";
    PrintHelp(Err());
    return 2;
}
