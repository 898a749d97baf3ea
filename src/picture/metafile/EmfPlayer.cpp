// Our own player of enhanced metafiles onto a QPainter.

#include "EmfPlayer.h"

#include "EmfPlusPlayer.h"
#include "platform/Errors.h"
#include "GdiContext.h"
#include "picture/Picture.h"
#include "RecordReader.h"

#include <QPainter>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

// Record types of the enhanced metafile format.
enum : quint32 {
    // Play's switch dispatches on these values. A type not listed here cannot match any case, so
    // it falls to the default branch and is skipped, while its length still moves the walk on to
    // the next record.
    EMR_HEADER = 1,
    EMR_POLYBEZIER = 2,
    EMR_POLYGON = 3,
    EMR_POLYLINE = 4,
    EMR_POLYBEZIERTO = 5,
    EMR_POLYLINETO = 6,
    EMR_POLYPOLYLINE = 7,
    EMR_POLYPOLYGON = 8,
    EMR_SETWINDOWEXTEX = 9,
    EMR_SETWINDOWORGEX = 10,
    EMR_SETVIEWPORTEXTEX = 11,
    EMR_SETVIEWPORTORGEX = 12,
    EMR_EOF = 14,
    EMR_SETPIXELV = 15,
    EMR_SETMAPMODE = 17,
    EMR_SETBKMODE = 18,
    EMR_SETPOLYFILLMODE = 19,
    EMR_SETROP2 = 20,
    EMR_SETSTRETCHBLTMODE = 21,
    EMR_SETTEXTALIGN = 22,
    EMR_SETTEXTCOLOR = 24,
    EMR_SETBKCOLOR = 25,
    EMR_OFFSETCLIPRGN = 26,
    EMR_MOVETOEX = 27,
    EMR_EXCLUDECLIPRECT = 29,
    EMR_INTERSECTCLIPRECT = 30,
    EMR_SCALEVIEWPORTEXTEX = 31,
    EMR_SCALEWINDOWEXTEX = 32,
    EMR_SAVEDC = 33,
    EMR_RESTOREDC = 34,
    EMR_SETWORLDTRANSFORM = 35,
    EMR_MODIFYWORLDTRANSFORM = 36,
    EMR_SELECTOBJECT = 37,
    EMR_CREATEPEN = 38,
    EMR_CREATEBRUSHINDIRECT = 39,
    EMR_DELETEOBJECT = 40,
    EMR_ANGLEARC = 41,
    EMR_ELLIPSE = 42,
    EMR_RECTANGLE = 43,
    EMR_ROUNDRECT = 44,
    EMR_ARC = 45,
    EMR_CHORD = 46,
    EMR_PIE = 47,
    // Each value is given explicitly, so its place in the list does not change it.
    EMR_SETBRUSHORGEX = 13,
    EMR_SELECTPALETTE = 48,
    EMR_CREATEPALETTE = 49,
    EMR_SETPALETTEENTRIES = 50,
    EMR_RESIZEPALETTE = 51,
    EMR_REALIZEPALETTE = 52,
    EMR_SMALLTEXTOUT = 108,
    EMR_SETTEXTJUSTIFICATION = 120,
    EMR_LINETO = 54,
    EMR_ARCTO = 55,
    EMR_POLYDRAW = 56,
    EMR_SETARCDIRECTION = 57,
    EMR_SETMITERLIMIT = 58,
    EMR_BEGINPATH = 59,
    EMR_ENDPATH = 60,
    EMR_CLOSEFIGURE = 61,
    EMR_FILLPATH = 62,
    EMR_STROKEANDFILLPATH = 63,
    EMR_STROKEPATH = 64,
    EMR_FLATTENPATH = 65,
    EMR_WIDENPATH = 66,
    EMR_SELECTCLIPPATH = 67,
    EMR_ABORTPATH = 68,
    EMR_COMMENT = 70,
    EMR_FILLRGN = 71,
    EMR_FRAMERGN = 72,
    EMR_INVERTRGN = 73,
    EMR_PAINTRGN = 74,
    EMR_EXTSELECTCLIPRGN = 75,
    EMR_BITBLT = 76,
    EMR_STRETCHBLT = 77,
    EMR_MASKBLT = 78,
    EMR_PLGBLT = 79,
    EMR_SETDIBITSTODEVICE = 80,
    EMR_STRETCHDIBITS = 81,
    EMR_EXTCREATEFONTINDIRECTW = 82,
    EMR_EXTTEXTOUTA = 83,
    EMR_EXTTEXTOUTW = 84,
    EMR_POLYBEZIER16 = 85,
    EMR_POLYGON16 = 86,
    EMR_POLYLINE16 = 87,
    EMR_POLYBEZIERTO16 = 88,
    EMR_POLYLINETO16 = 89,
    EMR_POLYPOLYLINE16 = 90,
    EMR_POLYPOLYGON16 = 91,
    EMR_POLYDRAW16 = 92,
    EMR_CREATEMONOBRUSH = 93,
    EMR_CREATEDIBPATTERNBRUSHPT = 94,
    EMR_EXTCREATEPEN = 95,
    EMR_POLYTEXTOUTA = 96,
    EMR_POLYTEXTOUTW = 97,
    EMR_CREATECOLORSPACE = 99,
    EMR_ALPHABLEND = 114,
    EMR_TRANSPARENTBLT = 116,
    EMR_GRADIENTFILL = 118,
    EMR_CREATECOLORSPACEW = 122,
};

// Compared with the little-endian 32-bit word at offset 40 of the first record, where an EMF
// header holds its signature. Both RecordsLength and the constructor refuse bytes without it.
constexpr quint32 EmfSignature = 0x464D4520; // " EMF"
// The constructor reads header fields up to szlMillimeters at 80 and 84, which ends at byte 88. A
// first record shorter than that is refused.
constexpr qsizetype MinHeaderSize = 88;
// Sought at byte 12 of an EMR_COMMENT record, after its type, length and data size. It marks the
// comment's data as EMF+ records rather than a plain comment, which is ignored.
constexpr quint32 EmfPlusSignature = 0x2B464D45; // "EMF+"

// One record: its bytes through the shared reader, its type and where it
// starts in the file (pictures decoded on an earlier playback are kept by
// that offset).
struct Rec : TRecordReader {
    quint32 Type;
    // Also the key under which CachedImage keeps this record's decoded bitmap across playbacks;
    // MaskImage keys the mask at Offset + 1 so that the two do not collide.
    qsizetype Offset;

    Rec(const uchar* data, qsizetype size, quint32 type, qsizetype offset)
        : TRecordReader(data, size), Type(type), Offset(offset) {}
    // POINTL and RECTL are 32-bit signed values. A RECTL is left, top, right, bottom, so Rect
    // builds the QRectF from two corners, and its width is negative when right < left; callers
    // normalise it where they need to.
    QPointF Point(qsizetype at) const { return QPointF(I32(at), I32(at + 4)); }
    QRectF Rect(qsizetype at) const { return QRectF(QPointF(I32(at), I32(at + 4)), QPointF(I32(at + 8), I32(at + 12))); }
    // count points of 32-bit (or 16-bit) coordinates from at.
    QPolygonF Points(qsizetype at, quint32 count, bool small) const {
        // A POINTS is two 16-bit coordinates (4 bytes) and a POINTL is two 32-bit ones (8 bytes).
        // For example, 10 small points occupy 40 bytes.
        const qsizetype each = small ? 4 : 8;
        // The count comes from the file. Room for all the points is therefore checked before
        // reserve allocates for that many, and a short record ends the playback through
        // TShortRecord.
        if (!Fits(at, count, each))
            throw TShortRecord{};
        QPolygonF poly;
        poly.reserve(qsizetype(count));
        for (quint32 i = 0; i < count; ++i) {
            // Computed in qsizetype, so i * each cannot wrap the way a 32-bit product could.
            const qsizetype p = at + qsizetype(i) * each;
            poly << (small ? QPointF(I16(p), I16(p + 2)) : QPointF(I32(p), I32(p + 4)));
        }
        return poly;
    }
    // An XFORM holds eM11, eM12, eM21, eM22, eDx and eDy as 32-bit floats, in the order in which
    // QTransform's constructor takes m11, m12, m21, m22, dx and dy.
    QTransform Xform(qsizetype at) const {
        return QTransform(F32(at), F32(at + 4), F32(at + 8), F32(at + 12), F32(at + 16), F32(at + 20));
    }
};

