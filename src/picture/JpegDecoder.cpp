// JPEG pictures decoded by libjpeg, reduced and cut while decoding.

#include "JpegDecoder.h"

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>
#include <jpeglib.h>

namespace {

// libjpeg's errors end the decoding through a jump back to its start.
struct TJpegError {
    jpeg_error_mgr Manager;
    std::jmp_buf Jump;
};

void JpegErrorExit(j_common_ptr info) { std::longjmp(reinterpret_cast<TJpegError*>(info->err)->Jump, 1); }
void JpegNoMessage(j_common_ptr) {} // damaged data is handled, not reported

// Everything that changes while libjpeg decodes lives in one block on the
// heap, reached through a pointer set before the jump point: a jump back then
// skips no destructor and finds every value as the decoding left it.
struct TDecoding {
    jpeg_decompress_struct Info{};
    TJpegError Error{};
    QImage Image;
    std::vector<uchar> Row;
};

} // namespace

TJpegDecoder::TJpegDecoder(QByteArray bytes) : Bytes_(std::move(bytes)) {}

TJpegDecoder& TJpegDecoder::Scale(int eighths) {
    Eighths_ = std::clamp(eighths, 1, 8);
    return *this;
}

TJpegDecoder& TJpegDecoder::Region(const QRect& part) {
    Region_ = part;
    return *this;
}

TJpegDecoder& TJpegDecoder::Fast(bool fast) {
    Fast_ = fast;
    return *this;
}

TJpegDecoder& TJpegDecoder::Into(TAllocator allocate) {
    Allocate_ = std::move(allocate);
    return *this;
}

QImage TJpegDecoder::Decode(QRectF* covered) const {
    if (Bytes_.isEmpty())
        return {};
    const auto decoding = std::make_unique<TDecoding>();
    TDecoding* const d = decoding.get();
    jpeg_decompress_struct* const info = &d->Info;
    info->err = jpeg_std_error(&d->Error.Manager);
    d->Error.Manager.error_exit = JpegErrorExit;
    d->Error.Manager.output_message = JpegNoMessage;
    jpeg_create_decompress(info);
    if (setjmp(d->Error.Jump)) {
        jpeg_destroy_decompress(info);
        return {};
    }
    const auto fail = [info] {
        jpeg_destroy_decompress(info);
        return QImage();
    };
    jpeg_mem_src(info, reinterpret_cast<const unsigned char*>(Bytes_.constData()),
                 static_cast<unsigned long>(Bytes_.size()));
    if (jpeg_read_header(info, TRUE) != JPEG_HEADER_OK || info->jpeg_color_space == JCS_CMYK ||
        info->jpeg_color_space == JCS_YCCK)
        return fail();
    const int fullW = int(info->image_width);
    const int fullH = int(info->image_height);
    const QRect whole(0, 0, fullW, fullH);
    const QRect source = Region_.isNull() ? whole : Region_.intersected(whole);
    if (source.isEmpty())
        return fail();

    info->scale_num = unsigned(Eighths_);
    info->scale_denom = 8;
    info->out_color_space = JCS_EXT_BGRA; // = QImage::Format_RGB32 in memory, alpha 0xFF
    if (Fast_ && Eighths_ < 8) {
        info->dct_method = JDCT_IFAST;
        info->do_fancy_upsampling = FALSE;
    }
    jpeg_start_decompress(info);

    // The region in pixels of the reduced picture, widened to whole pixels.
    const int outW = int(info->output_width);
    const int outH = int(info->output_height);
    const double kx = double(outW) / fullW;
    const double ky = double(outH) / fullH;
    const int x0 = std::clamp(int(std::floor(source.left() * kx)), 0, outW - 1);
    const int x1 = std::clamp(int(std::ceil((source.left() + source.width()) * kx)), x0 + 1, outW);
    const int y0 = std::clamp(int(std::floor(source.top() * ky)), 0, outH - 1);
    const int y1 = std::clamp(int(std::ceil((source.top() + source.height()) * ky)), y0 + 1, outH);

    JDIMENSION cropX = JDIMENSION(x0);
    JDIMENSION cropW = JDIMENSION(x1 - x0);
    if (x0 != 0 || x1 != outW)
        jpeg_crop_scanline(info, &cropX, &cropW); // widened to whole blocks
    d->Image = Allocate_ ? Allocate_(x1 - x0, y1 - y0) : QImage(x1 - x0, y1 - y0, QImage::Format_RGB32);
    if (d->Image.isNull() || d->Image.format() != QImage::Format_RGB32)
        return fail();
    if (y0 > 0 && jpeg_skip_scanlines(info, JDIMENSION(y0)) != JDIMENSION(y0))
        return fail();
    // Rows go straight into the image unless the crop was widened.
    const bool direct = int(cropX) == x0 && int(cropW) == x1 - x0;
    if (!direct)
        d->Row.resize(size_t(info->output_width) * 4);
    const size_t skip = size_t(x0 - int(cropX)) * 4;
    const size_t lineBytes = size_t(x1 - x0) * 4;
    for (int y = y0; y < y1; ++y) {
        JSAMPROW line = direct ? d->Image.scanLine(y - y0) : d->Row.data();
        if (jpeg_read_scanlines(info, &line, 1) != 1)
            break;
        if (!direct)
            std::memcpy(d->Image.scanLine(y - y0), d->Row.data() + skip, lineBytes);
    }
    jpeg_abort_decompress(info);
    jpeg_destroy_decompress(info);
    if (covered)
        *covered = QRectF(x0 / kx, y0 / ky, (x1 - x0) / kx, (y1 - y0) / ky);
    return std::move(d->Image);
}
