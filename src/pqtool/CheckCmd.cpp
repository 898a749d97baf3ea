// pqtool check: opens each file fully, pictures decoded, and names the bad ones.

#include "CommandLine.h"
#include "Commands.h"
#include "questions/Question.h"

namespace {

int Check(const QStringList& args) {
    TCommandLine line("check");
    if (const auto status = line.Parse(args))
        return *status;
    const QStringList files = line.Files();
    if (files.isEmpty())
        return line.Usage();
    int bad = 0;
    for (const QString& path : files) {
        TQuestion q;
        const auto report = [&](const QString& message) {
            Out() << path << ": " << message << "\n";
            ++bad;
        };
        try {
            q.LoadFromFile(path);
        } catch (const Exception& e) {
            report(e.Message);
            continue;
        } catch (const std::bad_alloc&) {
            report(QStringLiteral("Out of memory"));
            continue;
        }
        // The file reads, but its picture's data may not decode (the programs
        // then show nothing of it and say so).
        try {
            if (q.Picture.HasGraphic())
                q.Picture.Graphic->Validate();
        } catch (const Exception& e) {
            report(QStringLiteral("%1 (%2)").arg(DamagedPictureText(), e.Message));
        } catch (const std::bad_alloc&) {
            report(QStringLiteral("Out of memory"));
        }
    }
    return bad == 0 ? 0 : 1;
}

} // namespace

PQTOOL_COMMAND("check", "check FILE...", "opens each file fully and prints one line per bad file; status 1 if any", Check);