// RGNDATA: a 32-byte header (count of rectangles at 8), then the rectangles.
QPainterPath Region(const Rec& r, qsizetype at, qsizetype size) {
    // size is the RGNDATA byte count given by the record. The whole of it must lie within the
    // record before its header is read.
    r.Need(at, size);
    if (size < 32)
        throw TShortRecord{};
    const quint32 count = r.U32(at + 8);
    // Each rectangle takes 16 bytes after the 32-byte header, so the count is capped by the room.
    // For example, a size of 64 allows (64 - 32) / 16 = 2 rectangles, and a count of 3 ends the
    // playback.
    if (count > quint32((size - 32) / 16))
        throw TShortRecord{};
    QPainterPath path;
    for (quint32 i = 0; i < count; ++i) {
        const QRectF rect = r.Rect(at + 32 + qsizetype(i) * 16);
        // A rectangle written right-to-left or bottom-to-top still adds its area.
        path.addRect(rect.normalized());
    }
    // Merges the overlapping and touching rectangles into one outline. The region then fills,
    // frames and clips as a single area instead of as many separate subpaths.
    return path.simplified();
}

// A device-independent bitmap from its header part and its bits, each at
// an offset of the record, read by the picture layer's bitmap reader.
QImage RecordDib(const Rec& r, qsizetype offBmi, qsizetype cbBmi, qsizetype offBits, qsizetype cbBits) {
    // Bytes yields pointers into the record. fromRawData wraps them without copying for the call
    // to DecodeDib.
    const auto* info = reinterpret_cast<const char*>(r.Bytes(offBmi, cbBmi));
    const auto* bits = reinterpret_cast<const char*>(r.Bytes(offBits, cbBits));
    return DecodeDib(QByteArray::fromRawData(info, cbBmi), QByteArray::fromRawData(bits, cbBits));
}

// A monochrome bitmap (an info header of 40 bytes or more, one bit a
// pixel, uncompressed) read by its bits, not its colours: 255 for a 1 bit,
// 0 for a 0 bit, as masks are meant. Null for any other bitmap.
QImage MonochromeMask(const Rec& r, qsizetype offBmi, qsizetype cbBmi, qsizetype offBits, qsizetype cbBits) {
    // Accepts only a header of 40 bytes or more (BITMAPINFOHEADER or longer) whose biBitCount at
    // 14 is 1 and whose biCompression at 16 is 0 (BI_RGB). Any other bitmap returns null, and the
    // caller reads it as colours instead.
    if (cbBmi < 40 || r.U32(offBmi) < 40 || r.U16(offBmi + 14) != 1 || r.U32(offBmi + 16) != 0)
        return {};
    const qint64 width = r.I32(offBmi + 4), height = r.I32(offBmi + 8);
    // A positive biHeight means the rows are stored bottom-up and a negative one means top-down.
    // The row count is its magnitude either way.
    const qint64 rows = std::abs(height);
    constexpr qint64 maxPixels = 1LL << 28; // as for bitmap files
    // For example, a width of 70000 fails the width cap, and 20000 x 20000 = 400 000 000 pixels
    // fails the 2^28 cap.
    if (width <= 0 || rows == 0 || width > 65535 || rows > 65535 || width * rows > maxPixels)
        return {};
    // Rows are padded to whole 32-bit words. A width of 33 pixels needs (33 + 31) / 32 * 4 = 8
    // bytes a row.
    const qint64 stride = (width + 31) / 32 * 4;
    // With too few bytes for every row, the result is null, and MaskImage falls back to the
    // general bitmap reader.
    if (stride * rows > cbBits)
        return {};
    const uchar* bits = r.Bytes(offBits, stride * rows);
    QImage mask(int(width), int(rows), QImage::Format_Grayscale8);
    for (qint64 y = 0; y < rows; ++y) {
        // In a bottom-up bitmap the first output row comes from the last stored row. With 3 rows,
        // y = 0 reads stored row 2.
        const uchar* in = bits + (height > 0 ? rows - 1 - y : y) * stride;
        uchar* out = mask.scanLine(int(y));
        // The leftmost pixel is the byte's high bit. For example, x = 9 tests 0x80 >> 1 = 0x40 of
        // byte 1.
        for (qint64 x = 0; x < width; ++x)
            out[x] = (in[x / 8] & (0x80 >> (x % 8))) ? 255 : 0;
    }
    return mask;
}

// Reads the DIB header's height sign. A BITMAPCOREHEADER (size 12) holds a 16-bit height at 6, and
// the longer headers hold a 32-bit height at 8; a positive height means the source rows count from
// the bottom.
bool BottomUp(const Rec& r, qsizetype offBmi, qsizetype cbBmi) {
    // Fewer than 12 bytes cannot hold any height, so the rows are taken as top-down.
    if (cbBmi < 12)
        return false;
    const quint32 headerSize = r.U32(offBmi);
    if (headerSize == 12)
        return r.I16(offBmi + 6) > 0;
    return cbBmi >= 12 && r.I32(offBmi + 8) > 0;
}

// The reference device's size in millimetres, taken as Windows takes it:
// szlMillimeters, or szlMicrometers (the more precise) only where the header
// surely holds it: the header is long enough, neither the description nor the
// pixel format lies over those bytes, and it agrees with the millimetres.
// Older office suites write headers of 116 bytes and more whose description
// starts there, and some writers put values there that contradict the
// millimetres (500 x 500 micrometres beside 192 x 108 mm); trusted, those
// scale the whole picture away.
QSizeF ReferenceMillimetres(const TRecordReader& header) {
    // szlMillimeters sits at 80 and 84, right after szlDevice at 72 and 76.
    const QSizeF mm(header.I32(80), header.I32(84));
    // szlMicrometers is two 32-bit values at bytes 100 to 108. A header shorter than 108 does not
    // reach them, and the millimetres are used.
    constexpr qsizetype micrometresAt = 100, micrometresEnd = 108;
    if (header.Size() < micrometresEnd)
        return mm;
    // True when the range [offset, offset + length) touches bytes 100 to 108. A zero length never
    // overlaps, and the sums are in 64 bits so they cannot wrap.
    auto overlaps = [&](quint64 offset, quint64 length) {
        return length > 0 && offset < quint64(micrometresEnd) && offset + length > quint64(micrometresAt);
    };
    // nDescription at 60 counts UTF-16 units starting at offDescription (64); cbPixelFormat at 88
    // counts bytes starting at offPixelFormat (92). For example, a description at 88 of 10 units
    // spans 88 to 108 and overlaps, so the millimetres are kept.
    if (overlaps(header.U32(64), quint64(header.U32(60)) * 2) || overlaps(header.U32(92), header.U32(88)))
        return mm;
    // For example, 192 mm beside 192 340 µm: |192340 - 192000| = 340 < 1000, so they agree and
    // give 192.34 mm. 500 µm beside 192 mm differs by 191 500, so 192 mm stays.
    const QSizeF um(header.I32(100), header.I32(104));
    // The millimetres are the micrometres rounded or cut: within one of them.
    const bool agree = um.width() > 0 && um.height() > 0 && std::abs(um.width() - mm.width() * 1000) < 1000 &&
                       std::abs(um.height() - mm.height() * 1000) < 1000;
    return agree ? um / 1000 : mm;
}

} // namespace

