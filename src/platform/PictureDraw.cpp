// Drawing of the picture kinds onto a QPainter: raster pictures stretched with
// good-quality smoothing, metafiles played as vectors.

#include "EmfPlayer.h"
#include "Errors.h"
#include "Picture.h"
#include "WmfPlayer.h"

#include <QPainter>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>
#include <sys/mman.h>

namespace {

// The drawing state a metafile keeps between draws (in TMetafile::Cache_).
struct MetafileCache {
    std::unique_ptr<TEmfPlayer> Emf;
    std::unique_ptr<TWmfPlayer> Wmf;
    bool Failed = false;
};

// Size of the target rectangle on the device, so that printers and scaled
// painters get a picture at their own resolution.
QSize DeviceSize(const QPainter& painter, const QRectF& target) {
    const QRectF device = painter.worldTransform().mapRect(target);
    return QSize(int(std::lround(device.width())), int(std::lround(device.height())));
}

// A picture buffer in transparent huge pages where the system offers them: a
// decode writes tens of megabytes at once, and faulting them in 4 KB pages
// costs as much as decoding them. Null when the memory is not there.
QImage NewLargeImage(int width, int height) {
    const size_t bytesPerLine = size_t(width) * 4;
    const size_t bytes = bytesPerLine * size_t(height);
    constexpr size_t huge = size_t(2) << 20;
    if (bytes < 4 * huge)
        return QImage(width, height, QImage::Format_RGB32);
    // Over-allocate so that the picture can start on a huge-page boundary.
    const size_t mapped = bytes + huge;
    void* base = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (base == MAP_FAILED)
        return {};
    auto* aligned = reinterpret_cast<uchar*>((reinterpret_cast<uintptr_t>(base) + huge - 1) & ~(huge - 1));
    madvise(aligned, bytes, MADV_HUGEPAGE);
    struct Mapping {
        void* Base;
        size_t Size;
    };
    auto* mapping = new Mapping{base, mapped};
    return QImage(
        aligned, width, height, qsizetype(bytesPerLine), QImage::Format_RGB32,
        [](void* info) {
            auto* m = static_cast<Mapping*>(info);
            munmap(m->Base, m->Size);
            delete m;
        },
        mapping);
}

struct JpegErrorManager {
    jpeg_error_mgr Manager;
    jmp_buf Jump;
    unsigned int Denominator; // kept here, out of reach of the jump
};

// A JPEG image decoded by libjpeg straight at 1/2, 1/4 or 1/8 of its size when
// the picture is shown at most that large: a photo in a small window then never
// needs its full-size decode. libjpeg-turbo writes the pixels in Qt's own
// layout, so nothing is converted afterwards. Null when no such reduction
// applies, or for data libjpeg refuses (the caller then decodes in full).
QImage DecodeJpegReduced(const QByteArray& bytes, QSize full, const QSize& wanted) {
    int denom = 1;
    while (denom < 8 && full.width() / (denom * 2) >= wanted.width() && full.height() / (denom * 2) >= wanted.height())
        denom *= 2;
    if (denom == 1)
        return {};
    // Everything with a destructor lives outside the stretch that libjpeg's
    // error exit can jump across.
    auto image = std::make_unique<QImage>();
    auto info = std::make_unique<jpeg_decompress_struct>();
    auto error = std::make_unique<JpegErrorManager>();
    error->Denominator = static_cast<unsigned int>(denom);
    info->err = jpeg_std_error(&error->Manager);
    error->Manager.error_exit = [](j_common_ptr c) { longjmp(reinterpret_cast<JpegErrorManager*>(c->err)->Jump, 1); };
    error->Manager.output_message = [](j_common_ptr) {}; // damaged data is handled, not reported
    if (setjmp(error->Jump)) {
        jpeg_destroy_decompress(info.get());
        return {};
    }
    jpeg_create_decompress(info.get());
    jpeg_mem_src(info.get(), reinterpret_cast<const unsigned char*>(bytes.constData()), static_cast<unsigned long>(bytes.size()));
    if (jpeg_read_header(info.get(), TRUE) != JPEG_HEADER_OK || info->jpeg_color_space == JCS_CMYK ||
        info->jpeg_color_space == JCS_YCCK) {
        jpeg_destroy_decompress(info.get()); // CMYK photos go through Qt's reader
        return {};
    }
    // EXIF orientation is not applied: stored coordinates refer to the
    // picture as its pixels lie.
    info->scale_num = 1;
    info->scale_denom = error->Denominator;
    info->out_color_space = JCS_EXT_BGRA; // = QImage::Format_RGB32 in memory, alpha 0xFF
    jpeg_start_decompress(info.get());
    *image = NewLargeImage(int(info->output_width), int(info->output_height));
    if (image->isNull()) {
        jpeg_destroy_decompress(info.get());
        return {};
    }
    while (info->output_scanline < info->output_height) {
        JSAMPROW row = image->scanLine(int(info->output_scanline));
        jpeg_read_scanlines(info.get(), &row, 1);
    }
    jpeg_finish_decompress(info.get());
    jpeg_destroy_decompress(info.get());
    return std::move(*image);
}

// The format every scaled picture is kept in, so that drawing it is a plain copy.
QImage ForDrawing(QImage image) {
    const QImage::Format format = image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                          : QImage::Format_RGB32;
    if (image.format() != format)
        image.convertTo(format);
    return image;
}

} // namespace

