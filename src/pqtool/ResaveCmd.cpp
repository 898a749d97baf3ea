// pqtool resave: loads a question file and saves it in the current layout.

#include "Commands.h"
#include "questions/Question.h"

namespace {

int Resave(const QStringList& args) {
    if (args.size() != 2) {
        Err() << "Usage: pqtool resave IN OUT\n";
        return 2;
    }
    TImageCanvas canvas(96);
    TQuestion q;
    q.Canvas = &canvas;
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
