// Our own player of placeable Windows metafiles onto a QPainter.

#include "WmfPlayer.h"

#include "platform/CodePage.h"
#include "platform/Errors.h"
#include "EmfPlayer.h"
#include "GdiContext.h"
#include "picture/Picture.h"
#include "RecordReader.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr quint32 PlaceableKey = 0x9AC6CDD7;
constexpr int PlaceableHeaderSize = 22;
constexpr int MetaHeaderSize = 18;

// Record functions of the Windows metafile format.
enum : quint16 {
    META_EOF = 0x0000,
    META_SETBKCOLOR = 0x0201,
    META_SETBKMODE = 0x0102,
    META_SETPOLYFILLMODE = 0x0106,
    META_INVERTREGION = 0x012A,
    META_PAINTREGION = 0x012B,
    META_FILLREGION = 0x0228,
    META_OFFSETCLIPRGN = 0x0220,
    META_FRAMEREGION = 0x0429,
    META_BITBLT = 0x0922,
    META_STRETCHBLT = 0x0B23,
    META_SETDIBTODEV = 0x0D33,
    META_SETROP2 = 0x0104,
    META_SETSTRETCHBLTMODE = 0x0107,
    META_SETTEXTCOLOR = 0x0209,
    META_SETWINDOWORG = 0x020B,
    META_SETWINDOWEXT = 0x020C,
    META_OFFSETWINDOWORG = 0x020F,
    META_SCALEWINDOWEXT = 0x0410,
    META_LINETO = 0x0213,
    META_MOVETO = 0x0214,
    META_EXCLUDECLIPRECT = 0x0415,
    META_INTERSECTCLIPRECT = 0x0416,
    META_ARC = 0x0817,
    META_ELLIPSE = 0x0418,
    META_PIE = 0x081A,
    META_RECTANGLE = 0x041B,
    META_ROUNDRECT = 0x061C,
    META_PATBLT = 0x061D,
    META_SAVEDC = 0x001E,
    META_SETPIXEL = 0x041F,
    META_TEXTOUT = 0x0521,
    META_POLYGON = 0x0324,
    META_POLYLINE = 0x0325,
    META_RESTOREDC = 0x0127,
    META_SELECTCLIPREGION = 0x012C,
    META_SELECTOBJECT = 0x012D,
    META_SETTEXTALIGN = 0x012E,
    META_CHORD = 0x0830,
    META_EXTTEXTOUT = 0x0A32,
    META_POLYPOLYGON = 0x0538,
    META_DIBBITBLT = 0x0940,
    META_DIBSTRETCHBLT = 0x0B41,
    META_STRETCHDIB = 0x0F43,
    META_DELETEOBJECT = 0x01F0,
    META_CREATEPALETTE = 0x00F7,
    META_CREATEPATTERNBRUSH = 0x01F9,
    META_CREATEPENINDIRECT = 0x02FA,
    META_CREATEFONTINDIRECT = 0x02FB,
    META_CREATEBRUSHINDIRECT = 0x02FC,
    META_DIBCREATEPATTERNBRUSH = 0x0142,
    META_CREATEREGION = 0x06FF,
    META_ESCAPE = 0x0626,
    META_REALIZEPALETTE = 0x0035,
    META_SETPALENTRIES = 0x0037,
    META_SETTEXTCHAREXTRA = 0x0108,
    META_RESIZEPALETTE = 0x0139,
    META_SETTEXTJUSTIFICATION = 0x020A,
    META_SELECTPALETTE = 0x0234,
    META_ANIMATEPALETTE = 0x0436,
};

// A piece of an enhanced metafile in an escape record (MFCOMMENT): escape
// 15, byte count, "WMFC", comment type 1, version 0x10000, checksum, flags,
// count of pieces, this piece's size, bytes still to come, the whole size;
// then the piece.
constexpr quint16 EnhancedMetafileEscape = 0x000F;
constexpr quint32 EnhancedMetafileComment = 0x43464D57;
constexpr int EnhancedPieceHeader = 34;

