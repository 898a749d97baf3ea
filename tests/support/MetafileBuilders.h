#pragma once
// Small byte builders for the picture fixtures of the drawing tests, the
// benchmarks and the sample writer: enhanced metafiles with their EMF+
// records, placeable Windows metafiles and bitmaps of every header kind.

#include <QByteArray>
#include <QColor>
#include <QRect>
#include <QtEndian>
#include <cstring>
#include <initializer_list>
#include <vector>

namespace fixture {

inline void Put16(QByteArray& b, int v) {
    char d[2];
    qToLittleEndian<quint16>(quint16(v), d);
    b.append(d, 2);
}
inline void Put32(QByteArray& b, qint64 v) {
    char d[4];
    qToLittleEndian<quint32>(quint32(v), d);
    b.append(d, 4);
}
inline void PutF(QByteArray& b, float f) {
    quint32 bits;
    std::memcpy(&bits, &f, 4);
    Put32(b, bits);
}
inline QByteArray Ints(std::initializer_list<qint64> values) {
    QByteArray b;
    for (qint64 v : values)
        Put32(b, v);
    return b;
}
inline QByteArray Floats(std::initializer_list<float> values) {
    QByteArray b;
    for (float f : values)
        PutF(b, f);
    return b;
}
inline quint32 ColorRef(QColor c) { return quint32(c.red()) | (quint32(c.green()) << 8) | (quint32(c.blue()) << 16); }
// An EMF+ colour: alpha, red, green, blue from the high byte down.
inline quint32 Argb(QColor c) {
    return (quint32(c.alpha()) << 24) | (quint32(c.red()) << 16) | (quint32(c.green()) << 8) | quint32(c.blue());
}

// ---- EMF+ records, carried in the comments of an enhanced metafile

// One EMF+ record: type, flags, then its data.
inline QByteArray Plus(int type, int flags, const QByteArray& data) {
    QByteArray b;
    Put16(b, type);
    Put16(b, flags);
    Put32(b, 12 + data.size());
    Put32(b, data.size());
    return b + data;
}
// The EMF+ header record; dual: GDI records stand in for the EMF+ ones.
inline QByteArray PlusHeader(bool dual, int dpi = 96) { return Plus(0x4001, dual ? 1 : 0, Ints({0xDBC01002, 0, dpi, dpi})); }
// The parameters of a GDI comment (EMR_COMMENT) carrying EMF+ records.
inline QByteArray PlusComment(const QByteArray& records) { return Ints({4 + records.size(), 0x2B464D45}) + records; }
// EmfPlusObject records of an object of the type (bits 8-14 of the flags) in
// the slot, cut into pieces of at most each bytes. Every piece but the last
// carries the continuation bit and the whole object's size; with
// everyPiece, the last carries them too, as some writers write it.
inline QByteArray PlusObjectPieces(int type, int slot, const QByteArray& object, qsizetype each, bool everyPiece = false) {
    if (object.size() <= each && !everyPiece)
        return Plus(0x4008, (type << 8) | slot, object);
    QByteArray records;
    for (qsizetype at = 0; at < object.size(); at += each) {
        const bool last = at + each >= object.size();
        const bool continued = !last || everyPiece;
        const QByteArray piece = object.mid(at, each);
        records += Plus(0x4008, (continued ? 0x8000 : 0) | (type << 8) | slot,
                        continued ? Ints({object.size()}) + piece : piece);
    }
    return records;
}
// An EMF+ image object holding an image file (PNG, JPEG...) as it is.
inline QByteArray PlusImageFile(const QByteArray& file) { return Ints({0xDBC01002, 1, 0, 0, 0, 0, 1}) + file; }

// Enhanced metafile: records of 32-bit parameters after a header whose
// reference device has 96 pixels per inch (960 pixels over 254 mm).
class EmfBuilder {
public:
    EmfBuilder& Record(quint32 type, std::initializer_list<qint64> params) {
        Put32(Records_, type);
        Put32(Records_, 8 + 4 * qint64(params.size()));
        for (qint64 p : params)
            Put32(Records_, p);
        ++Count_;
        return *this;
    }
    // A record with raw parameter bytes (padded to whole 32-bit words).
    EmfBuilder& Raw(quint32 type, QByteArray params) {
        while (params.size() % 4)
            params.append('\0');
        Put32(Records_, type);
        Put32(Records_, 8 + params.size());
        Records_ += params;
        ++Count_;
        return *this;
    }
    EmfBuilder& Brush(int slot, QColor c) { return Record(39, {slot, 0, ColorRef(c), 0}); }
    EmfBuilder& Pen(int slot, int width, QColor c) { return Record(38, {slot, 0, width, 0, ColorRef(c)}); }
    EmfBuilder& Select(qint64 slot) { return Record(37, {slot}); }
    EmfBuilder& NullPen() { return Select(0x80000008); }
    EmfBuilder& Rectangle(int l, int t, int r, int b) { return Record(43, {l, t, r, b}); }
    EmfBuilder& Ellipse(int l, int t, int r, int b) { return Record(42, {l, t, r, b}); }
    // A GDI comment carrying EMF+ records.
    EmfBuilder& PlusRecords(const QByteArray& records) { return Raw(70, PlusComment(records)); }

