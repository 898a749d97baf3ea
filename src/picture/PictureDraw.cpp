// Drawing of the picture kinds onto a QPainter: raster pictures stretched with
// good-quality smoothing, metafiles played as vectors.

#include "picture/metafile/EmfPlayer.h"
#include "platform/Errors.h"
#include "JpegDecoder.h"
#include "Picture.h"
#include "picture/metafile/WmfPlayer.h"

#include <QPaintEngine>
#include <QCoreApplication>
#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <sys/mman.h>
#include <vector>

namespace {

// Size of the target rectangle on the device, so that printers, scaled
// painters and scaled screens (whose device pixel ratio the device transform
// holds) get a picture at their own resolution, and no larger.
QSize DeviceSize(const QPainter& painter, const QRectF& target) {
    const QRectF device = painter.deviceTransform().mapRect(target);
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

// A JPEG image decoded by libjpeg straight at 1/8, 2/8 .. 7/8 of its size, the
// smallest of these at least as large as the picture is shown: a photo in a
// small window, or on a scaled screen that needs somewhat more than half of
// it, never needs its full-size decode. Null when no such reduction applies,
// or for data the decoder leaves to Qt's reader (the caller then decodes in
// full).
QImage DecodeJpegReduced(const QByteArray& bytes, QSize full, const QSize& wanted) {
    // libjpeg's output size for num/8 is the size times num/8, rounded up.
    const auto scaled = [](int size, int num) { return int((int64_t(size) * num + 7) / 8); };
    int num = 8;
    while (num > 1 && scaled(full.width(), num - 1) >= wanted.width() &&
           scaled(full.height(), num - 1) >= wanted.height())
        --num;
    if (num == 8)
        return {};
    return TJpegDecoder(bytes).Scale(num).Into(NewLargeImage).Decode();
}

// The format every scaled picture is kept in, so that drawing it is a plain copy.
QImage::Format DrawingFormat(const QImage& image) {
    return image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
}

QImage ForDrawing(QImage image) {
    const QImage::Format format = DrawingFormat(image);
    if (image.format() != format)
        image.convertTo(format);
    return image;
}

// Shrinks a picture by averaging the source pixels under each pixel of the
// result, weighted by how much of them it covers (what Qt's smooth scaling
// does). Qt first converts a whole picture of 1, 4 or 8 bits per pixel (a
// large run-length encoded bitmap) to 32 bits; here only a band of rows is
// converted at a time, so the work needs little beyond the source and the
// result.
QImage AreaAverage(const QImage& source, const QSize& size) {
    const QImage::Format format = DrawingFormat(source);
    const int64_t sw = source.width(), sh = source.height();
    const int64_t dw = size.width(), dh = size.height();
    QImage result(size, format);
    if (result.isNull() || sw < dw || sh < dh)
        return {};
    // Source column x covers [x dw, (x + 1) dw) and result column X covers
    // [X sw, (X + 1) sw) on a common scale; a source column falls on at most
    // two result columns since the result is no wider. The same holds for rows.
    std::vector<uint64_t> row(size_t(dw) * 4), sum(size_t(dw) * 4), next(size_t(dw) * 4);
    const uint64_t area = uint64_t(sw) * uint64_t(sh);
    int64_t out = 0; // the result row being summed
    constexpr int kBand = 64;
    for (int64_t y0 = 0; y0 < sh; y0 += kBand) {
        const int rows = int(std::min<int64_t>(kBand, sh - y0));
        const QImage band = source.copy(0, int(y0), int(sw), rows).convertToFormat(format);
        for (int r = 0; r < rows; ++r) {
            std::fill(row.begin(), row.end(), 0);
            const auto* line = reinterpret_cast<const QRgb*>(band.constScanLine(r));
            for (int64_t x = 0; x < sw; ++x) {
                const int64_t from = x * dw, to = from + dw;
                const int64_t X = from / sw;
                const int64_t split = std::min(to, (X + 1) * sw);
                const QRgb p = line[x];
                const uint64_t channels[4] = {p & 0xFFu, (p >> 8) & 0xFFu, (p >> 16) & 0xFFu,
                                              p >> 24};
                const uint64_t first = uint64_t(split - from), second = uint64_t(to - split);
                for (int c = 0; c < 4; ++c) {
                    row[size_t(X) * 4 + c] += channels[c] * first;
                    if (second)
                        row[size_t(X + 1) * 4 + c] += channels[c] * second;
                }
            }
            const int64_t y = y0 + r;
            const int64_t from = y * dh, to = from + dh;
            const int64_t split = std::min(to, (out + 1) * sh);
            const uint64_t first = uint64_t(split - from), second = uint64_t(to - split);
            for (size_t i = 0; i < row.size(); ++i) {
                sum[i] += row[i] * first;
                next[i] += row[i] * second;
            }
            if (split == (out + 1) * sh) {
                // Result row out is complete.
                auto* dst = reinterpret_cast<QRgb*>(result.scanLine(int(out)));
                for (int64_t X = 0; X < dw; ++X) {
                    const uint64_t* v = &sum[size_t(X) * 4];
                    auto avg = [&](int c) { return int((v[c] + area / 2) / area); };
                    dst[X] = qRgba(avg(2), avg(1), avg(0),
                                   format == QImage::Format_RGB32 ? 255 : avg(3));
                }
                sum.swap(next);
                std::fill(next.begin(), next.end(), 0);
                if (++out == dh)
                    return result;
            }
        }
    }
    return result;
}

// The picture shrunk to size with smoothing.
QImage ScaledDown(const QImage& source, const QSize& size) {
    const QImage::Format format = source.format();
    if (format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
        format == QImage::Format_ARGB32_Premultiplied)
        return source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return AreaAverage(source, size);
}

} // namespace

void TGraphic::DrawOnWhite(QPainter& painter, const QRectF& target, const QRectF& ground) const {
    painter.fillRect(ground, Qt::white);
    Draw(painter, target);
}

void TRasterGraphic::Draw(QPainter& painter, const QRectF& target) const {
    if (target.isEmpty())
        return;
    const QSize device = DeviceSize(painter, target);
    // Shown at or below its own size: scaled here with smoothing, since
    // QPainter's own smooth scaling averages too few pixels when shrinking.
    // Enlarged: the painter interpolates from the full picture.
    const bool smaller = device.width() <= Size_.width() && device.height() <= Size_.height();
    const QImage image = ImageAtSize(smaller ? device : Size_);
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
    for (QImage& kept : Kept_) {
        if (!kept.isNull() && kept.size() == size) {
            QImage image = std::move(kept);
            kept = QImage();
            Keep(image); // the most recent first
            return image;
        }
    }
    QImage source;
    for (const QImage& kept : Kept_)
        if (!kept.isNull() && kept.size() == Size_)
            source = kept;
    if (source.isNull() && Kind() == TGraphicKind::Jpeg)
        source = DecodeJpegReduced(Bytes_, Size_, size);
    if (source.isNull())
        source = Image();
    if (source.isNull()) {
        DecodeFailed_ = true;
        return {};
    }
    QImage image = source.size() == size ? ForDrawing(std::move(source))
                                         : ForDrawing(ScaledDown(source, size));
    source = QImage(); // the full-size decode goes now, unless it is kept
    if (image.isNull()) {
        DecodeFailed_ = true;
        return {};
    }
    Keep(image);
    return image;
}

void TRasterGraphic::Keep(QImage image) const {
    image = ForDrawing(std::move(image));
    if (!Kept_[0].isNull())
        Kept_[1] = std::move(Kept_[0]);
    Kept_[0] = std::move(image);
    // A copy smaller than the picture replaces the full-size one: a picture
    // shown smaller than its size keeps no full-size decode alive.
    if (Kept_[0].size() != Size_ && Kept_[1].size() == Size_)
        Kept_[1] = QImage();
}

namespace {

// The drawing state a metafile keeps between draws (in TMetafile::Cache_):
// its player, and copies of the picture as played on screen at the last two
// places, so that a repaint that leaves the picture's place and size alone (a
// label dragged, a box typed into, an undo) copies it instead of playing the
// records again.
struct MetafileCache {
    std::unique_ptr<TEmfPlayer> Emf;
    std::unique_ptr<TWmfPlayer> Wmf;
    bool Failed = false;
    // Where a copy stands on the device's pixels: the picture's rectangle
    // (not necessarily on whole pixels: at 150 % a rectangle in logical
    // pixels seldom is), the device pixel ratio the picture was played at,
    // and the part of the device the copy covers (a picture may draw past its
    // rectangle, as on Windows: half its size around it is kept too, within
    // the device).
    struct Place {
        QRectF Target;
        qreal Ratio = 1;
        QRect Area;
        bool operator==(const Place&) const = default;
    };
    struct Played {
        Place At;
        // Played on white (opaque, raster operations and all) or on nothing
        // (transparent where the picture does not draw).
        bool OnWhite = false;
        QImage Image; // the device pixels of Drawn, at ratio 1
        QRect Drawn;  // the part of Area the picture drew on
        bool Kept = false;
    };
    Played Copies[3]; // most recent first
    // Raster operations combine this picture with what lies under it: it is
    // played whenever the ground is not known to be white.
    bool Combines = false;
    int Playings = 0;
};

// Copies are kept up to this many device pixels (64 MB): larger ones are
// played each time rather than held.
constexpr long long kMaxPlayedPixels = 16LL << 20;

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

bool TMetafile::Damaged() const {
    const auto* cache = static_cast<const MetafileCache*>(Cache_.get());
    return cache && cache->Failed;
}

int TMetafile::Playings() const {
    const auto* cache = static_cast<const MetafileCache*>(Cache_.get());
    return cache ? cache->Playings : 0;
}

namespace {

bool PlayInto(MetafileCache& cache, QPainter& painter, const QRectF& target) {
    ++cache.Playings;
    if (cache.Emf)
        return cache.Emf->Play(painter, target);
    if (cache.Wmf)
        return cache.Wmf->Play(painter, target);
    return false;
}

// Where target lands on a raster painter's pixels when the painter only
// scales (by the device pixel ratio of a scaled screen, by a panel's zoom)
// and moves it: the case in which a copy played at the same place looks
// exactly as playing again would. Turned, sheared or mirrored painters, and
// printers, PDF and SVG files, always get the vectors.
std::optional<MetafileCache::Place> PlaceOnDevice(const QPainter& painter, const QRectF& target) {
    const QPaintEngine* engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || !painter.device())
        return std::nullopt;
    // A painter that fades or combines what it draws does so shape by shape,
    // which a copy drawn once cannot give.
    if (painter.opacity() != 1 || painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return std::nullopt;
    const QTransform device = painter.deviceTransform();
    if (device.type() > QTransform::TxScale || device.m11() <= 0 || device.m22() <= 0)
        return std::nullopt;
    const QRectF onDevice = device.mapRect(target);
    const auto sane = [](double v) { return std::isfinite(v) && std::abs(v) < 1e7; };
    if (!sane(onDevice.left()) || !sane(onDevice.top()) || !sane(onDevice.right()) || !sane(onDevice.bottom()) ||
        onDevice.width() < 1 || onDevice.height() < 1)
        return std::nullopt;
    // The device's own rectangle in its pixels: the painter's window through
    // every transform but the world's (a widget's place in its window's
    // backing store, the screen's ratio).
    bool invertible = false;
    const QTransform world = painter.worldTransform().inverted(&invertible);
    if (!invertible)
        return std::nullopt;
    const QRect bounds = (world * device).mapRect(QRectF(painter.window())).toAlignedRect();
    const QRect whole = onDevice.toAlignedRect();
    const QRect area =
        whole.adjusted(-whole.width() / 2, -whole.height() / 2, whole.width() / 2, whole.height() / 2) & bounds;
    if (area.isEmpty())
        return std::nullopt;
    return MetafileCache::Place{onDevice, painter.device()->devicePixelRatio(), area};
}

// The smallest rectangle holding every pixel of image that is not the
// ground (0: fully transparent; 0xFFFFFFFF: white, for a copy played on
// white); empty when there is none.
QRect InkBounds(const QImage& image, QRgb ground) {
    const int w = image.width(), h = image.height();
    const auto row = [&](int y) { return reinterpret_cast<const QRgb*>(image.constScanLine(y)); };
    const auto rowEmpty = [&](int y) {
        const QRgb* line = row(y);
        return std::all_of(line, line + w, [&](QRgb p) { return p == ground; });
    };
    int top = 0, bottom = h - 1;
    while (top <= bottom && rowEmpty(top))
        ++top;
    if (top > bottom)
        return {};
    while (rowEmpty(bottom))
        --bottom;
    int left = w, right = -1;
    for (int y = top; y <= bottom; ++y) {
        const QRgb* line = row(y);
        int l = 0;
        while (l < left && line[l] == ground)
            ++l;
        left = l;
        int r = w - 1;
        while (r > right && line[r] == ground)
            --r;
        right = r;
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// The copy of the picture played at place, on white or on nothing, kept;
// null when it is not worth keeping (too large) or would not look the same
// (on nothing, raster operations combine the picture with what lies under
// it). The copy is played with the device's own transform and ratio, moved
// by whole device pixels onto the copy, so that it holds the very pixels
// playing onto the device gives.
const MetafileCache::Played* PlayedAt(MetafileCache& cache, const MetafileCache::Place& place,
                                      const QTransform& deviceTransform, const QRectF& target, bool onWhite) {
    for (qsizetype i = 0; i < qsizetype(std::size(cache.Copies)); ++i) {
        MetafileCache::Played& copy = cache.Copies[i];
        if (copy.Kept && copy.At == place && copy.OnWhite == onWhite) {
            std::rotate(cache.Copies, cache.Copies + i, cache.Copies + i + 1);
            return &cache.Copies[0];
        }
    }
    const QRect& area = place.Area;
    if ((cache.Combines && !onWhite) || static_cast<long long>(area.width()) * area.height() > kMaxPlayedPixels)
        return nullptr;
    QImage image(area.size(), onWhite ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return nullptr;
    image.fill(onWhite ? Qt::white : Qt::transparent);
    image.setDevicePixelRatio(place.Ratio);
    bool combined = false;
    {
        QPainter p(&image);
        // The painter on the copy scales by the ratio itself; the world
        // transform does the rest.
        p.setWorldTransform(deviceTransform * QTransform::fromTranslate(-area.left(), -area.top()) *
                            QTransform::fromScale(1 / place.Ratio, 1 / place.Ratio));
        combined = PlayInto(cache, p, target);
    }
    if (combined && !onWhite) {
        cache.Combines = true;
        return nullptr;
    }
    image.setDevicePixelRatio(1); // drawn back pixel for pixel
    // Only the part the picture drew on is kept: the margin kept around it
    // is mostly untouched, and each repaint would blend it again.
    const QRect ink = InkBounds(image, onWhite ? 0xFFFFFFFFu : 0u);
    std::rotate(std::begin(cache.Copies), std::end(cache.Copies) - 1, std::end(cache.Copies));
    cache.Copies[0] = {place, onWhite, ink.isEmpty() ? QImage() : image.copy(ink), ink.translated(area.topLeft()), true};
    return &cache.Copies[0];
}

} // namespace

void TMetafile::Draw(QPainter& painter, const QRectF& target) const {
    MetafileCache& cache = CacheOf(Cache_, Bytes_, Enhanced_);
    if (cache.Failed)
        return; // Validate() tells why; a paint handler draws what it can
    const std::optional<MetafileCache::Place> place = PlaceOnDevice(painter, target);
    const QTransform device = painter.deviceTransform();
    const MetafileCache::Played* played = place ? PlayedAt(cache, *place, device, target, false) : nullptr;
    if (!played) {
        PlayInto(cache, painter, target);
        return;
    }
    // Drawn with no transform left between the painter and the device's
    // pixels: a plain copy, whatever the ratio.
    painter.save();
    painter.setWorldTransform(device.inverted() * painter.worldTransform());
    if (!played->Image.isNull())
        painter.drawImage(played->Drawn.topLeft(), played->Image);
    painter.restore();
}

void TMetafile::DrawOnWhite(QPainter& painter, const QRectF& target, const QRectF& ground) const {
    MetafileCache& cache = CacheOf(Cache_, Bytes_, Enhanced_);
    const std::optional<MetafileCache::Place> place = cache.Failed ? std::nullopt : PlaceOnDevice(painter, target);
    const QTransform device = painter.deviceTransform();
    const MetafileCache::Played* played = place ? PlayedAt(cache, *place, device, target, true) : nullptr;
    if (!played) {
        TGraphic::DrawOnWhite(painter, target, ground);
        return;
    }
    // In the device's pixels: the ground white around the pixels the
    // picture drew on, those copied as they are (no blending: they are
    // opaque).
    painter.save();
    painter.setWorldTransform(device.inverted() * painter.worldTransform());
    const QRegion around = QRegion(device.mapRect(ground).toAlignedRect()).subtracted(played->Drawn);
    for (const QRect& r : around)
        painter.fillRect(r, Qt::white);
    if (!played->Image.isNull()) {
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(played->Drawn.topLeft(), played->Image);
    }
    painter.restore();
}

void TMetafile::ReleaseDecoded() const {
    if (auto* cache = static_cast<MetafileCache*>(Cache_.get()))
        for (MetafileCache::Played& copy : cache->Copies)
            copy = {};
}

// Raises EInvalidGraphic when the metafile's records do not hold together
// (such a file is still drawn up to its bad record).
void ValidateMetafileForDrawing(const TMetafile& metafile) {
    if (metafile.Enhanced()) {
        if (TEmfPlayer::RecordsLength(metafile.Bytes()) == 0)
            throw EInvalidGraphic(QCoreApplication::translate("Picture", "Metafile is not valid"));
    } else {
        TWmfPlayer(metafile.Bytes()).Validate();
    }
}
