// Fuzzes the .pq reader over whole files, pictures included: loading must
// raise the system's errors and never crash, hang or allocate beyond the file.

#include "questions/Question.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QtEndian>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "*=false");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);

    TQuestion q;
    try {
        // What LoadFromFile does after opening the file.
        char v[4];
        if (buffer.read(v, 4) != 4)
            return 0;
        int32_t version;
        std::memcpy(&version, v, 4);
        version = qFromLittleEndian(version);
        if (version != FileVersion && version != OldFileVersion)
            return 0;
        q.Version = version;
        q.LoadFromStream(buffer);
        q.UpdateCanvasSize();
        // Small pictures are decoded too, as "pqtool check" and drawing do.
        if (q.Picture.HasGraphic() && size < 64 * 1024)
            q.Picture.Graphic->Validate();
        // What was read must write back.
        QByteArray out;
        QBuffer sink(&out);
        sink.open(QIODevice::WriteOnly);
        q.SaveToStream(sink);
    } catch (const Exception&) {
    }
    return 0;
}
