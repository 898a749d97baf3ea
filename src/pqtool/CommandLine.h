#pragma once
// The arguments of one pqtool command, read by QCommandLineParser. Each option
// is declared in one line; "--help" (or "-h") prints the command's usage, what
// it does and its options; an unknown option or an option without its value
// is reported the same way by every command, followed by the usage line, with
// the status for wrong usage (2).
//
//     TCommandLine line("export");
//     line.Value({"format"}, "NAME", QT_TRANSLATE_NOOP("pqtool", "the format"));
//     if (const auto status = line.Parse(args))
//         return *status;
//     const QString format = line.Get("format");

#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <optional>

class TCommandLine {
public:
    // The command as registered with PQTOOL_COMMAND (its usage and summary
    // make the help text).
    explicit TCommandLine(const char* command);

    // An option without a value (a switch). The description is the source
    // text of a translation in the context "pqtool" (QT_TRANSLATE_NOOP).
    TCommandLine& Flag(const QStringList& names, const char* description);
    // An option that takes a value (--name VALUE or --name=VALUE).
    TCommandLine& Value(const QStringList& names, const QString& valueName, const char* description);

    // Reads the command's arguments (without its name). Answers the status to
    // end with when the command is done here: 0 after printing the help, 2
    // after reporting a mistake; nothing when the command goes on.
    std::optional<int> Parse(const QStringList& args);

    bool IsSet(const QString& name) const { return Parser_.isSet(name); }
    // The option's value; given more than once, the last one.
    QString Get(const QString& name) const { return Parser_.value(name); }
    // The arguments that are not options, in order.
    QStringList Files() const { return Parser_.positionalArguments(); }

    // Prints "Usage: pqtool USAGE" on standard error and answers 2.
    int Usage() const;
    // Prints "pqtool COMMAND: message" and the usage line on standard error
    // and answers 2.
    int Wrong(const QString& message) const;

    // The help text: usage, summary and the options.
    QString HelpText() const;

private:
    QString Name_;
    QString Usage_;
    QString Summary_;
    QList<QCommandLineOption> Options_;
    QCommandLineParser Parser_;
};
