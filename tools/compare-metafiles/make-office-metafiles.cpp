// make-office-metafiles: writes dual EMF+ files laid out the way office
// suites write them, for tools/compare-metafiles (which needs files that no
// code of ours reads back to front). GDI+ records each drawing as EMF+
// records in comments and the same drawing as GDI records beside them;
// drawing that the program does through GDI itself follows a GetDC record.
// The files hold what office charts, tables and diagrams hold:
//
// - charts: bars and lines from brush and pen objects, axis text as strings
//   and as positioned glyphs (driver strings), a page transform;
// - charts as pictures: the chart rendered to a PNG held in an image object
//   that is cut into pieces over several object records, every piece marked
//   continued, the last too (as office suites write them: LibreOffice reads
//   a last piece without the mark as one more piece and loses its first
//   bytes), drawn with DrawImagePoints;
// - tables: cell fills and rules in EMF+, then after GetDC the table's text
//   as a one-bit bitmap ANDed in with StretchBlt while an EMF+ clip is set,
//   and a caption in GDI text;
// - diagrams: paths with curves, gradient fills, dashed pens, a custom line
//   cap, turned text through GDI after GetDC.
//
//   make-office-metafiles OUTDIR [COUNT]
//
// COUNT files of each kind (6 by default), the same every run.

#include "MetafileBuilders.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <cmath>
#include <cstdio>

using namespace fixture;

namespace {

constexpr quint32 Version = 0xDBC01002;

// EMF+ record types.
enum : int {
    EndOfFile = 0x4002,
    GetDC = 0x4004,
    ObjectRecord = 0x4008,
    FillRects = 0x400A,
    DrawRects = 0x400B,
    DrawLines = 0x400D,
    FillEllipse = 0x400E,
    FillPath = 0x4014,
    DrawPath = 0x4015,
    DrawImagePoints = 0x401B,
    DrawString = 0x401C,
    SetAntiAliasMode = 0x401E,
    SetTextRenderingHint = 0x401F,
    Save = 0x4025,
    Restore = 0x4026,
    SetWorldTransform = 0x402A,
    ResetWorldTransform = 0x402B,
    SetPageTransform = 0x4030,
    ResetClip = 0x4031,
    SetClipRect = 0x4032,
    DrawDriverString = 0x4036,
};

QByteArray Utf16(const QString& text) {
    QByteArray b;
    for (QChar c : text)
        Put16(b, c.unicode());
    return b;
}

QByteArray Padded(QByteArray b) {
    while (b.size() % 4)
        b.append('\0');
    return b;
}

// A file being written: EMF+ records gather until GDI records follow, as
// GDI+ flushes them into a comment before each drawing's GDI stand-ins.
class TDualFile {
public:
    TDualFile(int width, int height) : Width_(width), Height_(height) {
        Pending_ = PlusHeader(true);
        Flush();
        Plus(SetAntiAliasMode, 0x09, {}); // smoothing on, high quality
        Plus(SetTextRenderingHint, 0x05, {});
        Plus(SetPageTransform, 2, Floats({1}));
    }

    void Plus(int type, int flags, const QByteArray& data) { Pending_ += fixture::Plus(type, flags, data); }
    void Flush() {
        if (!Pending_.isEmpty())
            Emf_.PlusRecords(Pending_);
        Pending_.clear();
    }
    // The GDI records that stand in for the EMF+ ones before them, or that
    // follow a GetDC.
    EmfBuilder& Gdi() {
        Flush();
        return Emf_;
    }
    void HandOverToGdi() {
        Plus(GetDC, 0, {});
        Flush();
    }