// One record: its parameters (16-bit words) through the shared reader.
struct Record {
    const uchar* Data; // start of the record (size field)
    int Words;         // whole record in 16-bit words
    quint16 Function;
    int Offset;
    TRecordReader Params;

    Record(const uchar* data, int words, quint16 function, int offset)
        : Data(data), Words(words), Function(function), Offset(offset), Params(data + 6, qsizetype(words - 3) * 2) {}
    int ParamWords() const { return Words - 3; }
    quint16 U(int i) const { return Params.U16(qsizetype(i) * 2); }
    qint16 S(int i) const { return Params.I16(qsizetype(i) * 2); }
    quint32 U32(int i) const { return Params.U32(qsizetype(i) * 2); }
    // Bytes from word i on; throws when fewer than length remain.
    const char* Bytes(int i, qsizetype length) const {
        return reinterpret_cast<const char*>(Params.Bytes(qsizetype(i) * 2, length));
    }
    qsizetype BytesFrom(int i) const { return std::max<qsizetype>(0, Params.Size() - qsizetype(i) * 2); }
};

} // namespace

namespace {

// The DIB of a record from word i to the record's end.
QImage RecordDib(const Record& r, int i) {
    const qsizetype size = r.BytesFrom(i);
    return DecodeDib(QByteArray::fromRawData(r.Bytes(i, size), size));
}

// A device-dependent bitmap of the old records from word i: type, width,
// height, bytes per row, planes and bits per pixel, then the rows from the
// top (at word i + bitsWord). Monochrome bits draw 0 in zero and 1 in one
// (GDI's text and background colours); 24 and 32 bits are blue, green, red.
// Other depths need the device's palette and give no picture.
QImage Bitmap16(const Record& r, int i, int bitsWord, QColor zero, QColor one) {
    const int width = r.S(i + 1), height = r.S(i + 2), stride = r.S(i + 3);
    const int planes = r.U(i + 4) & 0xFF, bpp = r.U(i + 4) >> 8;
    if (width <= 0 || height <= 0 || planes != 1 || (bpp != 1 && bpp != 24 && bpp != 32) ||
        qint64(stride) * 8 < qint64(width) * bpp)
        return {};
    const uchar* bits = reinterpret_cast<const uchar*>(r.Bytes(i + bitsWord, qsizetype(stride) * height));
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        const uchar* row = bits + qsizetype(y) * stride;
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            if (bpp == 1) {
                out[x] = (row[x / 8] >> (7 - x % 8)) & 1 ? one.rgb() : zero.rgb();
            } else {
                const uchar* p = row + qsizetype(x) * (bpp / 8);
                out[x] = qRgb(p[2], p[1], p[0]);
            }
        }
    }
    return image;
}

// A Region object from word i: an 11-word header (the count of scans at
// word 5, the bounding box at 7), then the scans: the count of x values,
// top, bottom, the left-right pairs, and the count again. Logical units.
QPainterPath RegionAt(const Record& r, int i) {
    const int scans = r.S(i + 5);
    if (scans < 0)
        throw TShortRecord{};
    // Filled by winding: the union of the rectangles, without the cost of
    // merging them (a region may hold thousands).
    QPainterPath region;
    region.setFillRule(Qt::WindingFill);
    int word = i + 11;
    for (int s = 0; s < scans; ++s) {
        const int count = r.U(word);
        const int top = r.S(word + 1), bottom = r.S(word + 2);
        if (count % 2)
            throw TShortRecord{};
        for (int k = 0; k < count; k += 2) {
            const int left = r.S(word + 3 + k), right = r.S(word + 4 + k);
            if (right > left && bottom > top)
                region.addRect(QRectF(QPointF(left, top), QPointF(right, bottom)));
        }
        word += 4 + count;
    }
    return region;
}

} // namespace

bool TWmfPlayer::IsPlaceable(const QByteArray& bytes) {
    return bytes.size() >= 4 && qFromLittleEndian<quint32>(bytes.constData()) == PlaceableKey;
}