// Walks the records from the start with the same framing that playback uses, but more strictly:
// every length must be a multiple of 4. It returns the byte count through the EMR_EOF record, or 0
// when the run is broken or has no EOF; bytes after EOF are not counted.
qsizetype TEmfPlayer::RecordsLength(const QByteArray& bytes) {
    const qsizetype size = bytes.size();
    const auto* d = reinterpret_cast<const uchar*>(bytes.constData());
    // The first record must be EMR_HEADER, carry the signature at 40, and the buffer must hold at
    // least 88 bytes.
    if (size < MinHeaderSize || qFromLittleEndian<quint32>(d) != EMR_HEADER ||
        qFromLittleEndian<quint32>(d + 40) != EmfSignature)
        return 0;
    qsizetype offset = 0;
    while (offset + 8 <= size) {
        const quint32 type = qFromLittleEndian<quint32>(d + offset);
        const quint32 length = qFromLittleEndian<quint32>(d + offset + 4);
        // A length under 8 cannot hold a type and a length, and a zero length would never advance.
        // Such a length, an unaligned one, or one running past the end makes the whole buffer
        // invalid, not only that record.
        if (length < 8 || length % 4 != 0 || qsizetype(length) > size - offset)
            return 0;
        // The header's own length must cover every field the constructor reads.
        if (offset == 0 && length < MinHeaderSize)
            return 0;
        offset += length;
        // The length is added before the EOF test so that the result includes the EOF record. For
        // example, an EOF record at 200 of length 20 gives 220.
        if (type == EMR_EOF)
            return offset;
    }
    return 0;
}

// Bytes_ lives as long as the player. Each Play decodes the records from it again, and only
// decoded bitmaps are kept between plays.
TEmfPlayer::TEmfPlayer(QByteArray bytes) : Bytes_(std::move(bytes)) {
    const TRecordReader file(reinterpret_cast<const uchar*>(Bytes_.constData()), Bytes_.size());
    if (file.Size() < MinHeaderSize || file.U32(0) != EMR_HEADER || file.U32(40) != EmfSignature)
        throw EInvalidGraphic(QStringLiteral("Metafile is not valid"));
    // nSize, the header record's length, must cover the fields read and lie within the file.
    const quint32 headerSize = file.U32(4);
    if (headerSize < MinHeaderSize || headerSize > file.Size())
        throw EInvalidGraphic(QStringLiteral("Metafile is not valid"));
    // Header reads are bounded by the header record's own length rather than by the file. This
    // includes the Size() that ReferenceMillimetres tests before it looks for micrometres.
    const TRecordReader header = file.Part(0, headerSize);
    auto rect = [&](qsizetype at) {
        return QRectF(QPointF(header.I32(at), header.I32(at + 4)), QPointF(header.I32(at + 8), header.I32(at + 12)));
    };
    // rclBounds at 8 is in device pixels; rclFrame at 24 is in hundredths of a millimetre.
    const QRectF bounds = rect(8), frame = rect(24);
    // szlDevice, the reference device's size in pixels.
    const QSizeF device(header.I32(72), header.I32(76));
    const QSizeF mm = ReferenceMillimetres(header);
    // For example, 1920 x 1080 pixels over 508 x 286 mm gives about 3.78 pixels a millimetre,
    // which is 96 per inch. If any of the four values is zero or negative, 96 / 25.4 is used for
    // both axes.
    if (device.width() > 0 && device.height() > 0 && mm.width() > 0 && mm.height() > 0)
        DevicePerMM_ = QSizeF(device.width() / mm.width(), device.height() / mm.height());
    else
        DevicePerMM_ = QSizeF(96 / 25.4, 96 / 25.4);
    if (frame.width() > 0 && frame.height() > 0) {
        // Hundredths of a millimetre are converted to reference-device pixels. A frame from 0 to
        // 10000 (100 mm) at 3.78 pixels a millimetre spans about 378 pixels.
        Frame_ = QRectF(frame.left() * DevicePerMM_.width() / 100, frame.top() * DevicePerMM_.height() / 100,
                        frame.width() * DevicePerMM_.width() / 100, frame.height() * DevicePerMM_.height() / 100);
    } else {
        // No usable frame: the bounds stand for it.
        Frame_ = QRectF(bounds.topLeft(), QSizeF(std::max(1.0, bounds.width()), std::max(1.0, bounds.height())));
    }
    // An EMF+ header is the first record after the header, in a comment.
    if (qsizetype(headerSize) + 20 <= file.Size())
        EmfPlus_ = file.U32(headerSize) == EMR_COMMENT && file.U32(headerSize + 12) == EmfPlusSignature;
}

// One playback: the records decoded onto a GDI device context whose device
// (the reference device) is mapped onto the target through the frame.
struct EmfPlayback {
    // A reference: a playback must not outlive the player whose bytes and image cache it reads.
    const TEmfPlayer& Player;
    // Fresh for each Play, so transforms, objects, clips and paths from one playback never carry
    // into the next.
    TGdiContext Dc;
    // Declared after Dc, so Dc is already constructed when Plus receives it.
    TEmfPlusPlayer Plus;
    // In a file with EMF+ records, the GDI records stand in for them and
    // are skipped, except those that follow an EMF+ GetDC.
    bool PlayGdi = true;
    // GDI+ hands its device context to the GDI records after a GetDC
    // without its own clip (nor its transform): each side draws within the
    // clip that its own records set. The painter holds the clip of the side
    // that draws; the other side's waits here.
    TGdiContext::TClip PutAside;

    EmfPlayback(const TEmfPlayer& player, QPainter& painter, const QTransform& deviceToPainter)
        : Player(player), Dc(painter, deviceToPainter, player.DevicePerMM_), Plus(Dc, player) {
        // In an EMF+ file the GDI records start out skipped; only a GetDC outcome in Comment turns
        // them on.
        PlayGdi = !player.EmfPlus_;
        // Holds the painter's starting clip, so the first swap hands each side that same starting
        // clip.
        PutAside = Dc.SaveClip();
    }

    // The other side's clip onto the painter, this side's put aside.
    void SwapClips() {
        // For example, if GDI is drawing under clip A while EMF+ last set B, then afterwards B is
        // on the painter and A waits.
        const TGdiContext::TClip drawing = Dc.SaveClip();
        Dc.RestoreClip(PutAside);
        PutAside = drawing;
    }

