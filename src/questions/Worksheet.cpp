// The worksheet drawing and the route of bitmaps to the printer.

#include "Worksheet.h"

#include "Question.h"
#include "platform/Rounding.h"
#include "platform/TextGuard.h"

#include <QCoreApplication>
#include <QPaintDevice>
#include <QPainter>
#include <QtEndian>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

namespace {

using scn::RoundHalfEven;
using scn::Trunc;

constexpr int kScreenPpiWithoutCanvas = 96;
// Raster pictures reach paper or PDF with at most this many pixels per inch:
// more detail than that cannot be seen on a printed sheet and only makes
// the job (and the PDF) larger and slower.
constexpr double kMaxRasterPpi = 300.0;

QRectF ToRectF(const TRect& r) {
    return QRectF(r.Left, r.Top, double(int64_t(r.Right) - r.Left),
                  double(int64_t(r.Bottom) - r.Top));
}

// Page positions are computed in 64 bits and kept within 32 (margins,
// coordinates and sizes from files can be anything).
int Clamp32(int64_t v) {
    return int(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                   std::numeric_limits<int32_t>::max()));
}

TRect Offset(const TRect& r, int64_t dx, int64_t dy) {
    return {Clamp32(r.Left + dx), Clamp32(r.Top + dy), Clamp32(r.Right + dx),
            Clamp32(r.Bottom + dy)};
}

// What QPainter is handed: coordinates beyond this lie off every page, and
// QPainter's fixed-point arithmetic cannot take much more.
constexpr int64_t kDrawLimit = 1 << 24;
int Drawable(int64_t v) {
    return int(std::clamp(v, -kDrawLimit, kDrawLimit));
}
QRect DrawableRect(const TRect& r) {
    return QRect(QPoint(Drawable(r.Left), Drawable(r.Top)),
                 QPoint(Drawable(int64_t(r.Right) - 1), Drawable(int64_t(r.Bottom) - 1)));
}

// ---------------------------------------------------------------------------
// Raster pictures: only the part that lands on the device, at no more detail
// than the device shows.

struct TVisiblePart {
    QImage Image;     // the decoded part, ready to draw
    QRectF Target;    // where it goes, in the painter's logical coordinates
    // When the image lives in a DIB bits block (JPEG pictures are decoded
    // straight into one), that block: the DIB needs no copy of its own.
    const void* DibBits = nullptr;
};

void FreeDibBlock(void* block) { DibFree(block); }

// libjpeg's errors end the decoding through a jump back to its start.
struct TJpegError {
    jpeg_error_mgr Pub;
    std::jmp_buf Jump;
};

void JpegErrorExit(j_common_ptr info) { std::longjmp(reinterpret_cast<TJpegError*>(info->err)->Jump, 1); }
void JpegNoMessage(j_common_ptr) {}