    // ---- objects
    void SolidBrush(int slot, QColor c) { Plus(ObjectRecord, 0x0100 | slot, Ints({Version, 0, Argb(c)})); }
    void LinearBrush(int slot, QRectF r, QColor from, QColor to) {
        Plus(ObjectRecord, 0x0100 | slot,
             Ints({Version, 4, 0, 0}) + Floats({float(r.x()), float(r.y()), float(r.width()), float(r.height())}) +
                 Ints({Argb(from), Argb(to), 0, 0}));
    }
    // style: 0 solid, 1 dash, 2 dot; capAtEnd: a custom cap at the end
    // (not an adjustable arrow: LibreOffice 7.4 crashes on those).
    void Pen(int slot, double width, QColor c, int style = 0, bool capAtEnd = false) {
        quint32 flags = 0x02 | 0x04 | 0x08; // start and end cap, join
        if (style)
            flags |= 0x20;
        QByteArray optional = Ints({2, 2, 2}); // round caps and joins
        if (style)
            optional += Ints({style});
        if (capAtEnd) {
            // A cap of its own: a diamond filled round the line's end, in
            // pen widths.
            flags |= 0x1000;
            QByteArray path = Ints({Version, 4, 0}) + Floats({-2, 0, 0, 2, 2, 0, 0, -2});
            path.append(char(0)).append(char(1)).append(char(1)).append(char(0x81));
            const QByteArray cap = Ints({Version, 0, 0x01, 0}) + Floats({0}) + Ints({0, 0, 0}) + Floats({10, 1, 0, 0, 0, 0}) +
                                   Ints({path.size()}) + path;
            optional += Ints({cap.size()}) + cap;
        }
        Plus(ObjectRecord, 0x0200 | slot, Ints({Version, 0, flags, 0}) + Floats({float(width)}) + optional +
                                              Ints({Version, 0, Argb(c)}));
    }
    // A path of lines and cubic curves: points and their GDI+ point types.
    void Path(int slot, const QPainterPath& path) {
        QByteArray points, types;
        for (int i = 0; i < path.elementCount(); ++i) {
            const QPainterPath::Element e = path.elementAt(i);
            PutF(points, float(e.x));
            PutF(points, float(e.y));
            types.append(char(e.isMoveTo() ? 0 : e.isLineTo() ? 1 : 3));
        }
        Plus(ObjectRecord, 0x0300 | slot, Ints({Version, path.elementCount(), 0}) + points + Padded(types));
    }
    // A font of em pixels high (unit pixel), style 1 bold.
    void Font(int slot, const QString& family, double em, int style = 0) {
        Plus(ObjectRecord, 0x0600 | slot,
             Ints({Version}) + Floats({float(em)}) + Ints({2, style, 0, family.size()}) + Padded(Utf16(family)));
    }
    // A string format: alignment across and down (0 near, 1 centre, 2 far).
    void Format(int slot, int align, int lineAlign) {
        Plus(ObjectRecord, 0x0700 | slot,
             Ints({Version, 0, 0x0409, align, lineAlign, 0, 0}) + Floats({0}) + Ints({0}) + Floats({0, 0, 1}) +
                 Ints({0, 0, 0}));
    }
    // An image object holding a PNG, cut into pieces of at most each bytes,
    // every piece marked continued (the last too) as office suites write
    // them.
    void Image(int slot, const QImage& image, qsizetype each) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        Pending_ += PlusObjectPieces(5, slot, PlusImageFile(png), each, true);
    }

    QByteArray Finish() {
        Plus(EndOfFile, 0, {});
        Flush();
        return Emf_.Build(QRect(0, 0, Width_, Height_), Width_ * 2540 / 96, Height_ * 2540 / 96);
    }

private:
    int Width_, Height_;
    EmfBuilder Emf_;
    QByteArray Pending_;
};

// ---- GDI stand-ins and GDI drawing

void GdiBrush(EmfBuilder& b, int slot, QColor c) { b.Brush(slot, c).Select(slot); }

QByteArray Poly16(const QPolygonF& points) {
    const QRect bounds = points.boundingRect().toAlignedRect();
    QByteArray b = Ints({bounds.left(), bounds.top(), bounds.right(), bounds.bottom(), points.size()});
    for (const QPointF& p : points) {
        Put16(b, int(std::lround(p.x())));
        Put16(b, int(std::lround(p.y())));
    }
    return b;
}

// EXTCREATEFONTINDIRECTW of a Liberation font.
QByteArray GdiFont(int slot, int height, const QString& face, int weight = 400, int escapement = 0) {
    QByteArray b = Ints({slot, height, 0, escapement, escapement, weight, 0, 0, 0, 0});
    b += Utf16(face);
    b.append(QByteArray(64 - 2 * face.size(), '\0'));
    return b;
}

// EXTTEXTOUTW at a point, the font's own advances.
QByteArray GdiText(QPoint at, const QString& text) {
    QByteArray b = Ints({0, 0, 0, 0, 1}) + Floats({1, 1});
    b += Ints({at.x(), at.y(), text.size(), 76, 0, 0, 0, 0, 0, 0});
    return b + Padded(Utf16(text));
}