    // paletteColours: DIB_PAL_COLORS, the colour table holds 16-bit indexes
    // into the selected palette instead of colours.
    QImage CachedImage(const Rec& r, qsizetype offBmi, qsizetype cbBmi, qsizetype offBits, qsizetype cbBits,
                       bool paletteColours = false) {
        // A bitmap is decoded once for each record and reused on later plays. Images_ is written
        // through a const player, so it is state the player keeps across calls to Play.
        QImage image = Player.Images_.value(r.Offset);
        if (image.isNull()) {
            // The palette path needs a header of 40 bytes or more that lies within cbBmi and a bit
            // count of 8 or less, so that a colour table exists to replace.
            if (paletteColours && cbBmi >= 40 && r.U32(offBmi) >= 40 && r.U32(offBmi) <= quint32(cbBmi) &&
                r.U16(offBmi + 14) <= 8) {
                const qsizetype header = r.U32(offBmi);
                const quint32 used = r.U32(offBmi + 32);
                // biClrUsed at 32 is capped at 2^biBitCount, and 0 means the full 2^biBitCount.
                // For 4 bits, 0 gives 16 entries and 20 also gives 16.
                const qsizetype entries = used ? std::min<quint32>(used, 1u << r.U16(offBmi + 14)) : 1 << r.U16(offBmi + 14);
                // If the 16-bit index table does not lie within the record, the bitmap is read as
                // an ordinary colour DIB.
                if (!r.Fits(offBmi + header, quint64(entries), 2))
                    return RecordDib(r, offBmi, cbBmi, offBits, cbBits);
                QByteArray info(reinterpret_cast<const char*>(r.Bytes(offBmi, header)), header);
                for (qsizetype i = 0; i < entries; ++i) {
                    // 0x01000000 | index is a PALETTEINDEX colour reference, so the index is
                    // resolved through Dc.Color against the palette it holds.
                    const QColor c = Dc.Color(0x01000000u | r.U16(offBmi + header + 2 * i));
                    // Each entry is appended as an RGBQUAD (blue, green, red, reserved), so the
                    // rebuilt header describes an ordinary colour-table DIB.
                    info.append(char(c.blue())).append(char(c.green())).append(char(c.red())).append('\0');
                }
                const auto* bits = reinterpret_cast<const char*>(r.Bytes(offBits, cbBits));
                image = DecodeDib(info, QByteArray::fromRawData(bits, cbBits));
            } else {
                image = RecordDib(r, offBmi, cbBmi, offBits, cbBits);
            }
            // A failed decode is not cached, so it is attempted again on the next play.
            if (!image.isNull())
                Player.Images_.insert(r.Offset, image);
        }
        return image;
    }

    // The mask bitmap of a MaskBlt or PlgBlt record (its header's offset and
    // size at at, the bits' after them) in grey levels, its 1 bits light;
    // null when there is none.
    QImage MaskImage(const Rec& r, qsizetype at) {
        // The mask's header offset and size are at at and at + 4; its bits' offset and size are at
        // at + 8 and at + 12.
        const quint32 offBmi = r.U32(at), cbBmi = r.U32(at + 4);
        // A zero header size means the record carries no mask.
        if (!cbBmi)
            return {};
        // Keeps the mask apart from the source bitmap, which is cached under r.Offset itself.
        const qsizetype key = r.Offset + 1; // records start at multiples of 4
        QImage mask = Player.Images_.value(key);
        if (mask.isNull()) {
            mask = MonochromeMask(r, offBmi, cbBmi, r.U32(at + 8), r.U32(at + 12));
            if (mask.isNull()) // not one bit a pixel: light pixels stand for the 1 bits
                mask = RecordDib(r, offBmi, cbBmi, r.U32(at + 8), r.U32(at + 12)).convertToFormat(QImage::Format_Grayscale8);
            if (!mask.isNull())
                Player.Images_.insert(key, mask);
        }
        return mask;
    }

    // Reads the records in order. TNotFinite drops only the record that raised it, while
    // TShortRecord, raised anywhere, ends the whole playback; what was drawn before either one
    // stays on the painter.
    void Run() {
        const QByteArray& bytes = Player.Bytes_;
        const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
        const qsizetype size = bytes.size();
        qsizetype offset = 0;
        try {
            while (offset + 8 <= size) {
                const quint32 type = qFromLittleEndian<quint32>(data + offset);
                const quint32 length = qFromLittleEndian<quint32>(data + offset + 4);
                // Guards against a length that could not advance the walk or would read past the
                // bytes.
                if (length < 8 || qsizetype(length) > size - offset)
                    return; // malformed: ends the playback
                const Rec r{data + offset, qsizetype(length), type, offset};
                // Playback stops at EOF even if bytes follow it.
                if (type == EMR_EOF)
                    return;
                try {
                    // Comments are always examined, even while GDI records are skipped, because
                    // they carry the EMF+ records. The header record at offset 0 is never passed
                    // to Play.
                    if (type == EMR_COMMENT)
                        Comment(r);
                    else if (PlayGdi && offset > 0)
                        Play(r);
                } catch (const TNotFinite&) {
                    // A value GDI refuses: this record alone is left out.
                }
                offset += length;
            }
        } catch (const TShortRecord&) {
        }
    }

    void Comment(const Rec& r) {
        // cbData at 8 counts the comment's data, which starts at 12 and must lie within the
        // record.
        const quint32 cbData = r.U32(8);
        r.Need(12, cbData);
        // A plain comment without the EMF+ signature draws nothing.
        if (cbData < 4 || r.U32(12) != EmfPlusSignature)
            return;
        // When GDI records have been drawing, EMF+'s clip goes back onto the painter before its
        // records play.
        if (PlayGdi)
            SwapClips();
        // The EMF+ records start after the 4-byte signature, so 16 bytes into the record and
        // cbData - 4 bytes long.
        switch (Plus.Play(r.Data() + 16, qsizetype(cbData) - 4)) {
        case TEmfPlusPlayer::Outcome::GetDC:
            // The GDI records that follow draw until an EMF+ comment returns Drew or EndOfFile.
            PlayGdi = true;
            Dc.ApplyTransform(); // the GDI records draw in their own coordinates again
            SwapClips();
            break;
        case TEmfPlusPlayer::Outcome::Drew: PlayGdi = false; break;
        // Ends the whole playback through Run's handler for short records.
        case TEmfPlusPlayer::Outcome::Malformed: throw TShortRecord{};
        case TEmfPlusPlayer::Outcome::EndOfFile: PlayGdi = false; break;
        }
    }

    void Poly(const Rec& r, bool small) {
        // The count sits at 24, after the 16-byte bounds rectangle at 8; the points follow at 28.
        const quint32 count = r.U32(24);
        const QPolygonF points = r.Points(28, count, small);
        switch (r.Type) {
        case EMR_POLYBEZIER:
        case EMR_POLYBEZIER16: Dc.PolyBezier(points, false); break;
        case EMR_POLYGON:
        case EMR_POLYGON16: Dc.Polygon(points); break;
        case EMR_POLYLINE:
        case EMR_POLYLINE16: Dc.Polyline(points); break;
        case EMR_POLYBEZIERTO:
        case EMR_POLYBEZIERTO16: Dc.PolyBezier(points, true); break;
        // Here EMR_POLYLINETO and EMR_POLYLINETO16 continue from the current position.
        default: Dc.PolylineTo(points); break;
        }
    }

    void PolyPoly(const Rec& r, bool small) {
        // nPolys at 24, the total point count at 28, then one 32-bit count for each figure from
        // 32, then all the points.
        const quint32 polys = r.U32(24);
        const quint32 total = r.U32(28);
        // Bounding polys by the record size keeps polys * 4 small before Need checks it.
        if (polys > quint32(r.Size() / 4))
            throw TShortRecord{};
        r.Need(32, qsizetype(polys) * 4);
        qsizetype at = 32 + qsizetype(polys) * 4;
        const QPolygonF all = r.Points(at, total, small);
        std::vector<QPolygonF> figures;
        qsizetype used = 0;
        for (quint32 i = 0; i < polys; ++i) {
            const quint32 n = r.U32(32 + qsizetype(i) * 4);
            // Each figure's count must fit within what remains of the total. For example, a total
            // of 6 with counts 4 and 3 ends the playback at the second figure.
            if (n > quint32(all.size() - used))
                throw TShortRecord{};
            figures.push_back(all.mid(used, qsizetype(n)));
            used += n;
        }
        if (r.Type == EMR_POLYPOLYGON || r.Type == EMR_POLYPOLYGON16)
            Dc.PolyPolygon(figures);
        else
            Dc.PolyPolyline(figures);
    }

