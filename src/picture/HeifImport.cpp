// HEIF photos through libheif, encoded as JPEG by TurboJPEG straight from the
// decoded rows.

#include "HeifImport.h"

#include "JpegOrientation.h"
#include "platform/Errors.h"

#include <QCoreApplication>
#include <QImage>
#include <QLibrary>
#include <QString>
#include <QTransform>
#include <QtEndian>

#include <libheif/heif.h>
#include <turbojpeg.h>

#include <memory>
#include <vector>

namespace {

// The same bound on pixels as every other picture (Picture.cpp).
constexpr long long kMaxPixels = 1LL << 28;

QString Invalid() { return QCoreApplication::translate("PictureFormats", "HEIC photo is not valid"); }

QString CannotRead(const QString& why) {
    return QCoreApplication::translate("PictureFormats", "HEIC photo cannot be read here: %1").arg(why);
}

// libheif is loaded the first time a HEIC photo is read, not linked: with the
// HEVC and AV1 codecs it brings it costs every start of the programs several
// milliseconds, and few sessions ever insert a phone photo.
struct THeifApi {
    decltype(&heif_context_alloc) ContextAlloc = nullptr;
    decltype(&heif_context_free) ContextFree = nullptr;
    decltype(&heif_context_set_maximum_image_size_limit) SetMaximumImageSizeLimit = nullptr;
    decltype(&heif_context_read_from_memory_without_copy) ReadFromMemoryWithoutCopy = nullptr;
    decltype(&heif_context_get_primary_image_handle) GetPrimaryImageHandle = nullptr;
    decltype(&heif_image_handle_release) ImageHandleRelease = nullptr;
    decltype(&heif_image_handle_get_width) ImageHandleGetWidth = nullptr;
    decltype(&heif_image_handle_get_height) ImageHandleGetHeight = nullptr;
    decltype(&heif_image_handle_has_alpha_channel) ImageHandleHasAlphaChannel = nullptr;
    decltype(&heif_decoding_options_alloc) DecodingOptionsAlloc = nullptr;
    decltype(&heif_decoding_options_free) DecodingOptionsFree = nullptr;
    decltype(&heif_decode_image) DecodeImage = nullptr;
    decltype(&heif_image_release) ImageRelease = nullptr;
    decltype(&heif_image_get_plane_readonly) ImageGetPlaneReadonly = nullptr;
    decltype(&heif_image_get_width) ImageGetWidth = nullptr;
    decltype(&heif_image_get_height) ImageGetHeight = nullptr;
    decltype(&heif_image_handle_get_list_of_metadata_block_IDs) ImageHandleGetListOfMetadataBlockIds = nullptr;
    decltype(&heif_image_handle_get_metadata_size) ImageHandleGetMetadataSize = nullptr;
    decltype(&heif_image_handle_get_metadata) ImageHandleGetMetadata = nullptr;
};

// The loaded library's functions; raises when it cannot be loaded.
const THeifApi& HeifApi() {
    struct TLoaded {
        THeifApi Api;
        QString Error; // empty when every function was found
    };
    static const TLoaded loaded = [] {
        TLoaded result;
        QLibrary library(QStringLiteral("heif"), 1); // libheif.so.1, the version of the headers
        if (!library.load()) {
            result.Error = library.errorString();
            return result;
        }
        const auto resolve = [&](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(library.resolve(name));
            if (!function && result.Error.isEmpty())
                result.Error = library.errorString();
        };
        THeifApi& a = result.Api;
        resolve(a.ContextAlloc, "heif_context_alloc");
        resolve(a.ContextFree, "heif_context_free");
        resolve(a.SetMaximumImageSizeLimit, "heif_context_set_maximum_image_size_limit");
        resolve(a.ReadFromMemoryWithoutCopy, "heif_context_read_from_memory_without_copy");
        resolve(a.GetPrimaryImageHandle, "heif_context_get_primary_image_handle");
        resolve(a.ImageHandleRelease, "heif_image_handle_release");
        resolve(a.ImageHandleGetWidth, "heif_image_handle_get_width");
        resolve(a.ImageHandleGetHeight, "heif_image_handle_get_height");
        resolve(a.ImageHandleHasAlphaChannel, "heif_image_handle_has_alpha_channel");
        resolve(a.DecodingOptionsAlloc, "heif_decoding_options_alloc");
        resolve(a.DecodingOptionsFree, "heif_decoding_options_free");
        resolve(a.DecodeImage, "heif_decode_image");
        resolve(a.ImageRelease, "heif_image_release");
        resolve(a.ImageGetPlaneReadonly, "heif_image_get_plane_readonly");
        resolve(a.ImageGetWidth, "heif_image_get_width");
        resolve(a.ImageGetHeight, "heif_image_get_height");
        resolve(a.ImageHandleGetListOfMetadataBlockIds, "heif_image_handle_get_list_of_metadata_block_IDs");
        resolve(a.ImageHandleGetMetadataSize, "heif_image_handle_get_metadata_size");
        resolve(a.ImageHandleGetMetadata, "heif_image_handle_get_metadata");
        // The library stays loaded for the rest of the program (QLibrary
        // does not unload on destruction).
        return result;
    }();
    if (!loaded.Error.isEmpty())
        throw EInvalidGraphic(CannotRead(loaded.Error));
    return loaded.Api;
}

template <typename T, auto Member> struct TFreed {
    void operator()(T* p) const { (HeifApi().*Member)(p); }
};
using TContext = std::unique_ptr<heif_context, TFreed<heif_context, &THeifApi::ContextFree>>;
using THandle = std::unique_ptr<heif_image_handle, TFreed<heif_image_handle, &THeifApi::ImageHandleRelease>>;
using TImage = std::unique_ptr<heif_image, TFreed<heif_image, &THeifApi::ImageRelease>>;
using TOptions = std::unique_ptr<heif_decoding_options, TFreed<heif_decoding_options, &THeifApi::DecodingOptionsFree>>;

void Check(const heif_error& error) {
    if (error.code == heif_error_Ok)
        return;
    if (error.code == heif_error_Unsupported_feature || error.code == heif_error_Unsupported_filetype)
        throw EInvalidGraphic(CannotRead(QString::fromUtf8(error.message)));
    throw EInvalidGraphic(Invalid());
}


// ISO boxes (the structure of HEIF files), read big-endian within a range
// whose every size is checked against it.
struct TBox {
    QByteArrayView Type;
    qsizetype Body = 0, End = 0;
};

bool NextBox(QByteArrayView b, qsizetype& at, qsizetype end, TBox& box) {
    const auto* p = reinterpret_cast<const uchar*>(b.data());
    if (end - at < 8)
        return false;
    quint64 size = qFromBigEndian<quint32>(p + at);
    qsizetype header = 8;
    if (size == 1) {
        if (end - at < 16)
            return false;
        size = qFromBigEndian<quint64>(p + at + 8);
        header = 16;
    } else if (size == 0) {
        size = quint64(end - at);
    }
    if (size < quint64(header) || size > quint64(end - at))
        return false;
    box = {b.sliced(at + 4, 4), at + header, at + qsizetype(size)};
    at = box.End;
    return true;
}

// The first box of the type inside [at, end), or one with Body 0.
TBox FindBox(QByteArrayView b, qsizetype at, qsizetype end, const char* type) {
    TBox box;
    while (NextBox(b, at, end, box))
        if (box.Type == QByteArrayView(type, 4))
            return box;
    return {};
}

// Whether the file gives its primary picture a rotation (irot) or mirroring
// (imir), which libheif applies; true as well when the boxes cannot be read,
// so that nothing is turned twice.
bool HasRotationOrMirroring(QByteArrayView b) {
    const auto* p = reinterpret_cast<const uchar*>(b.data());
    const TBox meta = FindBox(b, 0, b.size(), "meta");
    if (meta.Body == 0 || meta.End - meta.Body < 4)
        return true;
    const qsizetype inMeta = meta.Body + 4; // a full box: version and flags first
    const TBox pitm = FindBox(b, inMeta, meta.End, "pitm");
    const TBox iprp = FindBox(b, inMeta, meta.End, "iprp");
    if (pitm.Body == 0 || iprp.Body == 0 || pitm.End - pitm.Body < 6)
        return true;
    const bool longIds = p[pitm.Body] != 0;
    if (longIds && pitm.End - pitm.Body < 8)
        return true;
    const quint32 primary =
        longIds ? qFromBigEndian<quint32>(p + pitm.Body + 4) : qFromBigEndian<quint16>(p + pitm.Body + 4);
    // The properties, numbered from 1, that turn or mirror.
    const TBox ipco = FindBox(b, iprp.Body, iprp.End, "ipco");
    const TBox ipma = FindBox(b, iprp.Body, iprp.End, "ipma");
    if (ipco.Body == 0 || ipma.Body == 0 || ipma.End - ipma.Body < 8)
        return true;
    std::vector<bool> turns;
    {
        qsizetype at = ipco.Body;
        TBox property;
        while (NextBox(b, at, ipco.End, property))
            turns.push_back(property.Type == QByteArrayView("irot", 4) || property.Type == QByteArrayView("imir", 4));
    }
    const int version = p[ipma.Body];
    const bool wideIndexes = (p[ipma.Body + 3] & 1) != 0;
    const quint32 entries = qFromBigEndian<quint32>(p + ipma.Body + 4);
    qsizetype at = ipma.Body + 8;
    for (quint32 e = 0; e < entries; ++e) {
        const qsizetype idSize = version < 1 ? 2 : 4;
        if (ipma.End - at < idSize + 1)
            return true;
        const quint32 item = version < 1 ? qFromBigEndian<quint16>(p + at) : qFromBigEndian<quint32>(p + at);
        at += idSize;
        const int count = p[at++];
        const qsizetype indexSize = wideIndexes ? 2 : 1;
        if (ipma.End - at < count * indexSize)
            return true;
        for (int i = 0; i < count; ++i, at += indexSize) {
            const unsigned index = wideIndexes ? qFromBigEndian<quint16>(p + at) & 0x7FFF : p[at] & 0x7F;
            if (item == primary && index >= 1 && index <= turns.size() && turns[index - 1])
                return true;
        }
        if (item == primary)
            return false;
    }
    return false;
}

// The EXIF orientation of the picture, 1 to 8 (1 when it has none).
int HeifExifOrientation(const THeifApi& heif, const heif_image_handle* handle) {
    heif_item_id id = 0;
    if (heif.ImageHandleGetListOfMetadataBlockIds(handle, "Exif", &id, 1) < 1)
        return 1;
    const size_t size = heif.ImageHandleGetMetadataSize(handle, id);
    if (size < 4 || size > (size_t(1) << 24))
        return 1;
    std::vector<uint8_t> exif(size);
    if (heif.ImageHandleGetMetadata(handle, id, exif.data()).code != heif_error_Ok)
        return 1;
    // The block starts with the offset of its TIFF header.
    const quint32 offset = qFromBigEndian<quint32>(exif.data());
    if (offset > size - 4)
        return 1;
    return ExifOrientation(QByteArrayView(exif.data() + 4 + offset, qsizetype(size - 4 - offset)));
}

// The picture turned as an EXIF orientation says (2 to 8).
QImage Oriented(const QImage& image, int orientation) {
    switch (orientation) {
    case 2: return image.mirrored(true, false);
    case 3: return image.mirrored(true, true);
    case 4: return image.mirrored(false, true);
    case 5: return image.transformed(QTransform().rotate(90)).mirrored(true, false);
    case 6: return image.transformed(QTransform().rotate(90));
    case 7: return image.transformed(QTransform().rotate(90)).mirrored(false, true);
    case 8: return image.transformed(QTransform().rotate(270));
    default: return image;
    }
}

} // namespace

