// pqtool check: opens each file fully, pictures decoded, and names the bad ones.

#include "Commands.h"
#include "questions/RA3Questions.h"

namespace {

int Check(const QStringList& args) {
    if (args.isEmpty()) {
        Err() << "Usage: pqtool check FILE...\n";
        return 2;
    }
    int bad = 0;
    for (const QString& path : args) {
        TImageCanvas canvas(96);
        TPicQuestionEX q;
        q.Canvas = &canvas;
        try {
            q.LoadFromFile(path);
        } catch (const Exception& e) {
            Out() << path << ": " << e.Message << "\n";
            ++bad;
            continue;
        } catch (const std::bad_alloc&) {
            Out() << path << ": Out of memory\n";
            ++bad;
            continue;
        }
        // The file reads, but its picture's data may not decode (the programs
        // then show nothing of it and say so).
        try {
            if (q.Picture.HasGraphic())
                q.Picture.Graphic->Validate();
        } catch (const Exception& e) {
            Out() << path << ": " << DamagedPictureText() << " (" << e.Message << ")\n";
            ++bad;
            Out() << path << ": " << e.Message << "\n";
            ++bad;
        } catch (const std::bad_alloc&) {
            Out() << path << ": Out of memory\n";
            ++bad;
        }
    }
    return bad == 0 ? 0 : 1;
}

} // namespace

PQTOOL_COMMAND("check", "check FILE...", "opens each file fully and prints one line per bad file; status 1 if any", Check);