// STRETCHBLT of a one-bit bitmap (header of 40 bytes and two colours).
QByteArray GdiStretchBlt(QRect dest, QSize source, quint32 rop, const QByteArray& dib) {
    return Ints({dest.left(), dest.top(), dest.right(), dest.bottom(), dest.x(), dest.y(), dest.width(), dest.height(), rop,
                 0, 0}) +
           Floats({1, 0, 0, 1, 0, 0}) +
           Ints({0xFFFFFF, 0, 108, 48, 156, dib.size() - 48, source.width(), source.height()}) + dib;
}

// STRETCHDIBITS of a 24-bit picture.
QByteArray GdiStretchDibits(QRect dest, const QImage& image) {
    const QByteArray dib = Dib24(image.width(), image.height(), [&](int x, int y) { return image.pixelColor(x, y); });
    return Ints({dest.left(), dest.top(), dest.right(), dest.bottom(), dest.x(), dest.y(), 0, 0, image.width(),
                 image.height(), 80, 40, 120, dib.size() - 40, 0, 0x00CC0020, dest.width(), dest.height()}) +
           dib;
}

QColor Palette(int i) {
    static const QColor colours[] = {QColor(0x44, 0x72, 0xC4), QColor(0xED, 0x7D, 0x31), QColor(0xA5, 0xA5, 0xA5),
                                     QColor(0xFF, 0xC0, 0x00), QColor(0x5B, 0x9B, 0xD5), QColor(0x70, 0xAD, 0x47)};
    return colours[i % 6];
}

// ---- the kinds of files

// A bar chart with a line over it, axis text as strings and as glyphs.
QByteArray BarChart(int n, QRandomGenerator& random) {
    const int w = 480, h = 320;
    TDualFile f(w, h);
    const QRectF plot(60, 40, 390, 230);
    f.Font(10, QStringLiteral("Liberation Sans"), 16, 1);
    f.Font(11, QStringLiteral("Liberation Sans"), 11);
    f.Format(12, 1, 0);
    f.SolidBrush(13, Qt::black);
    const QString title = QStringLiteral("Results %1").arg(2015 + n);
    {
        QByteArray data = Ints({13, 12, title.size()}) + Floats({0, 8, float(w), 24}) + Padded(Utf16(title));
        f.Plus(DrawString, 10, data);
    }
    EmfBuilder& g = f.Gdi();
    g.Raw(82, GdiFont(1, -16, QStringLiteral("Liberation Sans"), 700)).Select(1).Record(22, {6 | 24}).Record(18, {1})
        .Raw(84, GdiText({w / 2, 24}, title));
    // Grid lines, dashed, and the axes.
    f.Pen(14, 1, QColor(0xD9, 0xD9, 0xD9), 1);
    f.Pen(15, 1.5, QColor(0x59, 0x59, 0x59));
    for (int k = 0; k <= 4; ++k) {
        const float y = float(plot.bottom() - k * plot.height() / 4);
        f.Plus(DrawLines, 14, Ints({2}) + Floats({float(plot.left()), y, float(plot.right()), y}));
    }
    f.Plus(DrawLines, 15, Ints({3}) + Floats({float(plot.left()), float(plot.top()), float(plot.left()),
                                               float(plot.bottom()), float(plot.right()), float(plot.bottom())}));
    f.Gdi().Pen(2, 1, QColor(0x59, 0x59, 0x59)).Select(2).Raw(87, Poly16({plot.topLeft(), plot.bottomLeft(), plot.bottomRight()}));
    // Bars from brush objects, or from colours given in the record.
    const int bars = 4 + n % 4;
    QPolygonF line;
    const double step = plot.width() / bars;
    for (int i = 0; i < bars; ++i) {
        const double value = 0.2 + 0.75 * random.generateDouble();
        const QRectF bar(plot.left() + step * (i + 0.2), plot.bottom() - value * plot.height(), step * 0.6,
                         value * plot.height());
        const QByteArray rect = Floats({float(bar.x()), float(bar.y()), float(bar.width()), float(bar.height())});
        if (i % 2) {
            f.Plus(FillRects, 0x8000, Ints({Argb(Palette(n)), 1}) + rect);
        } else {
            f.SolidBrush(16, Palette(n + 1));
            f.Plus(FillRects, 0, Ints({16, 1}) + rect);
        }
        EmfBuilder& s = f.Gdi();
        GdiBrush(s, 3, i % 2 ? Palette(n) : Palette(n + 1));
        s.NullPen().Rectangle(int(bar.left()), int(bar.top()), int(bar.right()), int(bar.bottom())).Record(40, {3});
        line << QPointF(bar.center().x(), plot.bottom() - (0.1 + 0.8 * random.generateDouble()) * plot.height());
        // The category under the bar, as positioned glyphs.
        const QString label = QStringLiteral("Q%1").arg(i + 1);
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(11);
        const QFontMetricsF m(font);
        QByteArray positions;
        double x = bar.center().x() - m.horizontalAdvance(label) / 2;
        for (QChar c : label) {
            PutF(positions, float(x));
            PutF(positions, float(plot.bottom() + 16));
            x += m.horizontalAdvance(c);
        }
        f.Plus(DrawDriverString, 11, Ints({13, 1, 0, label.size()}) + Padded(Utf16(label)) + positions);
    }
    f.Pen(17, 2.5, Palette(n + 2), 0);
    QByteArray points = Ints({line.size()});
    for (const QPointF& p : line)
        points += Floats({float(p.x()), float(p.y())});
    f.Plus(DrawLines, 17, points);
    f.Gdi().Pen(4, 2, Palette(n + 2)).Select(4).Raw(87, Poly16(line));
    for (const QPointF& p : line) {
        f.Plus(FillEllipse, 0x8000, Ints({Argb(Palette(n + 2))}) + Floats({float(p.x() - 4), float(p.y() - 4), 8, 8}));
        EmfBuilder& s = f.Gdi();
        GdiBrush(s, 3, Palette(n + 2));
        s.NullPen().Ellipse(int(p.x() - 4), int(p.y() - 4), int(p.x() + 4), int(p.y() + 4));
    }
    return f.Finish();
}