    // frame: hundredths of a millimetre (Right - Left is the width).
    QByteArray Build(QRect bounds, int frameW, int frameH, bool withEof = true) const {
        QByteArray body = Records_;
        int count = Count_ + 1;
        if (withEof) {
            Put32(body, 14);
            Put32(body, 20);
            Put32(body, 0);
            Put32(body, 16);
            Put32(body, 20);
            ++count;
        }
        QByteArray h;
        Put32(h, 1);
        Put32(h, 88);
        for (int v : {bounds.left(), bounds.top(), bounds.right(), bounds.bottom()})
            Put32(h, v);
        for (int v : {0, 0, frameW, frameH})
            Put32(h, v);
        Put32(h, 0x464D4520);
        Put32(h, 0x10000);
        Put32(h, 88 + body.size());
        Put32(h, count);
        Put16(h, 8);
        Put16(h, 0);
        Put32(h, 0);
        Put32(h, 0);
        Put32(h, 0);
        Put32(h, 960); // reference device: 960 x 540 pixels ...
        Put32(h, 540);
        Put32(h, 254); // ... over 254 x 142.875 mm: 96 pixels per inch
        Put32(h, 143);
        return h + body;
    }

private:
    QByteArray Records_;
    int Count_ = 0;
};

// Placeable Windows metafile: records of 16-bit parameters.
class WmfBuilder {
public:
    WmfBuilder& Record(int function, std::initializer_list<int> params) {
        Put32(Records_, 3 + qint64(params.size()));
        Put16(Records_, function);
        for (int p : params)
            Put16(Records_, p);
        return *this;
    }
    // A record with raw parameter bytes (padded to whole words).
    WmfBuilder& Raw(int function, QByteArray params) {
        if (params.size() % 2)
            params.append('\0');
        Put32(Records_, 3 + params.size() / 2);
        Put16(Records_, function);
        Records_ += params;
        return *this;
    }
    WmfBuilder& Brush(QColor c, int style = 0, int hatch = 0) {
        const quint32 ref = ColorRef(c);
        return Record(0x02FC, {style, int(ref & 0xFFFF), int(ref >> 16), hatch});
    }
    WmfBuilder& Pen(int style, int width, QColor c) {
        const quint32 ref = ColorRef(c);
        return Record(0x02FA, {style, width, 0, int(ref & 0xFFFF), int(ref >> 16)});
    }
    WmfBuilder& Select(int i) { return Record(0x012D, {i}); }
    WmfBuilder& Delete(int i) { return Record(0x01F0, {i}); }
    WmfBuilder& Rectangle(int l, int t, int r, int b) { return Record(0x041B, {b, r, t, l}); }
    WmfBuilder& Ellipse(int l, int t, int r, int b) { return Record(0x0418, {b, r, t, l}); }
    WmfBuilder& WindowOrg(int x, int y) { return Record(0x020B, {y, x}); }
    WmfBuilder& WindowExt(int x, int y) { return Record(0x020C, {y, x}); }
    WmfBuilder& ClipRect(int l, int t, int r, int b) { return Record(0x0416, {b, r, t, l}); }
    WmfBuilder& Polygon(std::initializer_list<QPoint> points) {
        QByteArray p;
        Put16(p, int(points.size()));
        for (const QPoint& pt : points) {
            Put16(p, pt.x());
            Put16(p, pt.y());
        }
        return Raw(0x0324, p);
    }
    // A region (CREATEREGION) of scans: each a top, a bottom and left-right
    // pairs of x values.
    struct Scan {
        int Top, Bottom;
        std::vector<int> Xs;
    };
    WmfBuilder& Region(const std::vector<Scan>& scans, int scanCount = -1) {
        QByteArray p;
        Put16(p, 0);
        Put16(p, 6);
        Put32(p, 0);
        Put16(p, 0);
        Put16(p, scanCount < 0 ? int(scans.size()) : scanCount);
        Put16(p, 0);
        for (int i = 0; i < 4; ++i)
            Put16(p, 0);
        for (const Scan& scan : scans) {
            Put16(p, int(scan.Xs.size()));
            Put16(p, scan.Top);
            Put16(p, scan.Bottom);
            for (int x : scan.Xs)
                Put16(p, x);
            Put16(p, int(scan.Xs.size()));
        }
        return Raw(0x06FF, p);
    }
    // An enhanced metafile carried in escape records, cut into pieces; only
    // the first `kept` pieces are written (all by default).
    WmfBuilder& EnhancedPieces(const QByteArray& emf, int pieces, int kept = -1) {
        const int each = int((emf.size() + pieces - 1) / pieces);
        for (int i = 0; i < pieces && (kept < 0 || i < kept); ++i) {
            const QByteArray piece = emf.mid(qsizetype(i) * each, each);
            QByteArray p;
            Put16(p, 0x000F);
            Put16(p, 34 + int(piece.size()));
            Put32(p, 0x43464D57); // "WMFC"
            Put32(p, 1);
            Put32(p, 0x10000);
            Put16(p, 0);
            Put32(p, 0);
            Put32(p, pieces);
            Put32(p, piece.size());
            Put32(p, emf.size() - qsizetype(i) * each - piece.size());
            Put32(p, emf.size());
            Raw(0x0626, p + piece);
        }
        return *this;
    }
    WmfBuilder& Append(const QByteArray& raw) {
        Records_ += raw;
        return *this;
    }