    void PolyDraw(const Rec& r, bool small) {
        const quint32 count = r.U32(24);
        const QPolygonF points = r.Points(28, count, small);
        // The point types follow the points, one byte each. With 5 POINTL points they start at 28
        // + 40 = 68.
        const qsizetype typesAt = 28 + qsizetype(count) * (small ? 4 : 8);
        Dc.PolyDraw(points, QByteArray(reinterpret_cast<const char*>(r.Bytes(typesAt, count)), qsizetype(count)));
    }

    // An EMRTEXT at at; wide: UTF-16 text, else 8-bit in the font's charset.
    void Text(const Rec& r, qsizetype at, bool wide) {
        // EMRTEXT layout: reference point at 0, nChars at 8, offString at 12, fOptions at 16, rcl
        // at 20, offDx at 36. Both offsets count from the record's start.
        const QPointF ref = r.Point(at);
        const quint32 chars = r.U32(at + 8);
        const quint32 offString = r.U32(at + 12);
        const quint32 options = r.U32(at + 16);
        const QRectF rect = r.Rect(at + 20);
        const quint32 offDx = r.U32(at + 36);
        // Capping chars by the record size keeps the later byte counts, such as chars * 2 or chars
        // * 8, bounded.
        if (chars > quint32(r.Size()))
            throw TShortRecord{};
        const bool glyphIndexes = options & 0x10; // ETO_GLYPH_INDEX
        // Glyph indexes are 16-bit values, in the 8-bit record too when it
        // leaves room for them before the advances; otherwise one a byte.
        const bool room16 = r.Fits(offString, chars, 2) && (offDx == 0 || offDx >= quint64(offString) + 2ull * chars);
        const bool units16 = wide || (glyphIndexes && room16);
        const char* raw = reinterpret_cast<const char*>(r.Bytes(offString, qsizetype(chars) * (units16 ? 2 : 1)));
        QString text;
        if (glyphIndexes) {
            // The device context takes the indexes as the text's units.
            text.resize(qsizetype(chars));
            for (quint32 i = 0; i < chars; ++i)
                text[i] = QChar(units16 ? qFromLittleEndian<quint16>(raw + 2 * qsizetype(i)) : quint16(uchar(raw[i])));
        } else if (wide) {
            std::vector<char16_t> units(chars);
            for (quint32 i = 0; i < chars; ++i)
                units[i] = qFromLittleEndian<quint16>(raw + 2 * qsizetype(i));
            text = QString::fromUtf16(units.data(), qsizetype(chars));
        } else {
            // 8-bit text is decoded through the charset of the font selected when the record
            // plays.
            text = DecodeCharsetText(raw, chars, Dc.FontCharset());
        }
        std::vector<double> dx, dy;
        // ETO_PDY: the advances come in x, y pairs instead of x alone.
        const bool pdy = options & 0x2000;
        // If decoding the 8-bit text gives a different number of units than chars, the advances
        // are dropped, since they could no longer pair one with each unit.
        if (offDx && chars && qsizetype(text.size()) == qsizetype(chars)) {
            // For example, 4 characters with ETO_PDY give 8 values, 32 bytes.
            const qsizetype entries = qsizetype(chars) * (pdy ? 2 : 1);
            r.Need(offDx, entries * 4);
            for (quint32 i = 0; i < chars; ++i) {
                dx.push_back(r.I32(offDx + qsizetype(i) * (pdy ? 8 : 4)));
                if (pdy)
                    dy.push_back(r.I32(offDx + qsizetype(i) * 8 + 4));
            }
        }
        Dc.TextOut(ref, text, dx, dy, int(options), rect);
    }

    // count PALETTEENTRY values (red, green, blue, flags) from at.
    static std::vector<QColor> PaletteEntries(const Rec& r, qsizetype at, quint32 count) {
        // The fourth byte of each entry, its flags, is not read.
        r.Need(at, qsizetype(count) * 4);
        std::vector<QColor> entries;
        entries.reserve(count);
        for (quint32 k = 0; k < count; ++k)
            entries.emplace_back(r.U8(at + 4 * k), r.U8(at + 4 * k + 1), r.U8(at + 4 * k + 2));
        return entries;
    }

    // EMR_SMALLTEXTOUT: reference point, count, options, graphics mode and
    // scales, a clip rectangle unless ETO_NO_RECT (0x100), then the text in
    // 8-bit characters of the font's code page (ETO_SMALL_CHARS, 0x200) or
    // 16-bit units; the font's own advances.
    void SmallText(const Rec& r) {
        // The reference point is at 8, cChars at 16 and fuOptions at 20; the graphics mode and the
        // two scales fill 24 to 36; the clip rectangle, when present, starts at 36.
        const QPointF ref = r.Point(8);
        const quint32 chars = r.U32(16);
        const quint32 options = r.U32(20);
        qsizetype at = 36;
        QRectF rect;
        if (!(options & 0x100)) {
            rect = r.Rect(at);
            at += 16;
        }
        const bool small = options & 0x200;
        // The text's bytes must lie within the record before they are read.
        if (!r.Fits(at, chars, small ? 1 : 2))
            throw TShortRecord{};
        const char* raw = reinterpret_cast<const char*>(r.Bytes(at, qsizetype(chars) * (small ? 1 : 2)));
        QString text;
        if (small) {
            text = DecodeCharsetText(raw, chars, Dc.FontCharset());
        } else {
            std::vector<char16_t> units(chars);
            for (quint32 i = 0; i < chars; ++i)
                units[i] = qFromLittleEndian<quint16>(raw + 2 * qsizetype(i));
            text = QString::fromUtf16(units.data(), qsizetype(chars));
        }
        // Without a rectangle neither the opaque ground nor the clip applies.
        const int drawn = int(options & (options & 0x100 ? ~0x316u : ~0x310u));
        Dc.TextOut(ref, text, {}, {}, drawn, rect);
    }

    TGdiBrush BrushAt(quint32 index) const {
        // The high bit marks a stock object: 0 to 4 run from white to black, and 5 is NULL_BRUSH.
        if (index & 0x80000000u) {
            static constexpr int greys[] = {0xFF, 0xC0, 0x80, 0x40, 0x00};
            TGdiBrush b;
            const quint32 stock = index & 0x7FFFFFFF;
            if (stock == 5)
                b.Style = 1; // NULL_BRUSH
            else if (stock <= 4)
                b.Color = QColor(greys[stock], greys[stock], greys[stock]);
            // Any other stock index gives a default TGdiBrush.
            return b;
        }
        const TGdiObject* o = Dc.Object(index);
        // An index with no object, or one holding a pen or font, also gives a default brush.
        return o && o->Type == TGdiObject::Brush ? o->BrushValue : TGdiBrush{};
    }

