// Fuzzes the lesson file reader: any bytes are read as a lesson or refused
// with EBadFile, never anything else; a lesson that was read writes out and
// reads back as the same lesson.

#include "questions/Lesson.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString folder = QStringLiteral("/lessons/unit");
    TLesson lesson;
    try {
        lesson = TLesson::FromText(bytes, folder);
    } catch (const EBadFile&) {
        return 0;
    }
    QByteArray text;
    try {
        text = lesson.ToText(folder);
    } catch (const EWriteError&) {
        return 0; // a file name holding a line break cannot be written
    }
    const TLesson again = TLesson::FromText(text, folder);
    if (again.Title != lesson.Title || again.Questions != lesson.Questions)
        std::abort();
    return 0;
}