// A chart rendered to a picture held in an image object cut into pieces.
QByteArray ChartPicture(int n, QRandomGenerator& random) {
    const int w = 400, h = 300;
    QImage chart(w, h, QImage::Format_RGB32);
    chart.fill(Qt::white);
    {
        QPainter p(&chart);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::darkGray, 2));
        p.drawLine(40, 260, 380, 260);
        p.drawLine(40, 20, 40, 260);
        // Slices of a pie, or bars.
        if (n % 2) {
            int start = 0;
            for (int i = 0; i < 5; ++i) {
                const int span = i == 4 ? 5760 - start : int(600 + random.bounded(900));
                p.setBrush(Palette(i + n));
                p.setPen(QPen(Qt::white, 2));
                p.drawPie(QRect(100, 40, 200, 200), start, span);
                start += span;
            }
        } else {
            for (int i = 0; i < 8; ++i) {
                const int value = int(30 + random.bounded(200));
                p.fillRect(QRect(60 + 40 * i, 260 - value, 28, value), Palette(i / 2 + n));
            }
        }
        p.setPen(Qt::black);
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(18);
        p.setFont(font);
        p.drawText(QRect(0, 270, w, 30), Qt::AlignCenter, QStringLiteral("Figure %1").arg(n + 1));
    }
    TDualFile f(w + 40, h + 40);
    f.Image(20, chart, 4096);
    f.Plus(DrawImagePoints, 20, Ints({0, 2}) + Floats({0, 0, float(w), float(h)}) + Ints({3}) +
                                    Floats({20, 20, float(20 + w), 20, 20, float(20 + h)}));
    f.Gdi().Raw(81, GdiStretchDibits(QRect(20, 20, w, h), chart));
    // A frame round it.
    f.Pen(21, 1, Qt::black);
    f.Plus(DrawRects, 21, Ints({1}) + Floats({10, 10, float(w + 20), float(h + 20)}));
    EmfBuilder& s = f.Gdi();
    s.Pen(5, 1, Qt::black).Select(5).Select(0x80000005).Rectangle(10, 10, w + 30, h + 30);
    return f.Finish();
}