    QByteArray Build(QRect box, int inch, bool withEof = true) const {
        QByteArray body = Records_;
        if (withEof)
            Put32(body, 3), Put16(body, 0);
        QByteArray p;
        Put32(p, 0x9AC6CDD7);
        Put16(p, 0);
        Put16(p, box.left());
        Put16(p, box.top());
        Put16(p, box.left() + box.width());
        Put16(p, box.top() + box.height());
        Put16(p, inch);
        Put32(p, 0);
        quint16 sum = 0;
        for (int i = 0; i < 10; ++i)
            sum ^= qFromLittleEndian<quint16>(p.constData() + 2 * i);
        Put16(p, sum);
        QByteArray h;
        Put16(h, 1);
        Put16(h, 9);
        Put16(h, 0x0300);
        Put32(h, (18 + body.size()) / 2);
        Put16(h, 8);
        Put32(h, 64);
        Put16(h, 0);
        return p + h + body;
    }

private:
    QByteArray Records_;
};

// A 4 x 2 picture as palette indexes: top row 0 0 1 1, bottom row 1 1 0 0,
// colour 0 red and colour 1 blue.
inline int PixelIndex(int x, int y) { return (y == 0) == (x < 2) ? 0 : 1; }

enum class BmpKind { Core8, Rgb1, Rgb4, Rgb8, Rle4, Rle8, Rgb555, Bitfields565, Rgb24, Rgb32, Bitfields32, TopDown24 };

// The device-independent bitmap (header, colours, bits) of the 4 x 2 picture.
inline QByteArray Dib(BmpKind kind) {
    const QColor colours[2] = {Qt::red, Qt::blue};
    int bpp = 24, compression = 0;
    bool core = false, topDown = false;
    switch (kind) {
    case BmpKind::Core8: bpp = 8, core = true; break;
    case BmpKind::Rgb1: bpp = 1; break;
    case BmpKind::Rgb4: bpp = 4; break;
    case BmpKind::Rgb8: bpp = 8; break;
    case BmpKind::Rle4: bpp = 4, compression = 2; break;
    case BmpKind::Rle8: bpp = 8, compression = 1; break;
    case BmpKind::Rgb555: bpp = 16; break;
    case BmpKind::Bitfields565: bpp = 16, compression = 3; break;
    case BmpKind::Rgb24: bpp = 24; break;
    case BmpKind::Rgb32: bpp = 32; break;
    case BmpKind::Bitfields32: bpp = 32, compression = 3; break;
    case BmpKind::TopDown24: bpp = 24, topDown = true; break;
    }
    QByteArray bits;
    const int stride = ((4 * bpp + 31) / 32) * 4;
    for (int row = 0; row < 2; ++row) {
        const int y = topDown ? row : 1 - row;
        if (compression == 1 || compression == 2) {
            const int a = PixelIndex(0, y), b = PixelIndex(2, y);
            bits.append(char(2)).append(char(compression == 2 ? (a << 4 | a) : a));
            bits.append(char(2)).append(char(compression == 2 ? (b << 4 | b) : b));
            bits.append(char(0)).append(char(0));
            continue;
        }
        QByteArray line(stride, '\0');
        for (int x = 0; x < 4; ++x) {
            const int i = PixelIndex(x, y);
            const QColor c = colours[i];
            if (bpp <= 8) {
                const int bit = x * bpp;
                line[bit / 8] = char(uchar(line[bit / 8]) | (i << (8 - bpp - bit % 8)));
            } else if (bpp == 16) {
                const int v = compression == 3 ? ((c.red() >> 3) << 11 | (c.green() >> 2) << 5 | c.blue() >> 3)
                                               : ((c.red() >> 3) << 10 | (c.green() >> 3) << 5 | c.blue() >> 3);
                qToLittleEndian<quint16>(quint16(v), line.data() + 2 * x);
            } else {
                const int at = x * bpp / 8;
                line[at] = char(c.blue());
                line[at + 1] = char(c.green());
                line[at + 2] = char(c.red());
            }
        }
        bits += line;
    }
    if (compression == 1 || compression == 2)
        bits.append(char(0)).append(char(1));

    QByteArray dib;
    if (core) {
        Put32(dib, 12);
        Put16(dib, 4);
        Put16(dib, 2);
        Put16(dib, 1);
        Put16(dib, bpp);
    } else {
        Put32(dib, 40);
        Put32(dib, 4);
        Put32(dib, topDown ? -2 : 2);
        Put16(dib, 1);
        Put16(dib, bpp);
        Put32(dib, compression);
        Put32(dib, bits.size());
        Put32(dib, 3780);
        Put32(dib, 3780);
        Put32(dib, bpp <= 8 ? 2 : 0);
        Put32(dib, 0);
    }
    if (bpp <= 8) {
        for (const QColor& c : colours) {
            dib.append(char(c.blue())).append(char(c.green())).append(char(c.red()));
            if (!core)
                dib.append('\0');
        }
        if (core) // a core header's table holds every colour of the depth
            for (int i = 2; i < (1 << bpp); ++i)
                dib.append(QByteArray(3, '\0'));
    }
    if (compression == 3) {
        if (bpp == 16)
            Put32(dib, 0xF800), Put32(dib, 0x07E0), Put32(dib, 0x001F);
        else
            Put32(dib, 0x00FF0000), Put32(dib, 0x0000FF00), Put32(dib, 0x000000FF);
    }
    return dib + bits;
}

// A bottom-up 24-bit device-independent bitmap (header, then bits) whose
// pixel (x, y), y from the top, is colour(x, y).
template <typename Colour> QByteArray Dib24(int width, int height, Colour colour) {
    QByteArray dib;
    for (qint64 v : {40, width, height})
        Put32(dib, v);
    Put16(dib, 1);
    Put16(dib, 24);
    for (int i = 0; i < 6; ++i)
        Put32(dib, 0);
    const int stride = (width * 3 + 3) / 4 * 4;
    for (int y = height - 1; y >= 0; --y) {
        QByteArray line(stride, '\0');
        for (int x = 0; x < width; ++x) {
            const QColor c = colour(x, y);
            line[3 * x] = char(c.blue());
            line[3 * x + 1] = char(c.green());
            line[3 * x + 2] = char(c.red());
        }
        dib += line;
    }
    return dib;
}

// A bottom-up monochrome bitmap (colour 0 black, colour 1 white; the other
// way round when whiteFirst) whose bit (x, y), y from the top, is set(x, y).
template <typename Bit> QByteArray MonoDib(int width, int height, Bit set, bool whiteFirst = false) {
    QByteArray dib;
    for (qint64 v : {40, width, height})
        Put32(dib, v);
    Put16(dib, 1);
    Put16(dib, 1);
    for (qint64 v : {0, 0, 0, 0, 2, 0})
        Put32(dib, v);
    Put32(dib, whiteFirst ? 0xFFFFFF : 0);
    Put32(dib, whiteFirst ? 0 : 0xFFFFFF);
    const int stride = (width + 31) / 32 * 4;
    for (int y = height - 1; y >= 0; --y) {
        QByteArray line(stride, '\0');
        for (int x = 0; x < width; ++x)
            if (set(x, y))
                line[x / 8] = char(uchar(line[x / 8]) | (0x80 >> (x % 8)));
        dib += line;
    }
    return dib;
}

// The same as a bitmap file.
inline QByteArray Bmp(BmpKind kind) {
    const QByteArray dib = Dib(kind);
    const quint32 headerSize = qFromLittleEndian<quint32>(dib.constData());
    int bpp = headerSize == 12 ? qFromLittleEndian<quint16>(dib.constData() + 10)
                               : qFromLittleEndian<quint16>(dib.constData() + 14);
    int colours = 0;
    if (bpp <= 8)
        colours = headerSize == 12 ? (1 << bpp) * 3 : 2 * 4;
    if (headerSize == 40 && qFromLittleEndian<quint32>(dib.constData() + 16) == 3)
        colours += 12;
    QByteArray file("BM");
    Put32(file, 14 + dib.size());
    Put32(file, 0);
    Put32(file, 14 + headerSize + colours);
    return file + dib;
}

} // namespace fixture
