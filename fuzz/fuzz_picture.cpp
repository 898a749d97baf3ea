// Fuzz target: the picture decoders and their drawing. The first byte picks
// the kind (bitmap, JPEG, metafile, icon, PNG, EMF+ records, any format of
// the picture table as Insert picture reads it: GIF, TIFF, WebP, HEIC ...,
// an SVG drawing made into a metafile); the rest is the
// picture's bytes, read as a question file would hand them over, then drawn
// at two sizes (so that both the reduced and the full decode paths run) and
// onto a white ground of its own, and validated. EMF+ records are put into the comment of a small enhanced
// metafile, so that the fuzzer reaches their decoder without first learning
// the envelope; metafiles (placeable WMF, EMF with or without EMF+) go
// through their players.

#include "platform/Errors.h"
#include "picture/JpegOrientation.h"
#include "picture/Picture.h"
#include "picture/PictureFormats.h"
#include "picture/SvgImport.h"
#include "picture/metafile/WmfPlayer.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QPainter>
#include <QtEndian>
#include <cstdint>
#include <memory>

namespace {

void Put32(QByteArray& b, quint32 v) {
    char d[4];
    qToLittleEndian(v, d);
    b.append(d, 4);
}

// An enhanced metafile of one comment holding the records (EMF+ header
// first when they do not start with one), framed 20 x 10 mm at 96 pixels
// per inch.
QByteArray EmfPlusEnvelope(QByteArray records) {
    while (records.size() % 4)
        records.append('\0');
    QByteArray comment;
    Put32(comment, 70);
    Put32(comment, quint32(16 + records.size()));
    Put32(comment, quint32(4 + records.size()));
    Put32(comment, 0x2B464D45);
    comment += records;
    QByteArray emf;
    for (quint32 v : {1u, 88u, 0u, 0u, 75u, 37u, 0u, 0u, 2000u, 1000u, 0x464D4520u, 0x10000u})
        Put32(emf, v);
    Put32(emf, quint32(88 + comment.size() + 20));
    Put32(emf, 3);
    for (quint32 v : {0u, 0u, 0u, 0u, 960u, 540u, 254u, 143u})
        Put32(emf, v);
    emf += comment;
    for (quint32 v : {14u, 20u, 0u, 16u, 20u})
        Put32(emf, v);
    return emf;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QLoggingCategory::setFilterRules(QStringLiteral("qt.*=false"));
    static QGuiApplication app(*argc, *argv); // fonts for metafile text
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const int kind = data[0] % 8;
    if (kind == 5)
        bytes = EmfPlusEnvelope(bytes);
    // What Insert and Paste picture do to photos and to DIBs without file header.
    // (The lossless turn of a photo claiming a hundred megapixels takes
    // minutes under the sanitizers; the search needs the small ones.)
    if (kind == 1) {
        try {
            const auto header = TJPEGImage::FromBytes(bytes);
            if (static_cast<long long>(header->Width()) * header->Height() <= 4'000'000)
                UprightJpeg(bytes);
        } catch (const Exception&) {
        }
    }
    if (kind == 0) {
        try {
            TBitmap::FromDib(bytes)->Validate();
        } catch (const Exception&) {
        }
    }
    std::shared_ptr<const TGraphic> graphic;
    try {
        switch (kind) {
        case 0: graphic = TBitmap::FromBytes(bytes); break;
        case 6: graphic = ImportPicture(bytes, nullptr).Graphic; break;
        case 7: graphic = SvgToMetafile(bytes); break;
        case 1: graphic = TJPEGImage::FromBytes(bytes); break;
        case 2:
        case 5: graphic = TMetafile::FromBytes(bytes); break;
        case 3: graphic = TOtherImage::FromBytes(bytes, TGraphicKind::Icon); break;
        case 4: graphic = TOtherImage::FromBytes(bytes, TGraphicKind::Png); break;
        }
    } catch (const Exception&) {
        return 0;
    }
    if (!graphic)
        return 0;
    // Drawing a raster picture small is a pass over all its pixels, and the
    // pictures admit up to 2^28 of them (a few bytes of GIF can claim 230
    // million): under the sanitizers that takes a minute, so the search
    // draws the raster pictures of up to 16 million pixels.
    const bool hugeRaster = graphic->Kind() != TGraphicKind::Metafile &&
                            static_cast<long long>(graphic->Width()) * graphic->Height() > 16'000'000;
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::white);
    if (!hugeRaster) {
        QPainter p(&image);
        graphic->Draw(p, QRectF(0, 0, 64, 48));
        graphic->Draw(p, QRectF(5, 5, 3, 2));
        // As the editing view repaints: onto a white ground it lays itself
        // (a metafile keeps a copy played on white).
        graphic->DrawOnWhite(p, QRectF(4, 3, 56, 40), QRectF(0, 0, 64, 48));
    }
    try {
        graphic->Validate();
        if (graphic->Kind() == TGraphicKind::Metafile)
            ValidateMetafileForDrawing(static_cast<const TMetafile&>(*graphic));
    } catch (const Exception&) {
    }
    // The bitmap routine of metafile records on its own.
    DecodeDib(bytes);

    return 0;
}