// A table: fills and rules in EMF+, then with the header's clip still set
// (GDI+ does not hand its clip to GDI) its body text as a one-bit bitmap
// twice the table's size, ANDed in by GDI after GetDC, and a caption in GDI
// text after another GetDC.
QByteArray Table(int n, QRandomGenerator& random) {
    const int rows = 4 + n % 3, columns = 3 + n % 2;
    const int cellW = 110, cellH = 28;
    const QRect table(20, 20, columns * cellW, rows * cellH);
    const int w = table.right() + 21, h = table.bottom() + 51;
    TDualFile f(w, h);
    f.SolidBrush(30, QColor(0xDD, 0xEB, 0xF7));
    f.Plus(FillRects, 0, Ints({30, 1}) + Floats({float(table.x()), float(table.y()), float(table.width()), float(cellH)}));
    {
        EmfBuilder& s = f.Gdi();
        GdiBrush(s, 3, QColor(0xDD, 0xEB, 0xF7));
        s.NullPen().Rectangle(table.x(), table.y(), table.right() + 1, table.y() + cellH).Record(40, {3});
    }
    f.Pen(31, 1, Qt::black);
    f.Gdi().Pen(2, 1, Qt::black).Select(2);
    for (int r = 0; r <= rows; ++r) {
        const QPolygonF rule{QPointF(table.left(), table.top() + r * cellH), QPointF(table.right() + 1, table.top() + r * cellH)};
        f.Plus(DrawLines, 31, Ints({2}) + Floats({float(rule[0].x()), float(rule[0].y()), float(rule[1].x()), float(rule[1].y())}));
        f.Gdi().Raw(87, Poly16(rule));
    }
    for (int c = 0; c <= columns; ++c) {
        const QPolygonF rule{QPointF(table.left() + c * cellW, table.top()), QPointF(table.left() + c * cellW, table.bottom() + 1)};
        f.Plus(DrawLines, 31, Ints({2}) + Floats({float(rule[0].x()), float(rule[0].y()), float(rule[1].x()), float(rule[1].y())}));
        f.Gdi().Raw(87, Poly16(rule));
    }
    // The header's words within their row.
    f.Plus(SetClipRect, 0x0000, Floats({float(table.x()), float(table.y()), float(table.width()), float(cellH)}));
    f.Font(32, QStringLiteral("Liberation Sans"), 14, 1);
    f.Format(33, 1, 1);
    f.SolidBrush(34, Qt::black);
    for (int c = 0; c < columns; ++c) {
        const QString word = QStringList{QStringLiteral("Name"), QStringLiteral("Part"), QStringLiteral("Use"),
                                         QStringLiteral("Count")}[c];
        f.Plus(DrawString, 32, Ints({34, 33, word.size()}) +
                                   Floats({float(table.x() + c * cellW), float(table.y()), float(cellW), float(cellH)}) +
                                   Padded(Utf16(word)));
    }
    // The body's text, printed as a bitmap at twice the size.
    QImage text(table.width() * 2, (rows - 1) * cellH * 2, QImage::Format_RGB32);
    text.fill(Qt::white);
    {
        QPainter p(&text);
        QFont font(QStringLiteral("Liberation Serif"));
        font.setPixelSize(26);
        p.setFont(font);
        static const char* words[] = {"root", "stem", "leaf", "petal", "seed", "water", "light", "cell", "wall", "sugar"};
        for (int r = 0; r + 1 < rows; ++r)
            for (int c = 0; c < columns; ++c) {
                const QString cell = c == columns - 1 ? QString::number(random.bounded(1000))
                                                      : QString::fromLatin1(words[random.bounded(10)]);
                p.drawText(QRect(c * cellW * 2 + 12, r * cellH * 2, cellW * 2 - 24, cellH * 2),
                           Qt::AlignVCenter | (c == columns - 1 ? Qt::AlignRight : Qt::AlignLeft), cell);
            }
    }
    const QByteArray mask = MonoDib(text.width(), text.height(), [&](int x, int y) { return qGray(text.pixel(x, y)) > 128; });
    f.HandOverToGdi();
    f.Gdi().Record(33, {}).Record(21, {n % 3 == 2 ? 4 : 1})
        .Raw(77, GdiStretchBlt(QRect(table.x(), table.y() + cellH, table.width(), (rows - 1) * cellH), text.size(), 0x008800C6, mask))
        .Record(34, {-1});
    f.Plus(ResetClip, 0, {});
    f.HandOverToGdi();
    f.Gdi().Raw(82, GdiFont(1, -13, QStringLiteral("Liberation Sans"))).Select(1).Record(22, {24}).Record(18, {1})
        .Record(24, {ColorRef(QColor(0x40, 0x40, 0x40))})
        .Raw(84, GdiText({table.x(), table.bottom() + 30}, QStringLiteral("Table %1: the parts of a plant").arg(n + 1)));
    return f.Finish();
}