    void Play(const Rec& r) {
        switch (r.Type) {
        case EMR_POLYBEZIER:
        case EMR_POLYGON:
        case EMR_POLYLINE:
        case EMR_POLYBEZIERTO:
        case EMR_POLYLINETO: Poly(r, false); break;
        case EMR_POLYBEZIER16:
        case EMR_POLYGON16:
        case EMR_POLYLINE16:
        case EMR_POLYBEZIERTO16:
        case EMR_POLYLINETO16: Poly(r, true); break;
        case EMR_POLYPOLYLINE:
        case EMR_POLYPOLYGON: PolyPoly(r, false); break;
        case EMR_POLYPOLYLINE16:
        case EMR_POLYPOLYGON16: PolyPoly(r, true); break;
        case EMR_POLYDRAW: PolyDraw(r, false); break;
        case EMR_POLYDRAW16: PolyDraw(r, true); break;
        case EMR_SETWINDOWEXTEX: Dc.SetWindowExt(QSizeF(r.I32(8), r.I32(12))); break;
        case EMR_SETWINDOWORGEX: Dc.SetWindowOrg(r.Point(8)); break;
        case EMR_SETVIEWPORTEXTEX: Dc.SetViewportExt(QSizeF(r.I32(8), r.I32(12))); break;
        case EMR_SETVIEWPORTORGEX: Dc.SetViewportOrg(r.Point(8)); break;
        case EMR_SCALEVIEWPORTEXTEX: Dc.ScaleViewportExt(r.I32(8), r.I32(12), r.I32(16), r.I32(20)); break;
        case EMR_SCALEWINDOWEXTEX: Dc.ScaleWindowExt(r.I32(8), r.I32(12), r.I32(16), r.I32(20)); break;
        case EMR_SETPIXELV: Dc.SetPixel(r.Point(8), Dc.Color(r.U32(16))); break;
        case EMR_SETMAPMODE: Dc.SetMapMode(r.I32(8)); break;
        case EMR_SETBKMODE: Dc.SetBkMode(r.I32(8)); break;
        case EMR_SETPOLYFILLMODE: Dc.SetPolyFillMode(r.I32(8)); break;
        case EMR_SETROP2: Dc.SetRop2(r.I32(8)); break;
        case EMR_SETSTRETCHBLTMODE: Dc.SetStretchBltMode(r.I32(8)); break;
        case EMR_SETTEXTALIGN: Dc.SetTextAlign(r.I32(8)); break;
        case EMR_SETTEXTCOLOR: Dc.SetTextColor(Dc.Color(r.U32(8))); break;
        case EMR_SETBKCOLOR: Dc.SetBkColor(Dc.Color(r.U32(8))); break;
        case EMR_MOVETOEX: Dc.MoveTo(r.Point(8)); break;
        case EMR_EXCLUDECLIPRECT: Dc.ExcludeClipRect(r.Rect(8)); break;
        case EMR_INTERSECTCLIPRECT: Dc.IntersectClipRect(r.Rect(8)); break;
        case EMR_SAVEDC: Dc.SaveDC(); break;
        case EMR_RESTOREDC: Dc.RestoreDC(r.I32(8)); break;
        case EMR_SETWORLDTRANSFORM: Dc.SetWorldTransform(r.Xform(8)); break;
        // The mode word sits at 32, after the 24-byte XFORM at 8.
        case EMR_MODIFYWORLDTRANSFORM: Dc.ModifyWorldTransform(r.Xform(8), r.I32(32)); break;
        case EMR_SELECTOBJECT: Dc.SelectObject(r.U32(8)); break;
        case EMR_DELETEOBJECT: Dc.DeleteObject(r.U32(8)); break;
        case EMR_CREATEPEN: {
            TGdiObject o;
            o.Type = TGdiObject::Pen;
            // LOGPEN: style at 12, width as the x of a POINTL at 16 (its y is not read), colour at
            // 24. A negative width counts by its magnitude.
            o.PenValue.Width = std::abs(double(r.I32(16)));
            o.PenValue.Style = PlainPenStyle(r.U32(12), o.PenValue.Width);
            o.PenValue.Color = Dc.Color(r.U32(24));
            Dc.SetObject(r.U32(8), o);
            break;
        }
        case EMR_EXTCREATEPEN: {
            TGdiObject o;
            o.Type = TGdiObject::Pen;
            TGdiPen& pen = o.PenValue;
            // The LOGPENEX starts at 28: style, width at 32, brush style at 36, colour at 40,
            // hatch at 44, the count of style entries at 48, and the entries at 52.
            pen.Style = r.U32(28);
            pen.Width = std::abs(double(r.I32(32)));
            const quint32 brushStyle = r.U32(36);
            pen.Color = Dc.Color(r.U32(40));
            if (brushStyle == 1) // BS_NULL: nothing is drawn
                pen.Style = (pen.Style & ~0x0Fu) | 5;
            // A cosmetic pen gets width 0, whatever width the record gives.
            if ((pen.Style & 0x000F0000) == 0) // PS_COSMETIC
                pen.Width = 0;
            const quint32 entries = r.U32(48);
            // PS_USERSTYLE (7): dash and gap lengths follow. More than 64 of them ends the
            // playback.
            if ((pen.Style & 0x0F) == 7) {
                if (entries > 64)
                    throw TShortRecord{};
                for (quint32 i = 0; i < entries; ++i)
                    pen.Dashes.push_back(r.U32(52 + qsizetype(i) * 4));
            }
            Dc.SetObject(r.U32(8), o);
            break;
        }
        case EMR_CREATEBRUSHINDIRECT: {
            TGdiObject o;
            o.Type = TGdiObject::Brush;
            // LOGBRUSH: style at 12, colour at 16, hatch at 20.
            o.BrushValue.Style = r.I32(12);
            o.BrushValue.Color = Dc.Color(r.U32(16));
            o.BrushValue.Hatch = r.I32(20);
            Dc.SetObject(r.U32(8), o);
            break;
        }
        case EMR_CREATEMONOBRUSH:
        case EMR_CREATEDIBPATTERNBRUSHPT: {
            TGdiObject o;
            o.Type = TGdiObject::Brush;
            o.BrushValue.Style = 3;
            o.BrushValue.Color = Qt::gray;
            // The bitmap header and bits offsets and sizes sit at 16 to 28; the usage word at 12
            // is not read. The pattern is decoded once and cached under this record's offset.
            o.BrushValue.Pattern = CachedImage(r, r.U32(16), r.U32(20), r.U32(24), r.U32(28));
            Dc.SetObject(r.U32(8), o);
            break;
        }
        case EMR_EXTCREATEFONTINDIRECTW: {
            TGdiObject o;
            o.Type = TGdiObject::Font;
            TGdiFont& f = o.FontValue;
            // LOGFONTW: height 12, width 16, escapement 20; orientation at 24 is skipped; weight
            // 28.
            f.Height = r.I32(12);
            f.Width = r.I32(16);
            f.Escapement = r.I32(20);
            f.Weight = r.I32(28);
            r.Need(32, 4);
            f.Italic = r.U8(32);
            f.Underline = r.U8(33);
            f.StrikeOut = r.U8(34);
            f.Charset = r.U8(35);
            QString face;
            // The face name starts at 40 and stops at a NUL, after 32 units (64 bytes), or at the
            // record's end. For example, "Arial" is 5 units and then a NUL.
            for (qsizetype at = 40; at + 2 <= std::min<qsizetype>(r.Size(), 40 + 64); at += 2) {
                const char16_t c = r.U16(at);
                if (!c)
                    break;
                face += QChar(c);
            }
            f.Face = face;
            Dc.SetObject(r.U32(8), o);
            break;
        }
        case EMR_CREATEPALETTE: {
            // The slot, a LOGPALETTE: version, count of entries, entries.
            TGdiObject o;
            o.Type = TGdiObject::Palette;
            // LOGPALETTE: version at 12, entry count at 14, entries from 16.
            o.PaletteValue = PaletteEntries(r, 16, r.U16(14));
            Dc.SetObject(r.U32(8), o);
            break;
        }
        case EMR_SELECTPALETTE: Dc.SelectPalette(r.U32(8)); break;
        case EMR_SETBRUSHORGEX: Dc.SetBrushOrg(r.Point(8)); break;
        case EMR_SETPALETTEENTRIES: {
            const quint32 count = r.U32(16);
            // The first index is at 8, the start entry at 12, the count at 16, and the entries
            // from 20.
            if (count > 0xFFFF)
                throw TShortRecord{};
            Dc.SetPaletteEntries(r.U32(8), r.U32(12), PaletteEntries(r, 20, count));
            break;
        }
        case EMR_RESIZEPALETTE: Dc.ResizePalette(r.U32(8), r.U32(12)); break;
        case EMR_REALIZEPALETTE: break;
        case EMR_SETTEXTJUSTIFICATION: Dc.SetTextJustification(r.I32(8), r.I32(12)); break;
        case EMR_SMALLTEXTOUT: SmallText(r); break;
        case EMR_CREATECOLORSPACE:
        // The object is stored as Other, so it still fills its slot and later selects or deletes
        // of that index find an object.
        case EMR_CREATECOLORSPACEW: {
            TGdiObject o;
            o.Type = TGdiObject::Other;
            Dc.SetObject(r.U32(8), o);
            break;
        }
        // Centre at 8, radius at 16, and start and sweep angles as floats at 20 and 24.
        case EMR_ANGLEARC: Dc.AngleArc(r.Point(8), r.U32(16), r.F32(20), r.F32(24)); break;
        case EMR_ELLIPSE: Dc.Ellipse(r.Rect(8)); break;
        case EMR_RECTANGLE: Dc.Rectangle(r.Rect(8)); break;
        // The corner ellipse's width and height at 24 and 28, after the box at 8.
        case EMR_ROUNDRECT: Dc.RoundRect(r.Rect(8), QSizeF(r.I32(24), r.I32(28))); break;
        case EMR_ARC:
        case EMR_CHORD:
        case EMR_PIE:
        case EMR_ARCTO: {
            const auto kind = r.Type == EMR_ARC     ? TGdiContext::ArcKind::Arc
                              : r.Type == EMR_CHORD ? TGdiContext::ArcKind::Chord
                              : r.Type == EMR_PIE   ? TGdiContext::ArcKind::Pie
                                                    : TGdiContext::ArcKind::ArcTo;
            // The bounding box at 8, with the radial points that set the start and the end at 24
            // and 32.
            Dc.ArcLike(kind, r.Rect(8), r.Point(24), r.Point(32));
            break;
        }
        case EMR_LINETO: Dc.LineTo(r.Point(8)); break;
        case EMR_SETARCDIRECTION: Dc.SetArcDirection(r.I32(8)); break;
        // For example, 0 becomes 1 and 500 becomes 100.
        case EMR_SETMITERLIMIT: Dc.SetMiterLimit(std::clamp(double(r.U32(8)), 1.0, 100.0)); break;
        case EMR_BEGINPATH: Dc.BeginPath(); break;
        case EMR_ENDPATH: Dc.EndPath(); break;
        case EMR_CLOSEFIGURE: Dc.CloseFigure(); break;
        case EMR_FILLPATH: Dc.FillPath(); break;
        case EMR_STROKEANDFILLPATH: Dc.StrokeAndFillPath(); break;
        case EMR_STROKEPATH: Dc.StrokePath(); break;
        case EMR_FLATTENPATH: Dc.FlattenPath(); break;
        case EMR_WIDENPATH: Dc.WidenPath(); break;
        case EMR_SELECTCLIPPATH: Dc.SelectClipPath(r.I32(8)); break;
        case EMR_ABORTPATH: Dc.AbortPath(); break;
        // Bounds at 8, region byte count at 24, brush index at 28, RGNDATA at 32.
        case EMR_FILLRGN: Dc.FillRegion(Region(r, 32, r.U32(24)), BrushAt(r.U32(28))); break;
        case EMR_FRAMERGN:
            // The frame's width and height are at 32 and 36, so the region moves to 40.
            Dc.FrameRegion(Region(r, 40, r.U32(24)), BrushAt(r.U32(28)), QSizeF(r.I32(32), r.I32(36)));
            break;
        case EMR_INVERTRGN: Dc.InvertRegion(Region(r, 28, r.U32(24))); break;
        case EMR_PAINTRGN: Dc.PaintRegion(Region(r, 28, r.U32(24))); break;
        case EMR_OFFSETCLIPRGN: Dc.OffsetClip(QPointF(r.I32(8), r.I32(12))); break;
        case EMR_EXTSELECTCLIPRGN: {
            // cbRgnData at 8 and the mode at 12, with the region from 16. A count under 32,
            // including 0, passes an empty path along with the mode.
            const quint32 cb = r.U32(8);
            const int mode = r.I32(12);
            Dc.SelectClipRegion(cb >= 32 ? Region(r, 16, cb) : QPainterPath(), mode);
            break;
        }
        case EMR_BITBLT: {
            // Destination x, y, cx and cy at 24 to 36, then the ROP at 40, source origin at 44 and
            // 48, and the source bitmap's offsets and sizes at 84 to 96.
            const QRectF dest(r.I32(24), r.I32(28), r.I32(32), r.I32(36));
            const quint32 rop = r.U32(40);
            const quint32 cbBmi = r.U32(88);
            if (cbBmi == 0) { // no source: a pattern operation
                Dc.PatBlt(dest, rop);
                break;
            }
            const QImage image = CachedImage(r, r.U32(84), cbBmi, r.U32(92), r.U32(96));
            // BitBlt does not stretch, so the source is the destination's size taken from the
            // source origin.
            Dc.DrawImage(image, dest, QRectF(r.I32(44), r.I32(48), dest.width(), dest.height()).normalized(), rop);
            break;
        }
        case EMR_MASKBLT: {
            const QRectF dest(r.I32(24), r.I32(28), r.I32(32), r.I32(36));
            const quint32 rop4 = r.U32(40);
            const quint32 cbBmi = r.U32(88);
            if (cbBmi == 0) {
                // The low 24 bits of ROP4 are the foreground ternary operation.
                Dc.PatBlt(dest, rop4 & 0x00FFFFFF);
                break;
            }
            const QImage image = CachedImage(r, r.U32(84), cbBmi, r.U32(92), r.U32(96));
            // Source origin at 44, mask origin at 100, and the mask bitmap's fields from 112.
            Dc.MaskBlt(image, dest, r.Point(44), MaskImage(r, 112), r.Point(100).toPoint(), rop4);
            break;
        }
        case EMR_PLGBLT: {
            // Three POINTL corners of the destination parallelogram, then the source rectangle at
            // 48, the mask origin at 112, and the mask fields from 124.
            const QPolygonF corners = r.Points(24, 3, false);
            const quint32 cbBmi = r.U32(100);
            // Without a source bitmap nothing is drawn; unlike the other blits, no pattern
            // operation applies.
            if (cbBmi == 0)
                break;
            const QImage image = CachedImage(r, r.U32(96), cbBmi, r.U32(104), r.U32(108));
            Dc.PlgBlt(image, QRectF(r.Point(48), QSizeF(r.I32(56), r.I32(60))), corners, MaskImage(r, 124),
                      r.Point(112).toPoint());
            break;
        }
        case EMR_STRETCHBLT:
        case EMR_ALPHABLEND:
        case EMR_TRANSPARENTBLT: {
            const QRectF dest(r.I32(24), r.I32(28), r.I32(32), r.I32(36));
            // 0x00CC0020 is SRCCOPY. AlphaBlend and TransparentBlt carry no ROP of their own.
            const quint32 rop = r.Type == EMR_STRETCHBLT ? r.U32(40) : 0x00CC0020;
            const quint32 cbBmi = r.U32(88);
            if (cbBmi == 0) {
                Dc.PatBlt(dest, rop);
                break;
            }
            QImage image = CachedImage(r, r.U32(84), cbBmi, r.U32(92), r.U32(96));
            // The source width and height sit at 100 and 104.
            const QRectF source(r.I32(44), r.I32(48), r.I32(100), r.I32(104));
            if (r.Type == EMR_TRANSPARENTBLT && !image.isNull()) {
                // The colour given at 40 is left out.
                const QRgb key = Dc.Color(r.U32(40)).rgb();
                image = image.convertToFormat(QImage::Format_ARGB32);
                for (int y = 0; y < image.height(); ++y) {
                    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
                    for (int x = 0; x < image.width(); ++x)
                        if ((line[x] & 0xFFFFFF) == (key & 0xFFFFFF))
                            line[x] = 0;
                }
            } else if (r.Type == EMR_ALPHABLEND && !image.isNull()) {
                // BLENDFUNCTION: the constant alpha in byte 2; AC_SRC_ALPHA
                // (byte 3) uses the bitmap's own alpha, which Qt's reader keeps.
                const int constant = r.U8(42);
                // save and restore keep the opacity from reaching the records that follow.
                Dc.Painter().save();
                Dc.Painter().setOpacity(constant / 255.0);
                Dc.DrawImage(image, dest, source.normalized(), 0x00CC0020);
                Dc.Painter().restore();
                // The image is already drawn, so the general draw below is skipped.
                break;
            }
            Dc.DrawImage(image, dest, source.normalized(), rop);
            break;
        }
        case EMR_STRETCHDIBITS:
        case EMR_SETDIBITSTODEVICE: {
            const bool stretch = r.Type == EMR_STRETCHDIBITS;
            // Destination x and y at 24 and 28, source rectangle at 32 to 44, and bitmap fields at
            // 48 to 60. A usage of 1 at 64 is DIB_PAL_COLORS. For StretchDIBits, the ROP is at 68
            // and the destination size at 72 and 76.
            const QPointF at(r.I32(24), r.I32(28));
            QRectF source(r.I32(32), r.I32(36), r.I32(40), r.I32(44));
            const qsizetype offBmi = r.U32(48), cbBmi = r.U32(52);
            const QImage image = CachedImage(r, offBmi, cbBmi, r.U32(56), r.U32(60), r.U32(64) == 1);
            if (image.isNull())
                break;
            const QRectF dest(at, stretch ? QSizeF(r.I32(72), r.I32(76)) : source.size());
            // Source rows of a bottom-up DIB count from its bottom.
            if (BottomUp(r, offBmi, cbBmi))
                source.moveTop(image.height() - source.top() - source.height());
            // SetDIBitsToDevice has no ROP and copies as SRCCOPY.
            Dc.DrawImage(image, dest, source, stretch ? r.U32(68) : 0x00CC0020);
            break;
        }
        case EMR_EXTTEXTOUTA:
        // The EMRTEXT follows the bounds at 8, the graphics mode at 24 and the two scales at 28
        // and 32.
        case EMR_EXTTEXTOUTW: Text(r, 36, r.Type == EMR_EXTTEXTOUTW); break;
        case EMR_POLYTEXTOUTA:
        case EMR_POLYTEXTOUTW: {
            const quint32 strings = r.U32(36);
            // Each 40-byte EMRTEXT starts at 40, so the count is bounded by the record size.
            if (strings > quint32(r.Size() / 40))
                throw TShortRecord{};
            for (quint32 i = 0; i < strings; ++i)
                Text(r, 40 + qsizetype(i) * 40, r.Type == EMR_POLYTEXTOUTW);
            break;
        }
        case EMR_GRADIENTFILL: {
            // nVer at 24, nTri at 28, ulMode at 32, then 16-byte vertices from 36: x, y, and
            // 16-bit red, green, blue and alpha.
            const quint32 vertices = r.U32(24), shapes = r.U32(28), mode = r.U32(32);
            if (vertices > quint32(r.Size() / 16) || shapes > quint32(r.Size() / 8))
                throw TShortRecord{};
            r.Need(36, qsizetype(vertices) * 16);
            std::vector<TGdiContext::Vertex> v;
            for (quint32 i = 0; i < vertices; ++i) {
                const qsizetype at = 36 + qsizetype(i) * 16;
                // Keeps the high byte: 0xFF00 gives 255 and 0x8000 gives 128.
                auto channel = [&](qsizetype o) { return r.U16(at + o) >> 8; };
                v.push_back({r.Point(at), QColor(channel(8), channel(10), channel(12))});
            }
            const qsizetype shapesAt = 36 + qsizetype(vertices) * 16;
            for (quint32 i = 0; i < shapes; ++i) {
                // Triangles take three 32-bit indexes (12 bytes) and rectangles take two (8
                // bytes). Mode 1 is vertical and mode 0 horizontal.
                if (mode == 2) { // GRADIENT_FILL_TRIANGLE
                    const qsizetype at = shapesAt + qsizetype(i) * 12;
                    const quint32 a = r.U32(at), b = r.U32(at + 4), c = r.U32(at + 8);
                    // A shape with an index out of range is skipped alone.
                    if (a < vertices && b < vertices && c < vertices)
                        Dc.GradientTriangle(v[a], v[b], v[c]);
                } else {
                    const qsizetype at = shapesAt + qsizetype(i) * 8;
                    const quint32 a = r.U32(at), b = r.U32(at + 4);
                    if (a < vertices && b < vertices)
                        Dc.GradientRect(v[a], v[b], mode == 1);
                }
            }
            break;
        }
        default: break; // records that drawings do not need (palettes, colour spaces, ICM) are skipped
        }
    }
};