TWmfPlayer::TWmfPlayer(QByteArray bytes) : Bytes_(std::move(bytes)) {
    const auto* p = reinterpret_cast<const uchar*>(Bytes_.constData());
    if (Bytes_.size() < PlaceableHeaderSize + MetaHeaderSize || !IsPlaceable(Bytes_))
        throw EInvalidGraphic(QStringLiteral("Metafile is not valid"));
    const int left = qFromLittleEndian<qint16>(p + 6);
    const int top = qFromLittleEndian<qint16>(p + 8);
    const int right = qFromLittleEndian<qint16>(p + 10);
    const int bottom = qFromLittleEndian<qint16>(p + 12);
    Bounds_ = QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
    Inch_ = qFromLittleEndian<quint16>(p + 14);
    const uchar* header = p + PlaceableHeaderSize;
    const int type = qFromLittleEndian<quint16>(header);
    const int headerWords = qFromLittleEndian<quint16>(header + 2);
    if ((type != 1 && type != 2) || headerWords < 9)
        throw EInvalidGraphic(QStringLiteral("Metafile is not valid"));
    FirstRecord_ = PlaceableHeaderSize + headerWords * 2;
    if (FirstRecord_ > Bytes_.size())
        throw EInvalidGraphic(QStringLiteral("Metafile is not valid"));
    const QByteArray enhanced = EmbeddedEnhanced();
    if (!enhanced.isEmpty()) {
        try {
            Enhanced_ = std::make_shared<const TEmfPlayer>(enhanced);
        } catch (const EInvalidGraphic&) {
            // not a metafile after all: the records are drawn
        }
    }
}

QByteArray TWmfPlayer::EmbeddedEnhanced() const {
    const auto* data = reinterpret_cast<const uchar*>(Bytes_.constData());
    const qsizetype size = Bytes_.size();
    QByteArray whole;
    quint32 expected = 0, pieces = 0, seen = 0;
    for (qsizetype offset = FirstRecord_; offset + 6 <= size;) {
        const quint32 words = qFromLittleEndian<quint32>(data + offset);
        if (words < 3 || qsizetype(words) > (size - offset) / 2)
            return {};
        const quint16 function = qFromLittleEndian<quint16>(data + offset + 4);
        if (function == META_EOF)
            break;
        const TRecordReader params(data + offset + 6, qsizetype(words - 3) * 2);
        if (function == META_ESCAPE && params.Size() >= 4 + EnhancedPieceHeader &&
            params.U16(0) == EnhancedMetafileEscape && params.U32(4) == EnhancedMetafileComment) {
            const quint32 count = params.U32(4 + 18), piece = params.U32(4 + 22);
            const quint32 remaining = params.U32(4 + 26), total = params.U32(4 + 30);
            if (seen == 0) {
                if (params.U32(4 + 4) != 1 || total == 0 || qsizetype(total) > size || count == 0)
                    return {};
                expected = total;
                pieces = count;
                whole.reserve(qsizetype(total));
            }
            // The pieces come in order, each saying how much is still to come.
            if (total != expected || count != pieces || !params.Fits(4 + EnhancedPieceHeader, piece, 1) ||
                quint64(whole.size()) + piece + remaining != expected)
                return {};
            whole.append(reinterpret_cast<const char*>(params.Data()) + 4 + EnhancedPieceHeader, qsizetype(piece));
            ++seen;
        }
        offset += qsizetype(words) * 2;
    }
    if (seen == 0 || seen != pieces || quint32(whole.size()) != expected ||
        TEmfPlayer::RecordsLength(whole) == 0)
        return {};
    return whole;
}

// One playback: the records decoded onto a GDI device context whose window
// is mapped onto the target rectangle.
struct WmfPlayback {
    const TWmfPlayer& Player;
    TGdiContext Dc;