// A diagram: a curved shape with a gradient, circles, dashed and arrowed
// connectors, labels drawn by GDI after GetDC, one of them turned.
QByteArray Diagram(int n, QRandomGenerator& random) {
    const int w = 520, h = 360;
    TDualFile f(w, h);
    QPainterPath blob;
    blob.moveTo(80, 180);
    blob.cubicTo(80, 60, 260, 40 + random.bounded(40), 300, 140);
    blob.cubicTo(330, 220, 240, 320, 150, 300);
    blob.cubicTo(90, 290, 80, 250, 80, 180);
    f.Path(40, blob);
    f.LinearBrush(41, QRectF(80, 40, 250, 280), QColor(0xC6, 0xE0, 0xB4), QColor(0x37, 0x86, 0x4B));
    f.Plus(FillPath, 40, Ints({41}));
    f.Pen(42, 2, QColor(0x1E, 0x4D, 0x2B));
    f.Plus(DrawPath, 40, Ints({42}));
    {
        EmfBuilder& s = f.Gdi();
        GdiBrush(s, 3, QColor(0x7F, 0xB3, 0x7F));
        s.Pen(2, 2, QColor(0x1E, 0x4D, 0x2B)).Select(2).Record(59, {});
        QByteArray bezier = Ints({0, 0, 0, 0, blob.elementCount()});
        for (int i = 0; i < blob.elementCount(); ++i) {
            Put16(bezier, int(blob.elementAt(i).x));
            Put16(bezier, int(blob.elementAt(i).y));
        }
        s.Raw(85, bezier).Record(60, {}).Record(63, {0, 0, w, h});
    }
    // Two circles and their connectors.
    const QPointF a(400, 90), b(420, 270);
    for (const QPointF& c : {a, b}) {
        f.Plus(FillEllipse, 0x8000, Ints({Argb(Palette(n))}) + Floats({float(c.x() - 40), float(c.y() - 30), 80, 60}));
        EmfBuilder& s = f.Gdi();
        GdiBrush(s, 3, Palette(n));
        s.NullPen().Ellipse(int(c.x() - 40), int(c.y() - 30), int(c.x() + 40), int(c.y() + 30));
    }
    f.Pen(43, 3, Qt::black, 0, true);
    f.Plus(DrawLines, 43, Ints({2}) + Floats({280, 120, float(a.x() - 44), float(a.y() + 4)}));
    f.Pen(44, 2, QColor(0xC0, 0, 0), 1 + n % 2);
    f.Plus(DrawLines, 44, Ints({3}) + Floats({260, 260, 330, 300, float(b.x() - 42), float(b.y())}));
    f.Gdi().Pen(2, 3, Qt::black).Select(2).Raw(87, Poly16({QPointF(280, 120), a - QPointF(44, -4)}));
    // Labels through GDI, as office programs draw their text.
    f.HandOverToGdi();
    EmfBuilder& s = f.Gdi();
    s.Record(33, {}).Raw(82, GdiFont(1, -18, QStringLiteral("Liberation Sans"), 700)).Select(1).Record(22, {6 | 24})
        .Record(18, {1}).Record(24, {ColorRef(Qt::white)});
    s.Raw(84, GdiText(a.toPoint() + QPoint(0, 6), QStringLiteral("Sun")))
        .Raw(84, GdiText(b.toPoint() + QPoint(0, 6), QStringLiteral("Rain")));
    s.Record(24, {ColorRef(QColor(0x1E, 0x4D, 0x2B))})
        .Raw(82, GdiFont(2, -20, QStringLiteral("Liberation Serif"), 400, 300 + 100 * (n % 3))).Select(2)
        .Raw(84, GdiText({170, 200}, QStringLiteral("Forest"))).Record(34, {-1});
    return f.Finish();
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv); // fonts for the pictures' text
    if (argc < 2) {
        std::fprintf(stderr, "usage: make-office-metafiles OUTDIR [COUNT]\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(out.path());
    const int count = argc > 2 ? std::max(1, std::atoi(argv[2])) : 6;
    QRandomGenerator random(31);
    int written = 0;
    for (int n = 0; n < count; ++n) {
        const std::pair<const char*, QByteArray> files[] = {{"bar-chart", BarChart(n, random)},
                                                            {"chart-picture", ChartPicture(n, random)},
                                                            {"table", Table(n, random)},
                                                            {"diagram", Diagram(n, random)}};
        for (const auto& [kind, bytes] : files) {
            QFile file(out.filePath(QStringLiteral("%1-%2.emf").arg(QLatin1String(kind)).arg(n + 1)));
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
                std::fprintf(stderr, "make-office-metafiles: cannot write %s\n", qPrintable(file.fileName()));
                return 1;
            }
            ++written;
        }
    }
    std::printf("%d files in %s\n", written, qPrintable(out.path()));
    return 0;
}