// Decodes only the source rectangle of a JPEG picture, reduced by libjpeg's
// scaling (M/8) to about the wanted size while decoding, straight into a
// 32-bit image held in a DIB bits block: far cheaper than decoding every
// pixel and throwing most away. On success covered receives the rectangle of the picture (in its
// own pixels) that the image shows. A null image on any error.
QImage DecodeJpegPart(const QByteArray& bytes, const QRect& source, const QSize& wanted, QRectF& covered) {
    // Everything with a destructor exists before the jump point: a jump back
    // then skips none.
    QImage result;
    std::vector<uchar> row;
    jpeg_decompress_struct info;
    TJpegError error;
    info.err = jpeg_std_error(&error.Pub);
    error.Pub.error_exit = JpegErrorExit;
    error.Pub.output_message = JpegNoMessage;
    jpeg_create_decompress(&info);
    if (setjmp(error.Jump)) {
        jpeg_destroy_decompress(&info);
        return QImage();
    }
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.constData()), (unsigned long)bytes.size());
    jpeg_read_header(&info, TRUE);
    const int fullW = int(info.image_width);
    const int fullH = int(info.image_height);
    const QRect src = source.intersected(QRect(0, 0, fullW, fullH));
    if (src.isEmpty() || wanted.isEmpty()) {
        jpeg_destroy_decompress(&info);
        return QImage();
    }
    // The smallest scale that keeps at least 90 % of the wanted detail.
    const double ratio = std::max(double(wanted.width()) / src.width(), double(wanted.height()) / src.height());
    info.scale_num = unsigned(std::clamp(int(std::ceil(8.0 * ratio * 0.9)), 1, 8));
    info.scale_denom = 8;
    info.out_color_space = JCS_EXT_BGRA;
    // The picture is reduced for paper at about 300 pixels per inch, where the
    // fast integer transform and plain chroma upsampling show no difference.
    if (info.scale_num < 8) {
        info.dct_method = JDCT_IFAST;
        info.do_fancy_upsampling = FALSE;
    }
    jpeg_start_decompress(&info);
    const double kx = double(info.output_width) / fullW;
    const double ky = double(info.output_height) / fullH;
    const int x0 = std::clamp(int(std::floor(src.left() * kx)), 0, int(info.output_width) - 1);
    const int x1 = std::clamp(int(std::ceil((src.left() + src.width()) * kx)), x0 + 1, int(info.output_width));
    const int y0 = std::clamp(int(std::floor(src.top() * ky)), 0, int(info.output_height) - 1);
    const int y1 = std::clamp(int(std::ceil((src.top() + src.height()) * ky)), y0 + 1, int(info.output_height));

    JDIMENSION cropX = JDIMENSION(x0);
    JDIMENSION cropW = JDIMENSION(x1 - x0);
    if (cropX != 0 || cropW != info.output_width)
        jpeg_crop_scanline(&info, &cropX, &cropW); // widened to whole blocks
    if (void* block = DibAlloc(int64_t(x1 - x0) * 4 * (y1 - y0)))
        result = QImage(static_cast<uchar*>(block), x1 - x0, y1 - y0, qsizetype(x1 - x0) * 4,
                        QImage::Format_RGB32, FreeDibBlock, block);
    if (result.isNull()) {
        jpeg_destroy_decompress(&info);
        return QImage();
    }
    row.resize(size_t(info.output_width) * 4);
    if (y0 > 0 && jpeg_skip_scanlines(&info, JDIMENSION(y0)) != JDIMENSION(y0)) {
        jpeg_destroy_decompress(&info);
        return QImage();
    }
    const size_t skip = size_t(x0 - int(cropX)) * 4;
    const size_t lineBytes = size_t(x1 - x0) * 4;
    for (int y = y0; y < y1; ++y) {
        JSAMPROW line = row.data();
        if (jpeg_read_scanlines(&info, &line, 1) != 1)
            break;
        std::memcpy(result.scanLine(y - y0), row.data() + skip, lineBytes);
    }
    jpeg_abort_decompress(&info);
    jpeg_destroy_decompress(&info);
    covered = QRectF(x0 / kx, y0 / ky, (x1 - x0) / kx, (y1 - y0) / ky);
    return result;
}