    WmfPlayback(const TWmfPlayer& player, QPainter& painter, const QRectF& target)
        : Player(player), Dc(painter, painter.worldTransform()) {
        const QRect b = player.Bounds_;
        Dc.SetMapMode(TGdiContext::MM_ANISOTROPIC);
        Dc.SetViewportOrg(target.topLeft());
        Dc.SetViewportExt(target.size());
        Dc.SetWindowOrg(b.topLeft());
        Dc.SetWindowExt(QSizeF(b.width() ? b.width() : 1, b.height() ? b.height() : 1));
    }

    const TGdiObject* ObjectOf(quint32 index, TGdiObject::Kind kind) const {
        const TGdiObject* o = Dc.Object(index);
        return o && o->Type == kind ? o : nullptr;
    }
    const TGdiObject* RegionObject(quint32 index) const { return ObjectOf(index, TGdiObject::Region); }
    const TGdiObject* BrushObject(quint32 index) const { return ObjectOf(index, TGdiObject::Brush); }

    // The region of the object as the clip; an index naming no region (or
    // an empty one) takes the clip away.
    void SelectClip(quint32 index) {
        const TGdiObject* region = RegionObject(index);
        if (!region || region->RegionValue.isEmpty())
            Dc.ResetClip();
        else
            Dc.ClipWith(region->RegionValue, 5);
    }

    // A blit record in its form without a bitmap (no longer than its fixed
    // part; an unused word before the destination): only the operations
    // that need no source (the brush, black, white, inversion) are drawn.
    // False for the form with a bitmap.
    bool SourcelessForm(const Record& r, bool stretched) {
        if (r.Words != (r.Function >> 8) + 3)
            return false;
        const int d = stretched ? 7 : 5; // destination height; width, y and x follow
        switch (const quint32 rop = r.U32(0)) {
        case 0x00F00021: // PATCOPY
        case 0x00000042: // BLACKNESS
        case 0x00FF0062: // WHITENESS
        case 0x00550009: // DSTINVERT
        case 0x005A0049: // PATINVERT
            Dc.PatBlt(QRectF(r.S(d + 3), r.S(d + 2), r.S(d + 1), r.S(d)), rop);
            break;
        default: break;
        }
        return true;
    }

    // count PALETTEENTRY values (red, green, blue, flags) from word i.
    static std::vector<QColor> PaletteEntries(const Record& r, int i, quint32 count) {
        const uchar* e = reinterpret_cast<const uchar*>(r.Bytes(i, qsizetype(count) * 4));
        std::vector<QColor> entries;
        entries.reserve(count);
        for (quint32 k = 0; k < count; ++k)
            entries.emplace_back(e[4 * k], e[4 * k + 1], e[4 * k + 2]);
        return entries;
    }

    static QRectF RectLTRB(double l, double t, double r, double b) { return QRectF(QPointF(l, t), QPointF(r, b)); }

    static QPolygonF Points(const Record& r, int firstWord, int count) {
        QPolygonF poly;
        poly.reserve(count);
        for (int i = 0; i < count; ++i)
            poly << QPointF(r.S(firstWord + 2 * i), r.S(firstWord + 2 * i + 1));
        return poly;
    }


    // A bitmap record: DIB at word dibWord, destination and source rectangles.
    void Dib(const Record& r, int dibWord, QRectF dest, QRect source, quint32 rop) {
        QImage image = Player.Dibs_.value(r.Offset);
        if (image.isNull()) {
            image = RecordDib(r, dibWord);
            if (image.isNull())
                return;
            Player.Dibs_.insert(r.Offset, image);
        }
        // Source rows of a bottom-up DIB count from its bottom.
        const char* dib = r.Bytes(dibWord, 12);
        const quint32 headerSize = qFromLittleEndian<quint32>(dib);
        const qint32 h = headerSize == 12 ? qFromLittleEndian<qint16>(dib + 6)
                                          : (r.BytesFrom(dibWord) >= 12 ? qFromLittleEndian<qint32>(dib + 8) : 0);
        if (source.width() == 0 || source.height() == 0)
            source = image.rect();
        if (h > 0)
            source.moveTop(image.height() - source.top() - source.height());
        Dc.DrawImage(image, dest, source, rop);
    }

