// Fuzz target: the picture decoders and their drawing. The first byte picks
// the kind (bitmap, JPEG, metafile, icon, PNG); the rest is the picture's
// bytes, read as a question file would hand them over, then drawn at two sizes
// (so that both the reduced and the full decode paths run) and validated.

#include "platform/EmfPlayer.h"
#include "platform/Errors.h"
#include "platform/Picture.h"
#include "platform/WmfPlayer.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QPainter>
#include <cstdint>
#include <memory>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QLoggingCategory::setFilterRules(QStringLiteral("qt.*=false"));
    static QGuiApplication app(*argc, *argv); // fonts for metafile text
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    std::shared_ptr<const TGraphic> graphic;
    try {
        switch (data[0] % 5) {
        case 0: graphic = TBitmap::FromBytes(bytes); break;
        case 1: graphic = TJPEGImage::FromBytes(bytes); break;
        case 2: graphic = TMetafile::FromBytes(bytes); break;
        case 3: graphic = TOtherImage::FromBytes(bytes, TGraphicKind::Icon); break;
        default: graphic = TOtherImage::FromBytes(bytes, TGraphicKind::Png); break;
        }
    } catch (const Exception&) {
        return 0;
    }
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        graphic->Draw(p, QRectF(0, 0, 64, 48));
        graphic->Draw(p, QRectF(5, 5, 3, 2));
    }
    try {
        graphic->Validate();
        if (graphic->Kind() == TGraphicKind::Metafile)
            ValidateMetafileForDrawing(static_cast<const TMetafile&>(*graphic));
    } catch (const Exception&) {
    }
    // The bitmap routine of metafile records on its own.
    DecodeDib(bytes.constData(), bytes.size());
    return 0;
}
