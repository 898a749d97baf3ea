/*
 * Builds small drawings as metafiles in two formats: an enhanced metafile and a placeable Windows
 * metafile. The shared TMetafileWriter caches every pen and brush by its kind, style, width and
 * colour, so a repeated Pen or Brush call reselects the existing object instead of creating
 * another. Each writer appends its create, select and shape records to Records_ as they are
 * called. The constructor first writes the mode records, then the drawing calls follow, and Finish
 * comes last: it appends delete and end records, then prepends a header whose size and count
 * fields are filled once all records are known. Any coordinate outside 16 bits throws
 * std::range_error.
 */
#include "MetafileWriter.h"

#include <QtEndian>
#include <algorithm>
#include <stdexcept>

namespace {

// Record types and constants of the metafile formats (see uemf.h).
constexpr uint32_t EMR_HEADER = 1;
constexpr uint32_t EMR_EOF = 14;
constexpr uint32_t EMR_SETMAPMODE = 17;
constexpr uint32_t EMR_SETBKMODE = 18;
constexpr uint32_t EMR_SETPOLYFILLMODE = 19;
constexpr uint32_t EMR_SELECTOBJECT = 37;
constexpr uint32_t EMR_CREATEPEN = 38;
constexpr uint32_t EMR_CREATEBRUSHINDIRECT = 39;
constexpr uint32_t EMR_DELETEOBJECT = 40;
constexpr uint32_t EMR_ELLIPSE = 42;
constexpr uint32_t EMR_RECTANGLE = 43;
constexpr uint32_t EMR_POLYGON16 = 86;
constexpr uint32_t EMR_POLYLINE16 = 87;
constexpr uint32_t EMR_EXTCREATEPEN = 95;
constexpr uint32_t EMF_SIGNATURE = 0x464D4520; // " EMF"

constexpr uint16_t META_SETBKMODE = 0x0102;
constexpr uint16_t META_SETMAPMODE = 0x0103;
constexpr uint16_t META_SETPOLYFILLMODE = 0x0106;
constexpr uint16_t META_SETWINDOWORG = 0x020B;
constexpr uint16_t META_SETWINDOWEXT = 0x020C;
constexpr uint16_t META_SELECTOBJECT = 0x012D;
constexpr uint16_t META_DELETEOBJECT = 0x01F0;
constexpr uint16_t META_CREATEPENINDIRECT = 0x02FA;
constexpr uint16_t META_CREATEBRUSHINDIRECT = 0x02FC;
constexpr uint16_t META_ELLIPSE = 0x0418;
constexpr uint16_t META_RECTANGLE = 0x041B;
constexpr uint16_t META_POLYGON = 0x0324;
constexpr uint16_t META_POLYLINE = 0x0325;
constexpr uint16_t META_EOF = 0x0000;
constexpr uint32_t PLACEABLE_KEY = 0x9AC6CDD7;

constexpr uint32_t PS_SOLID = 0;
constexpr uint32_t PS_NULL = 5;
constexpr uint32_t PS_GEOMETRIC = 0x10000; // with round ends and joins
constexpr uint32_t BS_SOLID = 0;
constexpr uint32_t BS_NULL = 1;
constexpr int TRANSPARENT_BK = 1;
constexpr int MM_TEXT = 1;
constexpr int MM_ANISOTROPIC = 8;
constexpr int WINDING = 2;

constexpr int UnitsPerInch = 96;

// Keeps the low 16 bits and writes them little-endian, so a negative value goes out in two's
// complement, e.g. -1 becomes FF FF.
void Put16(QByteArray& b, int v) {
    const uint16_t u = uint16_t(v);
    b.append(char(u & 0xFF)).append(char(u >> 8));
}
// Writes the low 32 bits little-endian; wider values are truncated.
void Put32(QByteArray& b, int64_t v) {
    const uint32_t u = uint32_t(v);
    for (int i = 0; i < 4; ++i)
        b.append(char((u >> (8 * i)) & 0xFF));
}
// Overwrites four bytes in place, so the caller must leave offset + 4 within the array; Finish
// uses this to patch header fields after the total size is known.
void Set32(QByteArray& b, int offset, uint32_t v) {
    qToLittleEndian<uint32_t>(v, b.data() + offset);
}
void Set16(QByteArray& b, int offset, uint16_t v) {
    qToLittleEndian<uint16_t>(v, b.data() + offset);
}

// Throws instead of letting the value wrap, so 40000 fails rather than becoming a negative
// coordinate.
int16_t Coord(int v) {
    if (v < INT16_MIN || v > INT16_MAX)
        throw std::range_error("metafile coordinate out of range");
    return int16_t(v);
}

// Needs at least one point because it reads front(); Poly16 returns early on an empty list. The
// result is inclusive: points (5,2) and (1,9) give left 1, top 2, right 5, bottom 9.
QRect BoundsOf(const QList<QPoint>& points) {
    int l = points.front().x(), t = points.front().y(), r = l, b = t;
    for (const QPoint& p : points) {
        l = std::min(l, p.x());
        t = std::min(t, p.y());
        r = std::max(r, p.x());
        b = std::max(b, p.y());
    }
    return QRect(QPoint(l, t), QPoint(r, b));
}

void PutRectl(QByteArray& b, int l, int t, int r, int bottom) {
    Put32(b, l);
    Put32(b, t);
    Put32(b, r);
    Put32(b, bottom);
}

} // namespace

