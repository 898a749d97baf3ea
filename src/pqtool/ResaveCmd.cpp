// pqtool resave: loads a question file and saves it in the current layout.

#include "CommandLine.h"
#include "Commands.h"
#include "questions/Question.h"

namespace {

// Loading and saving sit in separate try blocks so the message names the file that failed, input
// or output; either failure exits 1, and a failed load never reaches SaveToFile, so no output is
// written.
int Resave(const QStringList& arguments) {
    TCommandLine line("resave");
    if (const auto status = line.Parse(arguments))
        return *status;
    const QStringList args = line.Files();
    if (args.size() != 2)
        return line.Usage();
    TQuestion q;
    try {
        q.LoadFromFile(args[0]);
    } catch (const Exception& e) {
        Err() << args[0] << ": " << e.Message << "\n";
        return 1;
    }
    try {
        q.SaveToFile(args[1]);
    } catch (const Exception& e) {
        Err() << args[1] << ": " << e.Message << "\n";
        return 1;
    }
    return 0;
}

} // namespace

PQTOOL_COMMAND("resave", "resave IN OUT", "loads a question file and saves it in the current layout (version 8082)", Resave);