    void Run() {
        const QByteArray& bytes = Player.Bytes_;
        const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
        const qsizetype size = bytes.size();
        qsizetype offset = Player.FirstRecord_;
        try {
            while (offset + 6 <= size) {
                const quint32 words = qFromLittleEndian<quint32>(data + offset);
                if (words < 3 || qsizetype(words) > (size - offset) / 2)
                    return; // malformed: ends the playback
                const Record r(data + offset, int(words), qFromLittleEndian<quint16>(data + offset + 4), int(offset));
                if (r.Function == META_EOF)
                    return;
                Play(r);
                offset += qsizetype(words) * 2;
            }
        } catch (const TShortRecord&) {
        }
    }

    void Play(const Record& r) {
        switch (r.Function) {
        case META_SETBKCOLOR: Dc.SetBkColor(Dc.Color(r.U32(0))); break;
        case META_SETBKMODE: Dc.SetBkMode(r.U(0)); break;
        case META_SETPOLYFILLMODE: Dc.SetPolyFillMode(r.U(0)); break;
        case META_SETROP2: Dc.SetRop2(r.U(0)); break;
        case META_SETSTRETCHBLTMODE: Dc.SetStretchBltMode(r.U(0)); break;
        case META_SETTEXTCOLOR: Dc.SetTextColor(Dc.Color(r.U32(0))); break;
        case META_SETTEXTALIGN: Dc.SetTextAlign(r.U(0)); break;
        // The window maps onto the target rectangle: map mode and viewport
        // records of the metafile do not move it. Windows would let them:
        // PlayMetaFile into a context set up for the placeable header,
        // SetViewportOrg/Ext move or shrink the picture, and a fixed map
        // mode (MM_TEXT, MM_LOMETRIC...) draws it in device pixels or tenths
        // of a millimetre, y upwards. LibreOffice ignores the viewport
        // records, and draws files with a fixed map mode as a speck or a line
        // at the top of their box: a picture whose placeable header says its
        // size gains nothing from either. Real files set MM_ANISOTROPIC by
        // habit (which changes nothing here); so SETMAPMODE, SETVIEWPORTORG,
        // SETVIEWPORTEXT, OFFSETVIEWPORTORG and SCALEVIEWPORTEXT are skipped.
        case META_SETWINDOWORG: Dc.SetWindowOrg(QPointF(r.S(1), r.S(0))); break;
        case META_SETWINDOWEXT: Dc.SetWindowExt(QSizeF(r.S(1), r.S(0))); break;
        case META_OFFSETWINDOWORG: Dc.OffsetWindowOrg(QPointF(r.S(1), r.S(0))); break;
        case META_SCALEWINDOWEXT: Dc.ScaleWindowExt(r.S(3), r.S(2), r.S(1), r.S(0)); break;
        case META_MOVETO: Dc.MoveTo(QPointF(r.S(1), r.S(0))); break;
        case META_LINETO: Dc.LineTo(QPointF(r.S(1), r.S(0))); break;
        case META_RECTANGLE: Dc.Rectangle(RectLTRB(r.S(3), r.S(2), r.S(1), r.S(0))); break;
        case META_ROUNDRECT:
            Dc.RoundRect(RectLTRB(r.S(5), r.S(4), r.S(3), r.S(2)), QSizeF(r.S(1), r.S(0)));
            break;
        case META_ELLIPSE: Dc.Ellipse(RectLTRB(r.S(3), r.S(2), r.S(1), r.S(0))); break;
        case META_ARC:
        case META_PIE:
        case META_CHORD: {
            const auto kind = r.Function == META_ARC   ? TGdiContext::ArcKind::Arc
                              : r.Function == META_PIE ? TGdiContext::ArcKind::Pie
                                                       : TGdiContext::ArcKind::Chord;
            Dc.ArcLike(kind, RectLTRB(r.S(7), r.S(6), r.S(5), r.S(4)), QPointF(r.S(3), r.S(2)),
                       QPointF(r.S(1), r.S(0)));
            break;
        }
        case META_SETPIXEL: Dc.SetPixel(QPointF(r.S(3), r.S(2)), Dc.Color(r.U32(0))); break;
        case META_POLYLINE:
        case META_POLYGON: {
            const int count = r.S(0);
            if (count < 0 || count * 2 > r.ParamWords() - 1)
                throw TShortRecord{};
            if (r.Function == META_POLYLINE)
                Dc.Polyline(Points(r, 1, count));
            else
                Dc.Polygon(Points(r, 1, count));
            break;
        }
        case META_POLYPOLYGON: {
            const int polygons = r.U(0);
            std::vector<QPolygonF> all;
            int word = 1 + polygons;
            for (int i = 0; i < polygons; ++i) {
                const int count = r.U(1 + i);
                if (count * 2 > r.ParamWords() - word)
                    throw TShortRecord{};
                all.push_back(Points(r, word, count));
                word += count * 2;
            }
            Dc.PolyPolygon(all);
            break;
        }
        case META_TEXTOUT: {
            const int length = r.S(0);
            if (length < 0)
                throw TShortRecord{};
            const char* text = r.Bytes(1, length);
            const int after = 1 + (length + 1) / 2;
            Dc.TextOut(QPointF(r.S(after + 1), r.S(after)), DecodeCharsetText(text, length, Dc.FontCharset()), {}, {},
                       0, {});
            break;
        }
        case META_EXTTEXTOUT: {
            const QPointF ref(r.S(1), r.S(0));
            const int length = r.S(2);
            const int options = r.U(3);
            if (length < 0)
                throw TShortRecord{};
            int word = 4;
            QRectF rect;
            if (options & 6) {
                rect = RectLTRB(r.S(4), r.S(5), r.S(6), r.S(7));
                word = 8;
            }
            const char* text = r.Bytes(word, length);
            const QString decoded = DecodeCharsetText(text, length, Dc.FontCharset());
            word += (length + 1) / 2;
            std::vector<double> dx, dy;
            // Advances are per byte; a double-byte code page gives fewer
            // characters. With ETO_PDY each character has an x and a y
            // advance, as in enhanced metafiles.
            const bool pdy = options & 0x2000;
            const int each = pdy ? 2 : 1;
            if (r.ParamWords() - word >= each * length && decoded.size() == length) {
                dx.reserve(size_t(length));
                for (int i = 0; i < length; ++i) {
                    dx.push_back(r.S(word + each * i));
                    if (pdy)
                        dy.push_back(r.S(word + each * i + 1));
                }
            }
            // The string holds bytes of the font's code page: drawn as
            // characters, whatever the options say of glyph indexes.
            Dc.TextOut(ref, decoded, dx, dy, options & ~0x10, rect);
            break;
        }
        case META_CREATEPENINDIRECT: {
            TGdiObject o;
            o.Type = TGdiObject::Pen;
            o.PenValue.Width = std::abs(r.S(1));
            o.PenValue.Style = PlainPenStyle(r.U(0), o.PenValue.Width);
            o.PenValue.Color = Dc.Color(r.U32(3));
            Dc.AddObject(o);
            break;
        }
        case META_CREATEBRUSHINDIRECT: {
            TGdiObject o;
            o.Type = TGdiObject::Brush;
            o.BrushValue.Style = r.U(0);
            o.BrushValue.Color = Dc.Color(r.U32(1));
            o.BrushValue.Hatch = r.U(3);
            Dc.AddObject(o);
            break;
        }
        case META_DIBCREATEPATTERNBRUSH: {
            TGdiObject o;
            o.Type = TGdiObject::Brush;
            o.BrushValue.Style = 3;
            o.BrushValue.Color = Qt::gray;
            o.BrushValue.Pattern = RecordDib(r, 2);
            Dc.AddObject(o);
            break;
        }
        case META_CREATEFONTINDIRECT: {
            TGdiObject o;
            o.Type = TGdiObject::Font;
            TGdiFont& f = o.FontValue;
            f.Height = r.S(0);
            f.Width = r.S(1);
            f.Escapement = r.S(2);
            f.Weight = r.S(4);
            const char* flags = r.Bytes(5, 4);
            f.Italic = flags[0];
            f.Underline = flags[1];
            f.StrikeOut = flags[2];
            f.Charset = uchar(flags[3]);
            const qsizetype faceBytes = std::min<qsizetype>(32, r.BytesFrom(9));
            const char* face = r.Bytes(9, faceBytes);
            f.Face = scn::TCodePage::Get(1252).Decode(face, qsizetype(qstrnlen(face, uint(faceBytes))));
            Dc.AddObject(o);
            break;
        }
        case META_CREATEPATTERNBRUSH: {
            // A Bitmap16 cut to its first 14 bytes, 18 reserved bytes, the pattern.
            TGdiObject o;
            o.Type = TGdiObject::Brush;
            o.BrushValue.Style = 3; // BS_PATTERN
            o.BrushValue.Color = Qt::gray;
            o.BrushValue.Pattern = Bitmap16(r, 0, 16, Qt::black, Qt::white);
            Dc.AddObject(o);
            break;
        }
        case META_CREATEREGION: {
            TGdiObject o;
            o.Type = TGdiObject::Region;
            o.RegionValue = RegionAt(r, 0);
            Dc.AddObject(o);
            break;
        }
        case META_CREATEPALETTE: {
            // Start (0x0300), the count of entries, then the entries.
            TGdiObject o;
            o.Type = TGdiObject::Palette;
            o.PaletteValue = PaletteEntries(r, 2, r.U(1));
            Dc.AddObject(o);
            break;
        }
        // SelectPalette in a metafile names the palette by its object slot.
        case META_SELECTPALETTE: Dc.SelectPalette(r.U(0)); break;
        case META_SETPALENTRIES:
        case META_ANIMATEPALETTE: Dc.SetPaletteEntries(Dc.SelectedPalette(), r.U(0), PaletteEntries(r, 2, r.U(1))); break;
        case META_RESIZEPALETTE: Dc.ResizePalette(Dc.SelectedPalette(), r.U(0)); break;
        case META_REALIZEPALETTE: break;
        case META_SETTEXTCHAREXTRA: Dc.SetTextCharExtra(r.S(0)); break;
        case META_SETTEXTJUSTIFICATION: Dc.SetTextJustification(r.S(1), r.S(0)); break;
        case META_SELECTOBJECT: {
            // Selecting a region makes it the clip, as SelectClipRgn does.
            const TGdiObject* o = Dc.Object(r.U(0));
            if (o && o->Type == TGdiObject::Region)
                SelectClip(r.U(0));
            else
                Dc.SelectObject(r.U(0));
            break;
        }
        case META_DELETEOBJECT: Dc.DeleteObject(r.U(0)); break;
        case META_SAVEDC: Dc.SaveDC(); break;
        case META_RESTOREDC: Dc.RestoreDC(r.S(0)); break;
        case META_INTERSECTCLIPRECT: Dc.IntersectClipRect(RectLTRB(r.S(3), r.S(2), r.S(1), r.S(0))); break;
        case META_EXCLUDECLIPRECT: Dc.ExcludeClipRect(RectLTRB(r.S(3), r.S(2), r.S(1), r.S(0))); break;
        case META_SELECTCLIPREGION: SelectClip(r.U(0)); break;
        case META_OFFSETCLIPRGN: Dc.OffsetClip(QPointF(r.S(1), r.S(0))); break;
        case META_FILLREGION:
            if (const TGdiObject* region = RegionObject(r.U(0)); region && BrushObject(r.U(1)))
                Dc.FillRegion(region->RegionValue, BrushObject(r.U(1))->BrushValue);
            break;
        case META_FRAMEREGION:
            if (const TGdiObject* region = RegionObject(r.U(0)); region && BrushObject(r.U(1)))
                Dc.FrameRegion(region->RegionValue, BrushObject(r.U(1))->BrushValue,
                               QSizeF(std::abs(r.S(3)), std::abs(r.S(2))));
            break;
        case META_INVERTREGION:
            if (const TGdiObject* region = RegionObject(r.U(0)))
                Dc.InvertRegion(region->RegionValue);
            break;
        case META_PAINTREGION:
            if (const TGdiObject* region = RegionObject(r.U(0)))
                Dc.PaintRegion(region->RegionValue);
            break;
        case META_PATBLT: Dc.PatBlt(QRectF(r.S(5), r.S(4), r.S(3), r.S(2)), r.U32(0)); break;
        case META_STRETCHDIB:
            Dib(r, 11, QRectF(r.S(10), r.S(9), r.S(8), r.S(7)), QRect(r.S(6), r.S(5), r.S(4), r.S(3)), r.U32(0));
            break;
        case META_SETDIBTODEV:
            // Source and destination the same size; the scan band is the
            // whole bitmap in the files writers make.
            Dib(r, 9, QRectF(r.S(8), r.S(7), r.S(6), r.S(5)), QRect(r.S(4), r.S(3), r.S(6), r.S(5)), 0x00CC0020);
            break;
        case META_DIBSTRETCHBLT:
            if (!SourcelessForm(r, true))
                Dib(r, 10, QRectF(r.S(9), r.S(8), r.S(7), r.S(6)), QRect(r.S(5), r.S(4), r.S(3), r.S(2)), r.U32(0));
            break;
        case META_STRETCHBLT:
            if (!SourcelessForm(r, true))
                Dc.DrawImage(Bitmap16(r, 10, 5, Dc.TextColor(), Dc.BkColor()), QRectF(r.S(9), r.S(8), r.S(7), r.S(6)),
                             QRectF(r.S(5), r.S(4), r.S(3), r.S(2)), r.U32(0));
            break;
        case META_BITBLT:
            if (!SourcelessForm(r, false))
                Dc.DrawImage(Bitmap16(r, 8, 5, Dc.TextColor(), Dc.BkColor()), QRectF(r.S(7), r.S(6), r.S(5), r.S(4)),
                             QRectF(r.S(3), r.S(2), r.S(5), r.S(4)), r.U32(0));
            break;
        case META_DIBBITBLT:
            if (!SourcelessForm(r, false))
                Dib(r, 8, QRectF(r.S(7), r.S(6), r.S(5), r.S(4)), QRect(r.S(3), r.S(2), r.S(5), r.S(4)), r.U32(0));
            break;
        default: break; // records that drawings do not need are skipped
        }
    }
};