// --- shared ------------------------------------------------------------------

void TMetafileWriter::Use(int kind, uint32_t style, int width, uint32_t colour) {
    // The key includes the kind, so a pen and a brush with the same values stay separate objects.
    // A select record is written on every call, even when the object is already selected.
    const auto key = std::make_tuple(kind, style, width, colour);
    auto found = Objects_.find(key);
    uint32_t index;
    if (found == Objects_.end()) {
        index = kind == 0 ? CreatePen(style, width, colour) : CreateBrush(style, colour);
        Objects_.emplace(key, index);
        // Created_ keeps the creation order, and Finish deletes the objects in that order.
        Created_ << index;
    } else {
        index = found->second;
    }
    Select(index);
}

void TMetafileWriter::Pen(const QColor& colour, int width) { Use(0, PS_SOLID, width, ColorRef(colour)); }
void TMetafileWriter::NoPen() { Use(0, PS_NULL, 0, 0); }
void TMetafileWriter::Brush(const QColor& colour) { Use(1, BS_SOLID, 0, ColorRef(colour)); }
void TMetafileWriter::NoBrush() { Use(1, BS_NULL, 0, 0); }

// --- enhanced metafile -------------------------------------------------------

TEmfWriter::TEmfWriter(QSize size) : TMetafileWriter(size) {
    // The constructor writes these before any drawing record: text map mode, so one logical unit
    // is one device pixel, a transparent background, and winding fill.
    QByteArray p;
    Put32(p, MM_TEXT);
    Record(EMR_SETMAPMODE, p);
    p.clear();
    Put32(p, TRANSPARENT_BK);
    Record(EMR_SETBKMODE, p);
    p.clear();
    Put32(p, WINDING);
    Record(EMR_SETPOLYFILLMODE, p);
}

// The size field counts the 8 bytes of type and size, so a select record with one 4-byte parameter
// is 12 bytes. RecordCount_ leaves out the header, which Finish adds as +1.
void TEmfWriter::Record(uint32_t type, const QByteArray& params) {
    Put32(Records_, type);
    Put32(Records_, 8 + params.size());
    Records_.append(params);
    ++RecordCount_;
}

uint32_t TEmfWriter::CreatePen(uint32_t style, int width, uint32_t colour) {
    const uint32_t handle = NextHandle_++;
    QByteArray p;
    // Only solid pens wider than 1 take this path. A solid pen of width 3 becomes an EXTCREATEPEN
    // record, while width 0 or 1 and PS_NULL pens use the plain CREATEPEN record.
    if (style == PS_SOLID && width > 1) {
        // A wide pen is a geometric pen, as ExtCreatePen records it: without
        // the bitmap of a pattern brush, no dash entries.
        Put32(p, handle);
        Put32(p, 0); // offBmi, cbBmi, offBits, cbBits
        Put32(p, 0);
        Put32(p, 0);
        Put32(p, 0);
        Put32(p, PS_GEOMETRIC | PS_SOLID);
        Put32(p, width);
        Put32(p, BS_SOLID);
        Put32(p, colour);
        Put32(p, 0); // hatch
        Put32(p, 0); // dash entries
        Record(EMR_EXTCREATEPEN, p);
        return handle;
    }
    Put32(p, handle);
    Put32(p, style);
    Put32(p, width); // width as a POINTL: x is the width, y unused
    Put32(p, 0);
    Put32(p, colour);
    Record(EMR_CREATEPEN, p);
    return handle;
}

uint32_t TEmfWriter::CreateBrush(uint32_t style, uint32_t colour) {
    const uint32_t handle = NextHandle_++;
    QByteArray p;
    Put32(p, handle);
    Put32(p, style);
    Put32(p, colour);
    Put32(p, 0); // hatch
    Record(EMR_CREATEBRUSHINDIRECT, p);
    return handle;
}

void TEmfWriter::Select(uint32_t object) {
    QByteArray p;
    Put32(p, object);
    Record(EMR_SELECTOBJECT, p);
}