// The part of a raster graphic stretched into target (logical coordinates of
// painter) that falls on the painter's device.
TVisiblePart DecodeVisiblePart(const QPainter& painter, const TRasterGraphic& graphic, const QRectF& target) {
    TVisiblePart part;
    const QPaintDevice* device = painter.device();
    const int srcW = graphic.Width();
    const int srcH = graphic.Height();
    if (!device || srcW < 1 || srcH < 1 || target.isEmpty())
        return part;

    const QTransform toDevice = painter.combinedTransform();
    bool invertible = false;
    const QTransform toLogical = toDevice.inverted(&invertible);
    if (!invertible)
        return part;

    const QRectF onDevice = toDevice.mapRect(target);
    QRectF visible = onDevice.intersected(QRectF(0, 0, device->width(), device->height()));
    if (painter.hasClipping())
        visible = visible.intersected(toDevice.mapRect(painter.clipBoundingRect()));
    if (visible.isEmpty())
        return part;

    // Source pixels under the visible part, widened to whole pixels.
    const double fx = srcW / onDevice.width();
    const double fy = srcH / onDevice.height();
    const int sl = std::clamp(int(std::floor((visible.left() - onDevice.left()) * fx)), 0, srcW - 1);
    const int st = std::clamp(int(std::floor((visible.top() - onDevice.top()) * fy)), 0, srcH - 1);
    const int sr = std::clamp(int(std::ceil((visible.right() - onDevice.left()) * fx)), sl + 1, srcW);
    const int sb = std::clamp(int(std::ceil((visible.bottom() - onDevice.top()) * fy)), st + 1, srcH);
    const QRect source(sl, st, sr - sl, sb - st);

    // Those source pixels cover this part of the device exactly.
    const QRectF covered(onDevice.left() + sl / fx, onDevice.top() + st / fy, source.width() / fx,
                         source.height() / fy);

    // Detail: never more than the source has, the device can show, or the
    // paper can use.
    const double capX = std::min(1.0, kMaxRasterPpi / std::max(1, device->logicalDpiX()));
    const double capY = std::min(1.0, kMaxRasterPpi / std::max(1, device->logicalDpiY()));
    const QSize out(std::clamp(int(std::ceil(covered.width() * capX)), 1, source.width()),
                    std::clamp(int(std::ceil(covered.height() * capY)), 1, source.height()));

    if (graphic.Kind() == TGraphicKind::Jpeg) {
        QRectF decoded;
        part.Image = DecodeJpegPart(graphic.Bytes(), source, out, decoded);
        if (!part.Image.isNull()) {
            part.DibBits = part.Image.constBits();
            part.Target = toLogical.mapRect(QRectF(onDevice.left() + decoded.left() / fx,
                                                   onDevice.top() + decoded.top() / fy, decoded.width() / fx,
                                                   decoded.height() / fy));
            return part;
        }
    }
    if (part.Image.isNull()) {
        const QImage full = graphic.Image();
        if (full.isNull())
            return part;
        QImage cut = source == full.rect() ? full : full.copy(source);
        part.Image = out == cut.size() ? cut : cut.scaled(out, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    part.Target = toLogical.mapRect(covered);
    return part;
}

// A plain stretch of any picture into target (the preview's route, and the
// route of metafiles everywhere: they stay vectors).
void StretchPicture(QPainter& painter, const TGraphic& graphic, const TRect& target) {
    const QRectF rect = ToRectF(target);
    if (rect.isEmpty())
        return;
    if (const auto* raster = dynamic_cast<const TRasterGraphic*>(&graphic)) {
        const TVisiblePart part = DecodeVisiblePart(painter, *raster, rect);
        if (part.Image.isNull())
            return;
        painter.save();
        painter.setClipRect(rect, Qt::IntersectClip);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(part.Target, part.Image);
        painter.restore();
        return;
    }
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    graphic.Draw(painter, rect);
    painter.restore();
}

// ---------------------------------------------------------------------------
// DIB blocks carry their size in front of the data, so that whoever draws the
// bits can check that they are all there.

struct alignas(std::max_align_t) TDibBlockHeader {
    int64_t Size;
};

int64_t DibBlockSize(const void* block) {
    if (!block)
        return 0;
    return (static_cast<const TDibBlockHeader*>(block) - 1)->Size;
}

uint16_t Get16(const void* p, int offset) { return qFromLittleEndian<uint16_t>(static_cast<const uchar*>(p) + offset); }
uint32_t Get32(const void* p, int offset) { return qFromLittleEndian<uint32_t>(static_cast<const uchar*>(p) + offset); }
int32_t GetS32(const void* p, int offset) { return qFromLittleEndian<int32_t>(static_cast<const uchar*>(p) + offset); }

// Bytes of the bits of an uncompressed DIB: rows padded to 32 bits; -1 when
// the arithmetic would overflow.
int64_t DibImageSize(int64_t width, int64_t height, int64_t bitCount) {
    if (width < 1 || height < 1 || bitCount < 0 || bitCount > 64)
        return -1;
    const int64_t rowBits = width * bitCount + 31;
    const int64_t row = (rowBits & ~int64_t(31)) / 8;
    if (row > std::numeric_limits<int32_t>::max() / height)
        return -1;
    return row * height;
}

// The info header of a top-down, uncompressed 32-bit DIB.
void* NewDibInfo32(int width, int height) {
    void* info = DibAlloc(40);
    if (!info)
        return nullptr;
    char* h = static_cast<char*>(info);
    qToLittleEndian<uint32_t>(40, h);
    qToLittleEndian<int32_t>(width, h + 4);
    qToLittleEndian<int32_t>(-height, h + 8);
    qToLittleEndian<uint16_t>(1, h + 12);
    qToLittleEndian<uint16_t>(32, h + 14);
    qToLittleEndian<uint32_t>(uint32_t(int64_t(width) * 4 * height), h + 20);
    qToLittleEndian<int32_t>(3780, h + 24); // 96 pixels per inch
    qToLittleEndian<int32_t>(3780, h + 28);
    return info;
}

// A 32-bit image read as a BMP file: the headers, then the image's own rows,
// top row first (a negative height), served straight from the image's memory
// rather than copied into a file image first.
class TBmpStream : public QIODevice {
public:
    explicit TBmpStream(const QImage& image) : Image(image), Header(54, '\0') {
        const int64_t bitsSize = int64_t(Image.bytesPerLine()) * Image.height();
        char* h = Header.data();
        h[0] = 'B';
        h[1] = 'M';
        qToLittleEndian<uint32_t>(uint32_t(std::min<int64_t>(54 + bitsSize, UINT32_MAX)), h + 2);
        qToLittleEndian<uint32_t>(54, h + 10);
        qToLittleEndian<uint32_t>(40, h + 14);
        qToLittleEndian<int32_t>(Image.width(), h + 18);
        qToLittleEndian<int32_t>(-Image.height(), h + 22);
        qToLittleEndian<uint16_t>(1, h + 26);
        qToLittleEndian<uint16_t>(32, h + 28);
        qToLittleEndian<uint32_t>(uint32_t(std::min<int64_t>(bitsSize, UINT32_MAX)), h + 34);
        qToLittleEndian<int32_t>(3780, h + 38); // 96 pixels per inch
        qToLittleEndian<int32_t>(3780, h + 42);
        Size = 54 + bitsSize;
    }
    qint64 size() const override { return Size; }
    bool isSequential() const override { return false; }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        qint64 done = 0;
        qint64 at = pos();
        while (done < maxSize && at < Size) {
            qint64 n = 0;
            if (at < 54) {
                n = std::min<qint64>(54 - at, maxSize - done);
                std::memcpy(data + done, Header.constData() + at, size_t(n));
            } else {
                // Format_RGB32 rows are 4 bytes a pixel with no padding: the
                // bits are one block.
                n = std::min<qint64>(Size - at, maxSize - done);
                std::memcpy(data + done, Image.constBits() + (at - 54), size_t(n));
            }
            done += n;
            at += n;
        }
        return done;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QImage Image;
    QByteArray Header;
    qint64 Size = 0;
};

// The DIB as an image. Uncompressed 32- and 24-bit DIBs (what GetBitmapDib
// makes) are used in place; anything else is handed to the bitmap decoder as
// a BMP file, so every format a DIB may hold is understood. Bits that are
// cut short are refused rather than read past.
QImage DibToImage(const void* info, const void* bits) {
    const int64_t infoSize = DibBlockSize(info);
    const int64_t bitsSize = DibBlockSize(bits);
    if (infoSize < 12 || bitsSize < 1 || infoSize + bitsSize + 14 > std::numeric_limits<int32_t>::max())
        return {};
    const uint32_t headerSize = Get32(info, 0);
    if (headerSize == 40 && infoSize >= 40 && Get32(info, 16) == 0 /* BI_RGB */) {
        const int32_t w = GetS32(info, 4);
        const int32_t storedHeight = GetS32(info, 8);
        const uint16_t bitCount = Get16(info, 14);
        const int64_t h = std::abs(int64_t(storedHeight));
        const int64_t needed = DibImageSize(w, h, bitCount);
        if (needed < 0 || needed > bitsSize)
            return {};
        if (bitCount == 32 || bitCount == 24) {
            const qsizetype stride = qsizetype(needed / h);
            const QImage wrapped(static_cast<const uchar*>(bits), w, int(h), stride,
                                 bitCount == 32 ? QImage::Format_RGB32 : QImage::Format_BGR888);
            // Bottom-up rows (a positive height) are turned the right way up.
            return storedHeight < 0 ? wrapped : wrapped.mirrored();
        }
    } else if (headerSize == 12) {
        const int64_t needed = DibImageSize(Get16(info, 4), Get16(info, 6), Get16(info, 10));
        if (needed < 0 || needed > bitsSize)
            return {};
    }
    QByteArray file(14, '\0');
    const uint32_t total = uint32_t(14 + infoSize + bitsSize);
    file[0] = 'B';
    file[1] = 'M';
    qToLittleEndian<uint32_t>(total, file.data() + 2);
    qToLittleEndian<uint32_t>(uint32_t(14 + infoSize), file.data() + 10);
    file.append(static_cast<const char*>(info), qsizetype(infoSize));
    file.append(static_cast<const char*>(bits), qsizetype(bitsSize));
    QImage image;
    image.loadFromData(file, "BMP");
    return image;
}

// The image-printing kit's one operation: the DIB stretched into dest on the
// painter's device, clipped to clip. The image may use the DIB's memory, so
// it is drawn before the caller frees the blocks.
bool StretchDibToDevice(QPainter& painter, const QRectF& dest, const void* info, const void* bits,
                        const QRectF& clip, QImage* kept = nullptr) {
    QImage image = DibToImage(info, bits);
    if (image.isNull())
        return false;
    if (kept) {
        // The copy outlives the DIB's blocks; drawing it (not the DIB) lets a
        // later page draw the very same image again.
        *kept = image.copy();
        image = *kept;
    }
    painter.save();
    painter.setClipRect(clip, Qt::IntersectClip);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(dest, image);
    painter.restore();
    return true;
}

// The repeated pictures kept now, if any (innermost scope).
thread_local TRepeatedPictures* tRepeatedPictures = nullptr;

} // namespace

struct TRepeatedPictures::TEntry {
    const TGraphic* Graphic;
    const QPaintDevice* Device;
    QTransform Transform;
    QRectF Dest;
    QRectF Clip;
    bool Whole;    // all of Dest landed on the device
    QRectF Target; // where the image went
    QImage Image;
};

TRepeatedPictures::TRepeatedPictures()
    : Entries_(std::make_unique<std::vector<TEntry>>()), Outer_(tRepeatedPictures) {
    tRepeatedPictures = this;
}

TRepeatedPictures::~TRepeatedPictures() { tRepeatedPictures = Outer_; }

int TRepeatedPictures::Count() const { return int(Entries_->size()); }

namespace {

QRectF ClipBounds(const QPainter& canvas) { return canvas.hasClipping() ? canvas.clipBoundingRect() : QRectF(); }

// Whether all of dest lands on the device, unclipped: the part of a picture
// that DecodeVisiblePart decodes then depends on dest's size alone.
bool WholeOnDevice(const QPainter& canvas, const QRectF& dest) {
    const QPaintDevice* device = canvas.device();
    if (!device)
        return false;
    const QTransform toDevice = canvas.combinedTransform();
    const QRectF onDevice = toDevice.mapRect(dest);
    if (!QRectF(0, 0, device->width(), device->height()).contains(onDevice))
        return false;
    return !canvas.hasClipping() || toDevice.mapRect(canvas.clipBoundingRect()).contains(onDevice);
}

// The kept entry for the picture at dest on this painter, or null: one kept
// at the same place, or one of the same size that showed whole, as this one
// would (the answer key, placed higher without the name line).
TRepeatedPictures::TEntry* FindRepeatedPicture(const QPainter& canvas, const TGraphic& graphic, const QRectF& dest) {
    if (!tRepeatedPictures)
        return nullptr;
    for (auto& e : tRepeatedPictures->Entries()) {
        if (e.Image.isNull() || e.Graphic != &graphic || e.Device != canvas.device() ||
            e.Transform != canvas.combinedTransform() || e.Dest.size() != dest.size())
            continue;
        if ((e.Dest == dest && e.Clip == ClipBounds(canvas)) || (e.Whole && WholeOnDevice(canvas, dest)))
            return &e;
    }
    return nullptr;
}

// Draws a kept picture again at dest, as StretchDibToDevice drew it.
void DrawRepeatedPicture(QPainter& canvas, const TRepeatedPictures::TEntry& entry, const QRectF& dest) {
    canvas.save();
    canvas.setClipRect(dest, Qt::IntersectClip);
    canvas.setRenderHint(QPainter::SmoothPixmapTransform);
    canvas.drawImage(entry.Target.translated(dest.topLeft() - entry.Dest.topLeft()), entry.Image);
    canvas.restore();
}

// Where StretchDibToDevice puts the image to keep (null when none is kept).
QImage* KeepRepeatedPicture(const QPainter& canvas, const TGraphic& graphic, const QRectF& dest,
                            const QRectF& target) {
    if (!tRepeatedPictures)
        return nullptr;
    auto& entries = tRepeatedPictures->Entries();
    constexpr size_t kMaxKept = 4; // a sheet has one picture; a few are plenty
    if (entries.size() >= kMaxKept)
        entries.erase(entries.begin());
    entries.push_back({&graphic, canvas.device(), canvas.combinedTransform(), dest, ClipBounds(canvas),
                       WholeOnDevice(canvas, dest), target, QImage()});
    return &entries.back().Image;
}

} // namespace

// ---------------------------------------------------------------------------

void FitRect(const TRect& source, const TRect& bounds, TRect& result) {
    const int bw = bounds.Width();
    const int bh = bounds.Height();
    if (source.Width() <= 0 || source.Height() <= 0) {
        // No aspect ratio to keep: an empty rectangle at the centre.
        const int cx = int((int64_t(bounds.Left) + bounds.Right) / 2);
        const int cy = int((int64_t(bounds.Top) + bounds.Bottom) / 2);
        result = {cx, cy, cx, cy};
        return;
    }
    const float aspect = float(source.Width()) / float(source.Height());
    int w = RoundHalfEven(static_cast<long double>(bh) * aspect);
    int h = bh;
    if (bw < w) {
        w = bw;
        h = RoundHalfEven(static_cast<long double>(bw) / aspect);
    }
    const int64_t left = (int64_t(bounds.Right) + bounds.Left - w) / 2;
    const int64_t top = (int64_t(bounds.Bottom) + bounds.Top - h) / 2;
    result = {Clamp32(left), Clamp32(top), Clamp32(left + w), Clamp32(top + h)};
}

TRect FitRect(const TRect& source, const TRect& bounds) {
    TRect result;
    FitRect(source, bounds, result);
    return result;
}

TWorksheetMetrics WorksheetMetrics(const TQuestion& question, const TPrinterResolution& printer,
                                   const TRect& layoutRect, TWorksheetLayout layout) {
    TWorksheetMetrics m;
    int screen = question.Canvas ? question.Canvas->PixelsPerInch() : kScreenPpiWithoutCanvas;
    if (screen < 1)
        screen = kScreenPpiWithoutCanvas;
    m.Sx = float(printer.X) / float(screen);
    m.Sy = float(printer.Y) / float(screen);
    m.PenUnit = std::max(1, RoundHalfEven(static_cast<long double>(printer.X) / 144.0L));
    m.K = 1.0f;
    m.Area = {0, 0, RoundHalfEven(static_cast<long double>(question.CanvasWidth) * m.Sx),
              RoundHalfEven(static_cast<long double>(question.CanvasHeight) * m.Sy)};

    switch (layout) {
    case wlCentre:
        m.Area = Offset(m.Area, (int64_t(layoutRect.Left) + layoutRect.Right - m.Area.Width()) / 2,
                        (int64_t(layoutRect.Top) + layoutRect.Bottom - m.Area.Height()) / 2);
        break;
    case wlFitToPage: {
        m.Area = FitRect(m.Area, layoutRect);
        // A canvas without width (damaged file) keeps the natural scale.
        if (question.CanvasWidth > 0) {
            const float oldSy = m.Sy;
            m.Sx = float(m.Area.Width()) / float(question.CanvasWidth);
            m.K = m.Sx / oldSy;
            if (!(m.K >= 1.0f))
                m.K = 1.0f;
            m.Sy = m.Sx;
        }
        break;
    }
    default:
        m.Area = Offset(m.Area, layoutRect.Left, layoutRect.Top);
        break;
    }

    const TRect& a = m.Area;
    m.PictureRect = {
        Clamp32(int64_t(RoundHalfEven(static_cast<long double>(question.LeftMargin) * m.Sx)) +
                a.Left),
        Clamp32(int64_t(RoundHalfEven(static_cast<long double>(question.TopMargin) * m.Sy)) +
                a.Top),
        Clamp32(int64_t(a.Right) -
                RoundHalfEven(static_cast<long double>(question.RightMargin) * m.Sx)),
        Clamp32(int64_t(a.Bottom) -
                RoundHalfEven(static_cast<long double>(question.BottomMargin) * m.Sy))};
    return m;
}

QString WorksheetWordList(const TQuestion& question) {
    QString list = QCoreApplication::translate("Worksheet", "Label the diagram using the following words:") + QStringLiteral("\r\n");
    for (const auto& entry : question.Labels) {
        if (!entry.Spot)
            continue;
        list += entry.Spot->Text;
        list += QStringLiteral("; ");
    }
    return list;
}

void DrawWorksheet(const TQuestion& question, QPainter& canvas, const TPrinterResolution& printer,
                   const TRect& pageLayoutRect, bool printing, TWorksheetLayout layout, bool printText,
                   bool printLines, const TWorksheetOptions& options) {
    // The question and the word list share what the name line leaves.
    const TRect layoutRect = WorksheetBodyRect(pageLayoutRect, printer, printText, options);
    const TWorksheetMetrics m = WorksheetMetrics(question, printer, layoutRect, layout);
    if (!question.Picture.HasGraphic())
        return;

    canvas.save();
    if (layoutRect != pageLayoutRect)
        DrawWorksheetNameLine(canvas, printer, pageLayoutRect);
    const TGraphic& graphic = *question.Picture.Graphic;
    const bool raster = dynamic_cast<const TRasterGraphic*>(&graphic) != nullptr;
    if (printing && raster)
        PrintPictureAsDib(canvas, question.Picture, m.PictureRect);
    else
        StretchPicture(canvas, graphic, m.PictureRect);

    const int u = m.PenUnit;
    const QPen linePen(ColorToQColor(question.LineColour), 2 * u, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    const QPen boxPen(QColor(Qt::black), u, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    const QBrush fill(ColorToQColor(question.FillColour));

    const TFont labelFont = question.Canvas ? question.Canvas->Font : TFont();
    QFont boxFont;
    QColor boxTextColour;
    if (printText) {
        int height = labelFont.Height(printer.Y);
        if (layout == wlFitToPage)
            height = Trunc(static_cast<long double>(height) * m.K);
        boxFont = labelFont.ToQFont(printer.Y, height);
        boxTextColour = ColorToQColor(labelFont.Color);
    }

    const TRect& a = m.Area;
    for (const auto& entry : question.Labels) {
        const TLabel* spot = entry.Spot.get();
        if (!spot)
            continue;
        const TRect b{RoundHalfEven(static_cast<long double>(spot->Box.Left) * m.Sx + a.Left),
                      RoundHalfEven(static_cast<long double>(spot->Box.Top) * m.Sy + a.Top),
                      RoundHalfEven(static_cast<long double>(spot->Box.Right) * m.Sx + a.Left),
                      RoundHalfEven(static_cast<long double>(spot->Box.Bottom) * m.Sy + a.Top)};
        if (printLines) {
            canvas.setPen(linePen);
            const QPoint centre(Drawable((int64_t(b.Left) + b.Right) / 2),
                                Drawable((int64_t(b.Top) + b.Bottom) / 2));
            const QPoint target(
                Drawable(int64_t(RoundHalfEven(static_cast<long double>(spot->Target.X) * m.Sx)) +
                         a.Left),
                Drawable(int64_t(RoundHalfEven(static_cast<long double>(spot->Target.Y) * m.Sy)) +
                         a.Top));
            canvas.drawLine(centre, target);
        }
        canvas.setPen(boxPen);
        canvas.setBrush(fill);
        const QRect drawn = DrawableRect(b);
        canvas.drawRect(drawn);
        if (printText && int64_t(b.Right) > b.Left && int64_t(b.Bottom) > b.Top) {
            const QRectF inside(drawn.left(), drawn.top(), double(drawn.right()) - drawn.left() + 1,
                                double(drawn.bottom()) - drawn.top() + 1);
            canvas.save();
            canvas.setBrush(Qt::NoBrush);
            canvas.setClipRect(inside, Qt::IntersectClip);
            canvas.setFont(boxFont);
            canvas.setPen(boxTextColour);
            scn::DrawTextGuarded(canvas, inside, Qt::AlignCenter | Qt::TextSingleLine, spot->Text);
            canvas.restore();
        }
    }

    if (!printText) {
        canvas.setBrush(Qt::NoBrush);
        canvas.setFont(WorksheetHeadingFont(printer));
        canvas.setPen(QColor(Qt::black));
        QString text = WorksheetWordList(question, options);
        text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        scn::DrawTextGuarded(canvas, ToRectF(layoutRect), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    }
    canvas.restore();
}

// ---------------------------------------------------------------------------

void PrintPictureAsDib(QPainter& canvas, const TPicture& picture, const TRect& rect) {
    if (!picture.HasGraphic() || rect.Width() <= 0 || rect.Height() <= 0)
        return;
    const QRectF dest = ToRectF(rect);
    const TGraphic& graphic = *picture.Graphic;
    if (const auto* repeated = FindRepeatedPicture(canvas, graphic, dest)) {
        DrawRepeatedPicture(canvas, *repeated, dest);
        return;
    }

    // The bitmap the picture becomes: for raster pictures the part that lands
    // on the page at the detail the page can use; a metafile is played into
    // a bitmap of its own size.
    QImage bitmap;
    QRectF partDest = dest;
    if (const auto* raster = dynamic_cast<const TRasterGraphic*>(&graphic)) {
        TVisiblePart part = DecodeVisiblePart(canvas, *raster, dest);
        if (part.DibBits) {
            // Already the bits of a top-down 32-bit DIB: only the header is
            // made.
            void* info = NewDibInfo32(part.Image.width(), part.Image.height());
            if (info)
                StretchDibToDevice(canvas, part.Target, info, part.DibBits, dest,
                                   KeepRepeatedPicture(canvas, graphic, dest, part.Target));
            DibFree(info);
            return;
        }
        bitmap = std::move(part.Image);
        partDest = part.Target;
    } else if (graphic.Width() > 0 && graphic.Height() > 0) {
        bitmap = QImage(graphic.Width(), graphic.Height(), QImage::Format_RGB32);
        if (!bitmap.isNull()) {
            bitmap.fill(Qt::white);
            QPainter p(&bitmap);
            graphic.Draw(p, QRectF(bitmap.rect()));
        }
    }
    if (bitmap.isNull())
        return;

    void* info = nullptr;
    void* bits = nullptr;
    int width = 0;
    int height = 0;
    const bool ok = GetBitmapDib(bitmap, info, bits, width, height);
    bitmap = QImage();
    if (!ok)
        return;
    StretchDibToDevice(canvas, partDest, info, bits, dest, KeepRepeatedPicture(canvas, graphic, dest, partDest));
    DibFree(info);
    DibFree(bits);
}

void* DibAlloc(int64_t size) {
    if (size < 1 || size > std::numeric_limits<int64_t>::max() - int64_t(sizeof(TDibBlockHeader)))
        return nullptr;
    void* raw = std::calloc(1, size_t(size) + sizeof(TDibBlockHeader));
    if (!raw)
        return nullptr;
    auto* header = static_cast<TDibBlockHeader*>(raw);
    header->Size = size;
    return header + 1;
}

void DibFree(void* block) {
    if (!block)
        return;
    std::free(static_cast<TDibBlockHeader*>(block) - 1);
}

bool GetBitmapDib(const QImage& bitmap, void*& info, void*& bits, int& width, int& height) {
    info = nullptr;
    bits = nullptr;
    width = 0;
    height = 0;
    try {
        if (bitmap.isNull())
            return false;
        // Transparent parts are laid on white, as on paper.
        QImage rgb;
        if (bitmap.format() == QImage::Format_RGB32) {
            rgb = bitmap;
        } else if (bitmap.hasAlphaChannel()) {
            rgb = QImage(bitmap.size(), QImage::Format_RGB32);
            if (rgb.isNull())
                return false;
            rgb.fill(Qt::white);
            QPainter p(&rgb);
            p.drawImage(0, 0, bitmap);
        } else {
            rgb = bitmap.convertToFormat(QImage::Format_RGB32);
        }
        if (rgb.isNull())
            return false;
        TBmpStream stream(rgb);
        if (!stream.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            return false;
        return ReadDibFromStream(&stream, info, bits, width, height);
    } catch (...) {
        DibFree(info);
        DibFree(bits);
        info = bits = nullptr;
        width = height = 0;
        return false;
    }
}

bool ReadDibFromStream(QIODevice* stream, void*& info, void*& bits, int& width, int& height) {
    info = nullptr;
    bits = nullptr;
    width = 0;
    height = 0;
    if (!stream)
        return false;
    void* header = nullptr;
    void* data = nullptr;
    auto fail = [&] {
        DibFree(header);
        DibFree(data);
        return false;
    };
    try {
        const int64_t remaining = stream->size() - stream->pos();
        uchar fileHeader[14];
        if (stream->read(reinterpret_cast<char*>(fileHeader), 14) != 14)
            return false;
        const int64_t bitsOffset = int64_t(qFromLittleEndian<int32_t>(fileHeader + 10));
        if (qFromLittleEndian<uint16_t>(fileHeader) != 0x4D42 || bitsOffset < 1 || remaining < 1 ||
            bitsOffset - 14 < 1 || remaining - bitsOffset < 1)
            return false;

        const int64_t headerBytes = bitsOffset - 14;
        header = DibAlloc(headerBytes);
        if (!header || stream->read(static_cast<char*>(header), headerBytes) != headerBytes || headerBytes < 4)
            return fail();

        int64_t w = 0;
        int64_t h = 0;
        int64_t imageSize = 0;
        const uint32_t headerSize = Get32(header, 0);
        if (headerSize == 40 && headerBytes >= 40) {
            w = GetS32(header, 4);
            h = std::abs(int64_t(GetS32(header, 8)));
            // The image-size field is a signed 32-bit value: beyond 2 GB it
            // is negative and refused below.
            const int32_t stored = GetS32(header, 20);
            imageSize = stored != 0 ? int64_t(stored) : DibImageSize(w, h, Get16(header, 14));
        } else if (headerSize == 12 && headerBytes >= 12) {
            w = Get16(header, 4);
            h = Get16(header, 6);
            imageSize = DibImageSize(w, h, Get16(header, 10));
        } else {
            return fail();
        }
        if (w < 1 || h < 1 || w > std::numeric_limits<int32_t>::max() || h > std::numeric_limits<int32_t>::max() ||
            imageSize < 32)
            return fail();
        // The bits must be in the stream: nothing larger than what is left
        // is ever allocated.
        if (imageSize > remaining - bitsOffset)
            return fail();

        data = DibAlloc(imageSize);
        if (!data || stream->read(static_cast<char*>(data), imageSize) != imageSize)
            return fail();

        info = header;
        bits = data;
        width = int(w);
        height = int(h);
        return true;
    } catch (...) {
        return fail();
    }
}