void TRasterGraphic::Draw(QPainter& painter, const QRectF& target) const {
    if (target.isEmpty())
        return;
    const QSize device = DeviceSize(painter, target);
    QImage image;
    if (device.width() <= Size_.width() && device.height() <= Size_.height()) {
        // Shown at or below its own size: scaled here with smoothing, since
        // QPainter's own smooth scaling averages too few pixels when shrinking.
        image = ImageAtSize(device);
    } else {
        // Enlarged: the painter interpolates from the full picture.
        image = Image();
    }
    if (image.isNull()) {
        DecodeFailed_ = true;
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(target, image);
    painter.restore();
}

QImage TRasterGraphic::ImageAtSize(const QSize& size) const {
    if (size.isEmpty())
        return {};
    if (Scaled_.size() == size)
        return Scaled_;
    // Let go of the picture kept for the previous size before making the next.
    Scaled_ = QImage();
    QImage source = Full_;
    if (source.isNull() && Kind() == TGraphicKind::Jpeg)
        source = DecodeJpegReduced(Bytes_, Size_, size);
    if (source.isNull())
        source = Image();
    if (source.isNull()) {
        DecodeFailed_ = true;
        return {};
    }
    if (source.size() != size)
        source = source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    Scaled_ = ForDrawing(std::move(source));
    return Scaled_;
}

namespace {

MetafileCache& CacheOf(std::shared_ptr<void>& slot, const QByteArray& bytes, bool enhanced) {
    if (!slot) {
        auto cache = std::make_shared<MetafileCache>();
        try {
            // A malformed record ends the playback; what comes before it
            // is still drawn.
            if (enhanced)
                cache->Emf = std::make_unique<TEmfPlayer>(bytes);
            else
                cache->Wmf = std::make_unique<TWmfPlayer>(bytes);
        } catch (const EInvalidGraphic&) {
            cache->Failed = true;
        }
        slot = cache;
    }
    return *static_cast<MetafileCache*>(slot.get());
}

} // namespace

void TMetafile::Draw(QPainter& painter, const QRectF& target) const {
    MetafileCache& cache = CacheOf(Cache_, Bytes_, Enhanced_);
    if (cache.Failed)
        return; // Validate() tells why; a paint handler draws what it can
    if (cache.Emf)
        cache.Emf->Play(painter, target);
    else if (cache.Wmf)
        cache.Wmf->Play(painter, target);
}

// Raises EInvalidGraphic when the metafile's records do not hold together
// (such a file is still drawn up to its bad record).
void ValidateMetafileForDrawing(const TMetafile& metafile) {
    if (metafile.Enhanced()) {
        if (TEmfPlayer::RecordsLength(metafile.Bytes()) == 0)
            throw EInvalidGraphic(QStringLiteral("Metafile is not valid"));
    } else {
        TWmfPlayer(metafile.Bytes()).Validate();
    }
}