// Writes the bounding rectangle, then the point count, then each point as two 16-bit values; an
// empty list writes no record at all.
void TEmfWriter::Poly16(uint32_t type, const QList<QPoint>& points) {
    if (points.isEmpty())
        return;
    const QRect r = BoundsOf(points);
    QByteArray p;
    PutRectl(p, r.left(), r.top(), r.right(), r.bottom());
    Put32(p, points.size());
    for (const QPoint& pt : points) {
        Put16(p, Coord(pt.x()));
        Put16(p, Coord(pt.y()));
    }
    Record(type, p);
}

void TEmfWriter::Polygon(const QList<QPoint>& points) { Poly16(EMR_POLYGON16, points); }
void TEmfWriter::Polyline(const QList<QPoint>& points) { Poly16(EMR_POLYLINE16, points); }

void TEmfWriter::Ellipse(const QRect& box) {
    QByteArray p;
    // GDI boxes exclude their right and bottom edges.
    PutRectl(p, box.left(), box.top(), box.right() + 1, box.bottom() + 1);
    Record(EMR_ELLIPSE, p);
}

void TEmfWriter::Rectangle(const QRect& box) {
    QByteArray p;
    // Uses the same exclusive edges as Ellipse: QRect(0,0,10,10) has right() 9, and the record
    // stores 10.
    PutRectl(p, box.left(), box.top(), box.right() + 1, box.bottom() + 1);
    Record(EMR_RECTANGLE, p);
}

QByteArray TEmfWriter::Finish() {
    for (uint32_t handle : Created_) {
        QByteArray p;
        Put32(p, handle);
        Record(EMR_DELETEOBJECT, p);
    }
    QByteArray eof;
    // The three 4-byte fields plus the 8-byte record prefix give 20 bytes, which is the value
    // repeated as the last field.
    Put32(eof, 0); // no palette entries
    Put32(eof, 16); // offset of the (absent) palette
    Put32(eof, 20); // the record's size again
    Record(EMR_EOF, eof);

    // The header record, with both extensions (108 bytes). The reference
    // device is a 96 pixel-per-inch screen, so one logical unit is one pixel.
    const int w = Size_.width(), h = Size_.height();
    QByteArray head;
    Put32(head, EMR_HEADER);
    Put32(head, 108);
    // The bounds are inclusive, so a 100-pixel-wide drawing spans 0 to 99.
    PutRectl(head, 0, 0, w - 1, h - 1);                                   // bounds, pixels, inclusive
    // The frame is in hundredths of a millimetre, 2540 per inch at 96 units per inch, so w = 96
    // gives 2540.
    PutRectl(head, 0, 0, w * 2540 / UnitsPerInch, h * 2540 / UnitsPerInch); // frame, 0.01 mm
    Put32(head, EMF_SIGNATURE);
    Put32(head, 0x10000); // version
    Put32(head, 0);       // total bytes, set below
    Put32(head, 0);       // records, set below
    // The handle count is NextHandle_, the value after the last handle given out.
    Put16(head, int(NextHandle_));
    Put16(head, 0);
    Put32(head, 0); // no description
    Put32(head, 0);
    Put32(head, 0); // no palette
    // The reference device is fixed at 960 pixels square, which comes to 254 mm or 254000 µm.
    const int deviceW = 960, deviceH = 960; // 10 x 10 inches at 96 ppi
    Put32(head, deviceW);
    Put32(head, deviceH);
    Put32(head, deviceW * 254 / 960); // millimetres
    Put32(head, deviceH * 254 / 960);
    Put32(head, 0); // no pixel format
    Put32(head, 0);
    Put32(head, 0); // not OpenGL
    Put32(head, deviceW * 254000 / 960); // micrometres
    Put32(head, deviceH * 254000 / 960);

    // The header sits at offset 0, so byte 48 (8 bytes of type and size, 16 of bounds, 16 of
    // frame, 4 of signature, 4 of version) is the total size and byte 52 is the record count,
    // which includes the header itself.
    QByteArray all = head + Records_;
    Set32(all, 48, uint32_t(all.size()));
    Set32(all, 52, RecordCount_ + 1);
    return all;
}

// --- placeable Windows metafile ---------------------------------------------

TWmfWriter::TWmfWriter(QSize size) : TMetafileWriter(size) {
    // Parameters are written in reverse order of the call's arguments, so the extent lists height
    // before width. A size above 32767 throws here.
    Record(META_SETMAPMODE, {int16_t(MM_ANISOTROPIC)});
    Record(META_SETWINDOWORG, {0, 0}); // y, x
    Record(META_SETWINDOWEXT, {Coord(size.height()), Coord(size.width())});
    Record(META_SETBKMODE, {int16_t(TRANSPARENT_BK), 0});
    Record(META_SETPOLYFILLMODE, {int16_t(WINDING), 0});
}