bool TWmfPlayer::Play(QPainter& painter, const QRectF& target) const {
    if (target.isEmpty())
        return false;
    if (Enhanced_)
        return Enhanced_->Play(painter, target);
    painter.save();
    // Shapes aliased as GDI draws them (and ten times faster than smoothed);
    // text and stretched bitmaps smoothed.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    // Not clipped to target: as on Windows, a picture is clipped only by
    // its own records and by the painter's clip (a word running past the
    // frame shows whole).
    bool combined = false;
    {
        WmfPlayback playback(*this, painter, target);
        playback.Run();
        combined = playback.Dc.CombinedWithBackground();
    }
    painter.restore();
    return combined;
}

void TWmfPlayer::Validate() const {
    const auto* data = reinterpret_cast<const uchar*>(Bytes_.constData());
    const qsizetype size = Bytes_.size();
    qsizetype offset = FirstRecord_;
    while (offset + 6 <= size) {
        const quint32 words = qFromLittleEndian<quint32>(data + offset);
        if (words < 3 || qsizetype(words) > (size - offset) / 2)
            throw EInvalidGraphic(QStringLiteral("Metafile is not valid"));
        if (qFromLittleEndian<quint16>(data + offset + 4) == META_EOF)
            return;
        offset += qsizetype(words) * 2;
    }
    // Data ending without an end-of-file record is taken as long as no record
    // was cut off (a few bytes of padding may follow the last one).
}
