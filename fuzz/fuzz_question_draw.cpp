// Fuzz target: a question read from a .pq file and then drawn every way the
// programs draw it: the editing view, the answering view at two sizes (before
// and after every box is answered), and a worksheet page at 300 dpi as an
// answer sheet and as a student sheet. Margins, coordinates and font sizes
// anywhere in the 32-bit range must draw without overflow, crash or hang.

#include "questions/Question.h"
#include "questions/Worksheet.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPainter>
#include <QtEndian>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "*=false");
    static QGuiApplication app(*argc, *argv); // fonts for the label text
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);

    TImageCanvas canvas(96);
    TQuestion q;
    try {
        // What LoadFromFile does after opening the file.
        int32_t version = 0;
        if (buffer.read(reinterpret_cast<char*>(&version), 4) != 4)
            return 0;
        version = qFromLittleEndian(version);
        if (version != FileVersion && version != OldFileVersion)
            return 0;
        q.Version = version;
        q.LoadFromStream(buffer);
        q.UpdateCanvasSize();
    } catch (const Exception&) {
        return 0;
    }

    // The editing view, on canvases a screen can show (a larger one is not
    // drawn at all, and filling gigabytes only slows the search).
    if (static_cast<long long>(q.CanvasWidth) * q.CanvasHeight <= 4'000'000) {
        q.DrawFullSize(canvas, TQuestionView::Editing);
    }
    // The answering view in a window and in a sliver, then with every box answered.
    q.DrawInRect(canvas, TRect{0, 0, 640, 480}, TQuestionView::Answering);
    for (int i = 0; i < q.LabelCount(); ++i)
        q.SetAnswered(i, true);
    q.DrawInRect(canvas, TRect{3, 5, 40, 17}, TQuestionView::Answering);

    // An A4 page at 300 dpi, drawn a quarter size as the preview does; the
    // layout follows the input's size so that all three are searched.
    const TWorksheetLayout layout = TWorksheetLayout(size % 3);
    const TRect page{118, 118, 2480 - 118, 3508 - 118};
    QImage sheet(620, 877, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    for (const bool answers : {true, false}) {
        QPainter painter(&sheet);
        painter.scale(0.25, 0.25);
        DrawWorksheet(q, painter, {300, 300}, page, answers, layout, answers, true);
    }
    return 0;
}
