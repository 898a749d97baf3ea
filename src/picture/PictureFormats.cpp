#include "PictureFormats.h"

#include "JpegOrientation.h"
#include "platform/Errors.h"

#include <QMimeData>

bool IsMetafileFormat(const QString& format) {
    const QString f = format.toLower();
    return f.contains(QLatin1String("emf")) || f.contains(QLatin1String("wmf")) ||
           f.contains(QLatin1String("metafile"));
}

bool IsDibFormat(const QString& format) {
    const QString f = format.toLower();
    return f.contains(QLatin1String("bmp")) || f.contains(QLatin1String("dib")) ||
           f.contains(QLatin1String("deviceindependentbitmap"));
}

bool IsJpegFormat(const QString& format) {
    const QString f = format.toLower();
    return f == QLatin1String("image/jpeg") || f == QLatin1String("image/jpg") ||
           f == QLatin1String("image/pjpeg");
}

bool OffersPicture(const QMimeData& data) {
    if (data.hasImage())
        return true;
    for (const QString& format : data.formats())
        if (IsMetafileFormat(format) || IsDibFormat(format) || IsJpegFormat(format))
            return true;
    return false;
}

namespace {

std::shared_ptr<const TGraphic> MetafileFromData(const QMimeData& data) {
    for (const QString& format : data.formats()) {
        if (!IsMetafileFormat(format))
            continue;
        try {
            return TMetafile::FromBytes(data.data(format));
        } catch (const EInvalidGraphic&) {
            // not one we can read: try the next format
        }
    }
    return nullptr;
}

std::shared_ptr<const TGraphic> BitmapOrJpegFromData(const QMimeData& data) {
    for (const QString& format : data.formats()) {
        try {
            const QByteArray bytes = data.data(format);
            if (IsDibFormat(format))
                return bytes.startsWith("BM") ? TBitmap::FromBytes(bytes) : TBitmap::FromDib(bytes);
            if (IsJpegFormat(format))
                return TJPEGImage::FromBytes(UprightJpeg(bytes));
        } catch (const EInvalidGraphic&) {
            // not one we can read: try the next format
        }
    }
    return nullptr;
}

} // namespace

std::shared_ptr<const TGraphic> PictureFromData(const QMimeData& data) {
    if (auto metafile = MetafileFromData(data))
        return metafile;
    return BitmapOrJpegFromData(data);
}