void TWmfWriter::Record(uint16_t function, const QList<int16_t>& params) {
    // The size is in 16-bit words: 3 for the 4-byte size and the 2-byte function, plus one for
    // each parameter, so a select record is 4 words. LargestRecord_ feeds the header's
    // maximum-record field.
    const uint32_t words = 3 + uint32_t(params.size());
    Put32(Records_, words);
    Put16(Records_, function);
    for (int16_t v : params)
        Put16(Records_, v);
    LargestRecord_ = std::max(LargestRecord_, words);
}

uint32_t TWmfWriter::CreatePen(uint32_t style, int width, uint32_t colour) {
    // Objects take the lowest free slot; none is deleted before the end.
    Record(META_CREATEPENINDIRECT, {int16_t(style), Coord(width), 0, int16_t(colour & 0xFFFF),
                                    int16_t(colour >> 16)});
    // Indexes are handed out in sequence, which matches lowest-free-slot assignment only because
    // nothing is deleted before Finish.
    return NextIndex_++;
}

uint32_t TWmfWriter::CreateBrush(uint32_t style, uint32_t colour) {
    Record(META_CREATEBRUSHINDIRECT, {int16_t(style), int16_t(colour & 0xFFFF), int16_t(colour >> 16), 0});
    return NextIndex_++;
}

void TWmfWriter::Select(uint32_t object) { Record(META_SELECTOBJECT, {int16_t(object)}); }

void TWmfWriter::PolyRecord(uint16_t function, const QList<QPoint>& points) {
    if (points.isEmpty())
        return;
    // The count comes before the x,y pairs and passes through Coord, so more than 32767 points
    // throws.
    QList<int16_t> params{Coord(int(points.size()))};
    for (const QPoint& p : points)
        params << Coord(p.x()) << Coord(p.y());
    Record(function, params);
}

void TWmfWriter::Polygon(const QList<QPoint>& points) { PolyRecord(META_POLYGON, points); }
void TWmfWriter::Polyline(const QList<QPoint>& points) { PolyRecord(META_POLYLINE, points); }

void TWmfWriter::Ellipse(const QRect& box) {
    // bottom, right, top, left; the right and bottom edges are excluded.
    Record(META_ELLIPSE, {Coord(box.bottom() + 1), Coord(box.right() + 1), Coord(box.top()), Coord(box.left())});
}

void TWmfWriter::Rectangle(const QRect& box) {
    Record(META_RECTANGLE, {Coord(box.bottom() + 1), Coord(box.right() + 1), Coord(box.top()), Coord(box.left())});
}

QByteArray TWmfWriter::Finish() {
    for (uint32_t index : Created_)
        Record(META_DELETEOBJECT, {int16_t(index)});
    // An end record with no parameters is 3 words.
    Record(META_EOF, {});

    // The 22-byte placeable header: key, no handle, bounding box, units per
    // inch, reserved, and the checksum of the first ten 16-bit words.
    QByteArray placeable;
    // The key is followed by three zero words (handle, left, top), then right and bottom as the
    // size, units per inch, and 4 reserved bytes, for 20 bytes in all before the checksum.
    Put32(placeable, PLACEABLE_KEY);
    Put16(placeable, 0);
    Put16(placeable, 0);
    Put16(placeable, 0);
    Put16(placeable, Coord(Size_.width()));
    Put16(placeable, Coord(Size_.height()));
    Put16(placeable, UnitsPerInch);
    Put32(placeable, 0);
    uint16_t sum = 0;
    // XORs the ten little-endian words that precede the checksum.
    for (int i = 0; i < 20; i += 2)
        sum ^= qFromLittleEndian<uint16_t>(placeable.constData() + i);
    Put16(placeable, sum);

    // The metafile header (nine words): in memory, version 3.0.
    QByteArray head;
    // These fields are type 1 (in memory), a header of 9 words, version 0x0300, a 32-bit size
    // patched later, the object count NextIndex_, the largest record, and no parameters.
    Put16(head, 1);
    Put16(head, 9);
    Put16(head, 0x0300);
    Put32(head, 0); // size in words, set below
    Put16(head, int(NextIndex_));
    Put32(head, LargestRecord_);
    Put16(head, 0);

    QByteArray metafile = head + Records_;
    // The size in words counts the header and records but not the placeable header, and is stored
    // low word at byte 6 and high word at byte 8.
    Set16(metafile, 6, uint16_t((metafile.size() / 2) & 0xFFFF));
    Set16(metafile, 8, uint16_t((metafile.size() / 2) >> 16));
    return placeable + metafile;
}
