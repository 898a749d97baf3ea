// The arguments of a pqtool command through QCommandLineParser.

#include "CommandLine.h"

#include "Commands.h"

#include <QCoreApplication>

namespace {

// Builds the syntax shown in the help table, such as "-h, --help" or "--format NAME". A one-letter
// name gets one dash and a longer name gets two. The value name, if any, follows after a space.
QString OptionSyntax(const QCommandLineOption& option) {
    QStringList forms;
    for (const QString& name : option.names())
        forms << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
    QString syntax = forms.join(QStringLiteral(", "));
    if (!option.valueName().isEmpty())
        syntax += QLatin1Char(' ') + option.valueName();
    return syntax;
}

// The option an argument names ("--format=x" names format), without dashes.
QString NameIn(const QString& argument) {
    QString name = argument;
    while (name.startsWith(QLatin1Char('-')))
        name.remove(0, 1);
    // Every leading dash is stripped before cutting at the first '=', so "-json", "--json" and
    // "--json=yes" all give "json". An argument without '=' gives its whole remaining text.
    return name.section(QLatin1Char('='), 0, 0);
}

} // namespace

// If several registered commands share the name, the last one's usage and summary win. If none
// matches, both stay empty.
TCommandLine::TCommandLine(const char* command) : Name_(QString::fromLatin1(command)) {
    for (const PqCommand& c : PqCommands()) {
        if (Name_ == QLatin1String(c.Name)) {
            Usage_ = QString::fromUtf8(c.Usage);
            Summary_ = QString::fromUtf8(c.Summary);
        }
    }
    // "-o" and "-json" are names, not bundles of one-letter options.
    Parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Help is declared before any option of the command, so it is the first entry of Options_;
    // HelpText relies on that order.
    Flag({QStringLiteral("h"), QStringLiteral("help")}, QT_TRANSLATE_NOOP("pqtool", "shows this text"));
}

TCommandLine& TCommandLine::Flag(const QStringList& names, const char* description) {
    // Options_ keeps its own list so Parse and HelpText can read names, value names and
    // descriptions.
    Options_ << QCommandLineOption(names, QCoreApplication::translate("pqtool", description));
    Parser_.addOption(Options_.constLast());
    return *this;
}

TCommandLine& TCommandLine::Value(const QStringList& names, const QString& valueName, const char* description) {
    Options_ << QCommandLineOption(names, QCoreApplication::translate("pqtool", description), valueName);
    Parser_.addOption(Options_.constLast());
    return *this;
}

std::optional<int> TCommandLine::Parse(const QStringList& args) {
    // Only the arguments before "--" are searched for help or mistakes. After "--", a "-h" is an
    // ordinary argument.
    const qsizetype end = args.indexOf(QStringLiteral("--"));
    const QStringList options = end < 0 ? args : args.mid(0, end);
    // Asked for help, the command shows it whatever else is given.
    if (options.contains(QStringLiteral("--help")) || options.contains(QStringLiteral("-h"))) {
        Out() << HelpText();
        Out().flush();
        return 0;
    }
    // The parser takes the first argument for the program's name.
    if (!Parser_.parse(QStringList{QStringLiteral("pqtool")} + args)) {
        const QStringList unknown = Parser_.unknownOptionNames();
        if (!unknown.isEmpty()) {
            // Said as it was written.
            QString written = QLatin1Char('-') + unknown.constFirst();
            for (const QString& a : options) {
                if (a.startsWith(QLatin1Char('-')) && NameIn(a) == unknown.constFirst()) {
                    written = a;
                    break;
                }
            }
            return Wrong(QStringLiteral("unknown option '%1'").arg(written));
        }
        // The other mistakes: a value option last without its value, or a
        // switch given a value ("--json=yes").
        for (qsizetype i = 0; i < options.size(); ++i) {
            const QString& a = options[i];
            if (!a.startsWith(QLatin1Char('-')))
                continue;
            for (const QCommandLineOption& o : Options_) {
                if (!o.names().contains(NameIn(a)))
                    continue;
                const bool withValue = a.contains(QLatin1Char('='));
                if (o.valueName().isEmpty() && withValue)
                    return Wrong(QStringLiteral("unknown option '%1'").arg(a));
                // A value option is reported only when it is last, because anywhere else the
                // parser takes the next argument as its value.
                if (!o.valueName().isEmpty() && !withValue && i == options.size() - 1)
                    return Wrong(QStringLiteral("%1 needs a value").arg(a));
            }
        }
        // Any failure that neither check above recognises is reported in the parser's own words.
        return Wrong(Parser_.errorText());
    }
    if (Parser_.isSet(QStringLiteral("help"))) { // written -help
        Out() << HelpText();
        Out().flush();
        return 0;
    }
    // Nothing is returned when the command goes on; IsSet, Get and Files then read from Parser_.
    return std::nullopt;
}

int TCommandLine::Usage() const {
    Err() << "Usage: pqtool " << Usage_ << "\n";
    return 2;
}

int TCommandLine::Wrong(const QString& message) const {
    Err() << "pqtool " << Name_ << ": " << message << "\n";
    return Usage();
}

QString TCommandLine::HelpText() const {
    QString text = QStringLiteral("Usage: pqtool ") + Usage_ + QLatin1Char('\n') + Summary_ + QLatin1Char('\n');
    if (Options_.isEmpty())
        return text;
    qsizetype width = 0;
    for (const QCommandLineOption& o : Options_)
        width = std::max(width, OptionSyntax(o).size());
    text += QLatin1Char('\n') + QCoreApplication::translate("pqtool", "Options:") + QLatin1Char('\n');
    // The command's own options first, help last.
    QList<QCommandLineOption> ordered = Options_.mid(1);
    ordered << Options_.constFirst();
    for (const QCommandLineOption& o : ordered)
        text += QStringLiteral("  ") + OptionSyntax(o).leftJustified(width + 2) + o.description() + QLatin1Char('\n');
    return text;
}
