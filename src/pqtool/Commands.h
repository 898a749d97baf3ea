#pragma once
// The subcommands of pqtool. Each command's file registers itself with
// PQTOOL_COMMAND; main() dispatches on the first argument. A command takes its
// own arguments (without its name), reads them with TCommandLine
// (CommandLine.h) and returns the exit status: 0 success, 1 bad input,
// 2 wrong usage.

#include <QStringList>
#include <QTextStream>
#include <functional>
#include <vector>

struct PqCommand {
    const char* Name;
    const char* Usage;   // one line: "info FILE [--json]"
    const char* Summary; // one line of what it does
    std::function<int(const QStringList&)> Run;
};

std::vector<PqCommand>& PqCommands();

struct PqCommandRegistrar {
    explicit PqCommandRegistrar(PqCommand command) { PqCommands().push_back(std::move(command)); }
};

#define PQTOOL_CONCAT2(a, b) a##b
#define PQTOOL_CONCAT(a, b) PQTOOL_CONCAT2(a, b)
#define PQTOOL_COMMAND(name, usage, summary, fn)                                                   \
    static PqCommandRegistrar PQTOOL_CONCAT(pqtoolRegistrar, __LINE__)(PqCommand{name, usage, summary, fn})

// Standard output and error as text streams (UTF-8).
QTextStream& Out();
QTextStream& Err();