// Returns false without drawing when the target or the frame is empty. Otherwise it returns what
// the playback's device context reports through CombinedWithBackground.
bool TEmfPlayer::Play(QPainter& painter, const QRectF& target) const {
    if (target.isEmpty() || Frame_.isEmpty())
        return false;
    painter.save();
    // Shapes aliased as GDI draws them (and ten times faster than smoothed);
    // text and stretched bitmaps smoothed.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    // Not clipped to target: as on Windows, a picture is clipped only by
    // its own records and by the painter's clip (a word running past the
    // frame shows whole).
    QTransform deviceToPainter;
    // Maps the frame onto the target. For example, a frame of (0, 0, 378, 378) onto a target of
    // (10, 10, 189, 189) sends device point 378 to 10 + 378 × 0.5 = 199.
    deviceToPainter.translate(target.left(), target.top());
    deviceToPainter.scale(target.width() / Frame_.width(), target.height() / Frame_.height());
    deviceToPainter.translate(-Frame_.left(), -Frame_.top());
    // The painter's own transform is applied after the frame mapping, so the result reaches the
    // painter's device.
    deviceToPainter *= painter.worldTransform();
    bool combined = false;
    {
        // Scoped so the playback ends before painter.restore() undoes the render hints and the
        // painter state the records changed.
        EmfPlayback playback(*this, painter, deviceToPainter);
        playback.Run();
        combined = playback.Dc.CombinedWithBackground();
    }
    painter.restore();
    return combined;
}