bool LooksLikeHeif(const QByteArray& b) {
    if (b.size() < 12 || b.mid(4, 4) != "ftyp")
        return false;
    const QByteArray brand = b.mid(8, 4);
    for (const char* heif : {"heic", "heix", "hevc", "hevx", "heim", "heis", "mif1", "msf1"})
        if (brand == heif)
            return true;
    return false;
}

QByteArray HeifToJpeg(const QByteArray& bytes) {
    const THeifApi& heif = HeifApi();
    TContext context(heif.ContextAlloc());
    if (!context)
        throw EInvalidGraphic(Invalid());
    // The size limit before anything is decoded.
    heif.SetMaximumImageSizeLimit(context.get(), 1 << 16);
    Check(heif.ReadFromMemoryWithoutCopy(context.get(), bytes.constData(), size_t(bytes.size()), nullptr));
    heif_image_handle* rawHandle = nullptr;
    Check(heif.GetPrimaryImageHandle(context.get(), &rawHandle));
    THandle handle(rawHandle);
    const long long width = heif.ImageHandleGetWidth(handle.get());
    const long long height = heif.ImageHandleGetHeight(handle.get());
    if (width <= 0 || height <= 0)
        throw EInvalidGraphic(Invalid());
    if (width * height > kMaxPixels)
        throw EInvalidGraphic(QCoreApplication::translate("Picture", "Picture is too large (%1 x %2 pixels)")
                                  .arg(width)
                                  .arg(height));
    const bool alpha = heif.ImageHandleHasAlphaChannel(handle.get());
    TOptions options(heif.DecodingOptionsAlloc());
    options->ignore_transformations = 0; // rotation and mirroring applied: the photo upright
    options->convert_hdr_to_8bit = 1;
    heif_image* rawImage = nullptr;
    Check(heif.DecodeImage(handle.get(), &rawImage, heif_colorspace_RGB,
                            alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, options.get()));
    TImage image(rawImage);
    int stride = 0;
    const uint8_t* plane = heif.ImageGetPlaneReadonly(image.get(), heif_channel_interleaved, &stride);
    const int w = heif.ImageGetWidth(image.get(), heif_channel_interleaved);
    const int h = heif.ImageGetHeight(image.get(), heif_channel_interleaved);
    if (!plane || w <= 0 || h <= 0)
        throw EInvalidGraphic(Invalid());
    std::vector<uint8_t> flat;
    const uint8_t* pixels = plane;
    int pitch = stride;
    if (alpha) {
        // Transparent parts become white, as on the question's canvas.
        flat.resize(size_t(w) * size_t(h) * 3);
        for (int y = 0; y < h; ++y) {
            const uint8_t* in = plane + size_t(y) * size_t(stride);
            uint8_t* out = flat.data() + size_t(y) * size_t(w) * 3;
            for (int x = 0; x < w; ++x) {
                const int a = in[4 * x + 3];
                for (int c = 0; c < 3; ++c)
                    out[3 * x + c] = uint8_t((in[4 * x + c] * a + 255 * (255 - a) + 127) / 255);
            }
        }
        pixels = flat.data();
        pitch = w * 3;
    }
    // Files that say how to turn the picture only in their EXIF block (as
    // some phones and cameras write them) are turned by it, as JPEG photos
    // are; where the file has its own rotation or mirroring, that is the one
    // that holds and libheif has applied it.
    QImage turned;
    if (const int orientation = HeifExifOrientation(heif, handle.get());
        orientation != 1 && !HasRotationOrMirroring(QByteArrayView(bytes))) {
        turned = Oriented(QImage(pixels, w, h, pitch, QImage::Format_RGB888), orientation);
        pixels = turned.constBits();
        pitch = int(turned.bytesPerLine());
    }
    const int outWidth = turned.isNull() ? w : turned.width();
    const int outHeight = turned.isNull() ? h : turned.height();
    tjhandle compressor = tjInitCompress();
    if (!compressor)
        throw EInvalidGraphic(Invalid());
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    const int status =
        tjCompress2(compressor, pixels, outWidth, pitch, outHeight, TJPF_RGB, &jpeg, &size, TJSAMP_420, 90, TJFLAG_FASTDCT);
    QByteArray result;
    if (status == 0)
        result = QByteArray(reinterpret_cast<const char*>(jpeg), qsizetype(size));
    tjFree(jpeg);
    tjDestroy(compressor);
    if (result.isEmpty())
        throw EInvalidGraphic(Invalid());
    return result;
}
