// Our own player of placeable Windows metafiles onto a QPainter.

#include "WmfPlayer.h"

#include "Cp1252.h"
#include "Errors.h"
#include "TextGuard.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

// IsPlaceable compares the first four bytes of the data, read little-endian, against this value.
constexpr quint32 PlaceableKey = 0x9AC6CDD7;
// The placeable header comes first and the standard header follows it, so the constructor needs
// both before any record can begin.
constexpr int PlaceableHeaderSize = 22;
constexpr int MetaHeaderSize = 18;

// Record functions of the Windows metafile format.
enum : quint16 {
    META_EOF = 0x0000,
    META_SETBKCOLOR = 0x0201,
    META_SETBKMODE = 0x0102,
    META_SETPOLYFILLMODE = 0x0106,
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
};

// A record too short for its parameters: ends the playback.
struct Malformed {};

// A view into the player's bytes at one record: a 32-bit size in words, a 16-bit function, then
// 16-bit parameters. It owns nothing, so it is only valid while the player's bytes exist. Every
// accessor that reads parameters checks the bounds and throws Malformed instead of reading past
// the record.
struct Record {
    const uchar* Data; // start of the record (size field)
    int Words;         // whole record in 16-bit words
    quint16 Function;
    // This is the record's byte offset in the file. Dib uses it as the key of the player's cache
    // of decoded bitmaps.
    int Offset;

    // The size field takes two words and the function one, so they are not parameters. Run never
    // builds a record under 3 words, so this is never negative.
    int ParamWords() const { return Words - 3; }
    int ParamBytes() const { return ParamWords() * 2; }
    const uchar* Params() const { return Data + 6; }
    // Index i counts parameter words from 0. Run catches the throw and ends playback there.
    quint16 U(int i) const {
        if (i < 0 || i >= ParamWords())
            throw Malformed{};
        return qFromLittleEndian<quint16>(Params() + 2 * i);
    }
    // Coordinates and counts in the records are signed 16-bit, so this reinterprets the same word.
    qint16 S(int i) const { return qint16(U(i)); }
    // The low word comes first. U32(0) joins parameter words 0 and 1, which is how colour values
    // stored as two words are read. If either word is out of range, this throws.
    quint32 U32(int i) const { return quint32(U(i)) | (quint32(U(i + 1)) << 16); }
    // Bytes from word i on; throws when fewer than length remain.
    const char* Bytes(int i, qsizetype length) const {
        // The sum is taken in qsizetype, so i * 2 + length from file values cannot overflow int. A
        // zero length passes even at the record's end.
        if (i < 0 || length < 0 || qsizetype(i) * 2 + length > ParamBytes())
            throw Malformed{};
        return reinterpret_cast<const char*>(Params() + 2 * i);
    }
    // This gives the bytes left after word i, or zero once i lies past the end, so the result can
    // be passed straight to Bytes as a length.
    qsizetype BytesFrom(int i) const { return std::max<qsizetype>(0, ParamBytes() - qsizetype(i) * 2); }
};

// Red sits in the lowest byte, then green, then blue, and the top byte is dropped. For example,
// 0x00FF8000 gives red 0x00, green 0x80 and blue 0xFF.
QColor ColorRef(quint32 c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

// This is the pen as its create record gives it. MakePen turns it into a QPen before each drawing;
// a width of 0 becomes a cosmetic pen.
struct WPen {
    int Style = 0; // PS_SOLID
    double Width = 0;
    QColor Color = Qt::black;
};

// MakeBrush reads Style as 0 for solid, 1 for none and 2 for hatched. Any other style uses
// Pattern, which only DIBCREATEPATTERNBRUSH fills.
struct WBrush {
    int Style = 0; // BS_SOLID
    QColor Color = Qt::white;
    int Hatch = 0;
    QImage Pattern;
};

// Text reads the sign of Height: negative means character height and positive means cell height.
// It also takes a Weight of 0 as 400.
struct WFont {
    int Height = 0;
    int Width = 0;
    int Escapement = 0;
    int Weight = 400;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
    QString Face;
};

// One slot of the object table. All three payloads are stored, and SELECTOBJECT reads only the one
// that matches Type. DELETEOBJECT resets a slot to a default WObject, which is Free, so AddObject
// can reuse it.
struct WObject {
    enum Kind { Free, PenObject, BrushObject, FontObject, Other } Type = Free;
    WPen Pen;
    WBrush Brush;
    WFont Font;
};

// The device context state that SaveDC and RestoreDC keep.
struct Dc {
    WPen Pen;
    WBrush Brush;
    WFont Font;
    QColor TextColor = Qt::black;
    QColor BkColor = Qt::white;
    // Prepare treats 1 as transparent and any other value as opaque. Text fills a background only
    // when the value is 2.
    int BkMode = 2; // OPAQUE
    // Text reads bit 0 as "use and advance the current position", bits 1–2 as horizontal alignment
    // and bits 3–4 as vertical alignment.
    int TextAlign = 0;
    // A value of 2 selects winding fill; any other value gives odd-even fill.
    int PolyFill = 1; // ALTERNATE
    // ApplyMapping maps the logical window, from WinOrg over WinExt, onto the target rectangle.
    QPointF WinOrg;
    QSizeF WinExt;
    // This is the current position. MOVETO and LINETO set it, and so does text when TextAlign bit
    // 0 is set.
    QPointF Pos;
};

} // namespace

// The function reads just enough of the info header to find where the pixels start, then puts a
// 14-byte file header in front. For example, a 40-byte header with 8 bits and no used count gives
// 256 * 4 = 1024 palette bytes, so the pixels start at 14 + 40 + 1024 = 1078.
QImage DecodeDib(const char* data, qsizetype size) {
    if (!data || size < 12)
        return {};
    const auto* p = reinterpret_cast<const uchar*>(data);
    const quint32 headerSize = qFromLittleEndian<quint32>(p);
    qsizetype colours = 0;
    // A 12-byte header keeps its bit count at offset 10, and its palette entries take 3 bytes
    // each.
    if (headerSize == 12) {
        const int bits = qFromLittleEndian<quint16>(p + 10);
        colours = bits <= 8 ? (qsizetype(1) << bits) * 3 : 0;
    } else if (headerSize >= 40 && headerSize <= 124 && size >= 40) {
        const int bits = qFromLittleEndian<quint16>(p + 14);
        const quint32 compression = qFromLittleEndian<quint32>(p + 16);
        const quint32 used = qFromLittleEndian<quint32>(p + 32);
        // Larger used-colour counts are refused, which keeps the palette size bounded.
        if (used > 65536)
            return {};
        colours = used ? qsizetype(used) * 4 : (bits <= 8 ? (qsizetype(1) << bits) * 4 : 0);
        if (headerSize == 40 && compression == 3)
            colours += 12; // the three bit-field masks follow a short header
        else if (headerSize == 40 && compression == 6)
            colours += 16;
    } else {
        return {};
    }
    // The offset counts from the start of the built file, so it includes the 14 prepended bytes.
    const qsizetype offBits = 14 + qsizetype(headerSize) + colours;
    // The pixel data may not start past the end of the built file, which is size + 14 bytes long.
    if (offBits > size + 14)
        return {};
    // Put a file header in front so that Qt's bitmap reader takes it.
    QByteArray file(14, '\0');
    file[0] = 'B';
    file[1] = 'M';
    qToLittleEndian<quint32>(quint32(size + 14), file.data() + 2);
    qToLittleEndian<quint32>(quint32(offBits), file.data() + 10);
    file.append(data, size);
    QImage image;
    // If the load fails, the image stays null, and both callers test for that.
    image.loadFromData(file, "BMP");
    return image;
}

// Data shorter than four bytes never counts as placeable.
bool TWmfPlayer::IsPlaceable(const QByteArray& bytes) {
    return bytes.size() >= 4 && qFromLittleEndian<quint32>(bytes.constData()) == PlaceableKey;
}

// The constructor takes the bytes by move and checks only the two headers, throwing
// EInvalidGraphic. The records are only walked by Validate and Play.
TWmfPlayer::TWmfPlayer(QByteArray bytes) : Bytes_(std::move(bytes)) {
    const auto* p = reinterpret_cast<const uchar*>(Bytes_.constData());
    if (Bytes_.size() < PlaceableHeaderSize + MetaHeaderSize || !IsPlaceable(Bytes_))
        throw EInvalidGraphic(QStringLiteral("Metafile is not valid"));
    const int left = qFromLittleEndian<qint16>(p + 6);
    const int top = qFromLittleEndian<qint16>(p + 8);
    const int right = qFromLittleEndian<qint16>(p + 10);
    const int bottom = qFromLittleEndian<qint16>(p + 12);
    // QRect corners are inclusive, so subtracting 1 makes the width right - left. For example,
    // left 0 and right 100 give a width of 100.
    Bounds_ = QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
    Inch_ = qFromLittleEndian<quint16>(p + 14);
    const uchar* header = p + PlaceableHeaderSize;
    const int type = qFromLittleEndian<quint16>(header);
    const int headerWords = qFromLittleEndian<quint16>(header + 2);
    // The header size must be at least the 9 words of MetaHeaderSize.
    if ((type != 1 && type != 2) || headerWords < 9)
        throw EInvalidGraphic(QStringLiteral("Metafile is not valid"));
    // Records start after the header size the file declares. For example, 9 words place the first
    // record at 22 + 18 = 40.
    FirstRecord_ = PlaceableHeaderSize + headerWords * 2;
    // A declared header size of up to 65535 words could point past the data.
    if (FirstRecord_ > Bytes_.size())
        throw EInvalidGraphic(QStringLiteral("Metafile is not valid"));
}

// One playback: the painter, the device-context state and the object table.
struct WmfPlayback {
    // The player must outlive the playback. Its bytes back every Record, and its bitmap cache is
    // filled here.
    const TWmfPlayer& Player;
    QPainter& P;
    QRectF Target;
    // ApplyMapping composes each new mapping onto this transform, so the mappings replace one
    // another instead of piling up.
    QTransform Base; // the painter's transform when playback began
    Dc State;
    // Each entry matches one P.save() call. TWmfPlayer::Play restores once for every entry still
    // here at the end.
    std::vector<Dc> Saved;
    std::vector<WObject> Objects;
    // This records the clip that was in force when playback began, including Play's clip to the
    // target. The path is kept in device coordinates so it survives later changes of mapping.
    bool InitialClip = false;
    QPainterPath InitialClipPath; // device coordinates

    WmfPlayback(const TWmfPlayer& player, QPainter& painter, const QRectF& target)
        : Player(player), P(painter), Target(target), Base(painter.worldTransform()) {
        // The initial window is the header's bounds, so a file without window records still fills
        // the target. A zero side becomes 1 to avoid dividing by zero.
        const QRect b = player.Bounds_;
        State.WinOrg = b.topLeft();
        State.WinExt = QSizeF(b.width() ? b.width() : 1, b.height() ? b.height() : 1);
        // The table starts with 16 free slots, and AddObject grows it beyond that.
        Objects.resize(16);
    }

    // This maps the logical window onto Target. For example, with target (10, 20, 200×100), origin
    // (0, 0) and extent (1000, 500), the point (500, 250) maps to (10 + 500 * 0.2, 20 + 250 * 0.2)
    // = (110, 70). A negative extent mirrors that axis.
    void ApplyMapping() {
        if (State.WinExt.width() == 0 || State.WinExt.height() == 0)
            return;
        QTransform t;
        t.translate(Target.left(), Target.top());
        t.scale(Target.width() / State.WinExt.width(), Target.height() / State.WinExt.height());
        t.translate(-State.WinOrg.x(), -State.WinOrg.y());
        P.setWorldTransform(t * Base);
    }

    // The low four bits pick the dash style, and 5 means no pen. Bits 8–11 pick the cap and bits
    // 12–15 the join. For example, 0x2201 gives a dashed line with a flat cap and a miter join.
    QPen MakePen() const {
        const WPen& w = State.Pen;
        const int style = w.Style & 0x0F;
        if (style == 5) // PS_NULL
            return Qt::NoPen;
        QPen pen(w.Color);
        pen.setWidthF(w.Width);
        pen.setCosmetic(w.Width <= 0);
        switch (style) {
        case 1: pen.setStyle(Qt::DashLine); break;
        case 2: pen.setStyle(Qt::DotLine); break;
        case 3: pen.setStyle(Qt::DashDotLine); break;
        case 4: pen.setStyle(Qt::DashDotDotLine); break;
        default: pen.setStyle(Qt::SolidLine); break;
        }
        switch (w.Style & 0x0F00) {
        case 0x0100: pen.setCapStyle(Qt::SquareCap); break;
        case 0x0200: pen.setCapStyle(Qt::FlatCap); break;
        default: pen.setCapStyle(Qt::RoundCap); break;
        }
        switch (w.Style & 0xF000) {
        case 0x1000: pen.setJoinStyle(Qt::BevelJoin); break;
        case 0x2000: pen.setJoinStyle(Qt::MiterJoin); break;
        default: pen.setJoinStyle(Qt::RoundJoin); break;
        }
        return pen;
    }

    QBrush MakeBrush() const {
        const WBrush& w = State.Brush;
        switch (w.Style) {
        case 0: return QBrush(w.Color);
        case 1: return Qt::NoBrush;
        case 2: {
            static constexpr Qt::BrushStyle hatches[] = {Qt::HorPattern,   Qt::VerPattern,
                                                         Qt::FDiagPattern, Qt::BDiagPattern,
                                                         Qt::CrossPattern, Qt::DiagCrossPattern};
            // Hatch indexes outside 0–5 fall back to a solid fill in the brush colour.
            return QBrush(w.Color, w.Hatch >= 0 && w.Hatch < 6 ? hatches[w.Hatch] : Qt::SolidPattern);
        }
        default:
            if (!w.Pattern.isNull())
                return QBrush(w.Pattern);
            return QBrush(w.Color);
        }
    }

    // This runs before each drawing so the painter follows State. Lines and arcs pass false so
    // they are not filled. The background mode and colour affect the gaps in dashes and hatches.
    void Prepare(bool fill) {
        P.setPen(MakePen());
        P.setBrush(fill ? MakeBrush() : QBrush(Qt::NoBrush));
        P.setBackgroundMode(State.BkMode == 1 ? Qt::TransparentMode : Qt::OpaqueMode);
        P.setBackground(State.BkColor);
    }

    // The lowest free slot is filled first, because later SELECTOBJECT and DELETEOBJECT records
    // name objects by slot index. A new slot is appended only when none is free, up to 65535
    // slots.
    int AddObject(const WObject& object) {
        for (auto& slot : Objects) {
            if (slot.Type == WObject::Free) {
                slot = object;
                return 0;
            }
        }
        if (Objects.size() < 65535)
            Objects.push_back(object);
        return 0;
    }

    // The rectangle is normalized, so corners given in either order still produce a positive size.
    static QRectF RectLTRB(double l, double t, double r, double b) {
        return QRectF(QPointF(std::min(l, r), std::min(t, b)), QPointF(std::max(l, r), std::max(t, b)));
    }

    // Angle (degrees, Qt's sense) at which the radial line towards (x, y)
    // meets the ellipse inscribed in box.
    static double Angle(const QRectF& box, double x, double y) {
        // Dividing by the radii gives the angle of the ellipse's parameter rather than the
        // geometric angle. The y offset is negated because Qt counts angles counterclockwise while
        // y points down. For example, in box (0, 0, 200×100), the point (200, 50) gives 0 and
        // (100, 0) gives 90.
        const double rx = box.width() / 2, ry = box.height() / 2;
        if (rx <= 0 || ry <= 0)
            return 0;
        const QPointF c = box.center();
        return std::atan2(-(y - c.y()) / ry, (x - c.x()) / rx) * 180.0 / std::numbers::pi;
    }

    // Parameter words 7 to 4 hold the box, 3–2 the start point and 1–0 the end point, each with y
    // before x. The span runs counterclockwise in Qt's 1/16-degree units. For example, start 90
    // and end 0 give fmod(-90 + 720, 360) = 270. Equal points give 0, which becomes a full 360.
    void ArcLike(const Record& r, quint16 function) {
        const QRectF box = RectLTRB(r.S(7), r.S(6), r.S(5), r.S(4));
        const double start = Angle(box, r.S(3), r.S(2));
        const double end = Angle(box, r.S(1), r.S(0));
        double span = std::fmod(end - start + 720.0, 360.0);
        if (span <= 0)
            span = 360.0;
        const int a = int(std::lround(start * 16)), s = int(std::lround(span * 16));
        if (function == META_ARC) {
            Prepare(false);
            P.drawArc(box, a, s);
        } else if (function == META_PIE) {
            Prepare(true);
            P.drawPie(box, a, s);
        } else {
            Prepare(true);
            P.drawChord(box, a, s);
        }
    }

    // Each point is x then y, and every word read is bounds-checked.
    QPolygonF Points(const Record& r, int firstWord, int count) const {
        QPolygonF poly;
        poly.reserve(count);
        for (int i = 0; i < count; ++i)
            poly << QPointF(r.S(firstWord + 2 * i), r.S(firstWord + 2 * i + 1));
        return poly;
    }

    // TEXTOUT and EXTTEXTOUT share this. The text is decoded from CP1252, drawn with a 64-pixel
    // font, and scaled down by k to the logical height.
    void Text(QPointF ref, const QByteArray& bytes, const std::vector<double>& dx, int options, QRectF rect) {
        const QString text = scn::FromCp1252(bytes);
        // When bit 0 is set, the reference point passed in is replaced by the current position,
        // which is then advanced after drawing.
        const bool updateCp = State.TextAlign & 1;
        if (updateCp)
            ref = State.Pos;
        // Saving first lets the clip, font, pen and transform changes below be undone together at
        // the end.
        P.save();
        if (options & 2) // ETO_OPAQUE
            P.fillRect(rect, State.BkColor);
        if (options & 4) // ETO_CLIPPED
            P.setClipRect(rect, Qt::IntersectClip);

        // Windows heights: negative = character height, positive = cell height.
        const WFont& f = State.Font;
        // An empty face name falls back to Arial.
        QFont font(f.Face.isEmpty() ? QStringLiteral("Arial") : f.Face);
        double em = std::abs(f.Height);
        if (em == 0)
            em = 12;
        // A positive height is a cell height. It is measured at 1000 pixels and converted to an
        // em. For example, Height 20 with ascent + descent of 1150 gives em ≈ 17.4.
        if (f.Height > 0) {
            QFont probe = font;
            probe.setPixelSize(1000);
            const QFontMetricsF m(probe);
            if (m.height() > 0)
                em = f.Height * 1000.0 / (m.ascent() + m.descent());
        }
        // Draw at one pixel size and scale to the logical height, so that
        // small heights keep their precision and no height, however large,
        // reaches the font engine itself.
        const double k = 64.0 / em;
        font.setPixelSize(64);
        // A weight of 0 is taken as 400, and the result is clamped into the range QFont accepts.
        font.setWeight(QFont::Weight(std::clamp(f.Weight == 0 ? 400 : f.Weight, 1, 1000)));
        font.setItalic(f.Italic);
        font.setUnderline(f.Underline);
        font.setStrikeOut(f.StrikeOut);
        // The requested average width, converted to font units, sets the stretch as a percentage
        // of the font's own average width. For example, Width 8 with k = 4 asks for 32 pixels; an
        // average of 29 gives a stretch of 110.
        if (f.Width > 0) {
            const QFontMetricsF m(font);
            const double avg = m.averageCharWidth();
            if (avg > 0)
                font.setStretch(std::clamp(int(std::lround(f.Width * k * 100 / avg)), 1, 4000));
        }
        const QFontMetricsF m(font);

        // The order matters: translate to the reference point, rotate by the escapement in tenths
        // of a degree, then scale. After that, the offsets below are in 64-pixel font units.
        P.translate(ref);
        if (f.Escapement)
            P.rotate(-f.Escapement / 10.0);
        P.scale(1 / k, 1 / k);

        // dx values are in logical units, so they are multiplied by k. Characters beyond the dx
        // list use the font's own advance.
        double width = 0;
        if (!dx.empty()) {
            for (qsizetype i = 0; i < text.size(); ++i)
                width += i < qsizetype(dx.size()) ? dx[size_t(i)] * k : m.horizontalAdvance(text[i]);
        } else {
            width = m.horizontalAdvance(text);
        }
        double x = 0;
        // Bits 1 and 2 select left, right or centred placement around the reference point.
        switch (State.TextAlign & 6) {
        case 2: x = -width; break; // TA_RIGHT
        case 6: x = -width / 2; break; // TA_CENTER
        default: break;
        }
        double y = 0;
        // Bits 3 and 4 move the baseline so that the reference point lies at the top or bottom
        // instead.
        switch (State.TextAlign & 24) {
        case 0: y = m.ascent(); break; // TA_TOP
        case 8: y = -m.descent(); break; // TA_BOTTOM
        default: break; // TA_BASELINE
        }
        // In opaque mode the cell is filled behind the text, unless the option's rectangle was
        // already filled above.
        if (State.BkMode == 2 && !(options & 2))
            P.fillRect(QRectF(x, y - m.ascent(), width, m.ascent() + m.descent()), State.BkColor);
        P.setFont(font);
        P.setPen(State.TextColor);
        P.setBackgroundMode(Qt::TransparentMode); // the opaque ground is filled above
        // With dx, each character is drawn on its own at the running advance, so the spacing
        // follows the file.
        if (dx.empty()) {
            scn::DrawTextGuarded(P, QPointF(x, y), text);
        } else {
            double cx = x;
            for (qsizetype i = 0; i < text.size(); ++i) {
                scn::DrawTextGuarded(P, QPointF(cx, y), QString(text[i]));
                cx += i < qsizetype(dx.size()) ? dx[size_t(i)] * k : m.horizontalAdvance(text[i]);
            }
        }
        P.restore();
        // The advance is converted back to logical units and moves the position along x only,
        // whatever the escapement.
        if (updateCp)
            State.Pos.rx() += width / k;
    }

    // A bitmap record: DIB at word dibWord, destination and source rectangles.
    void Dib(const Record& r, int dibWord, QRectF dest, QRect source) {
        // Decoded bitmaps are cached by record offset, so each record is decoded once for all
        // plays.
        QImage image = Player.Dibs_.value(r.Offset);
        if (image.isNull()) {
            const qsizetype size = r.BytesFrom(dibWord);
            image = DecodeDib(r.Bytes(dibWord, size), size);
            if (image.isNull())
                return;
            Player.Dibs_.insert(r.Offset, image);
        }
        // Source rows of a bottom-up DIB count from its bottom.
        const char* dib = r.Bytes(dibWord, 12);
        // The header is read again to get the height's sign: the 12-byte header keeps a 16-bit
        // height at offset 6, the others a 32-bit height at offset 8.
        const quint32 headerSize = qFromLittleEndian<quint32>(dib);
        const qint32 h = headerSize == 12 ? qFromLittleEndian<qint16>(dib + 6)
                                          : (r.BytesFrom(dibWord) >= 12 ? qFromLittleEndian<qint32>(dib + 8) : 0);
        // A zero source size means the whole image.
        if (source.width() == 0 || source.height() == 0)
            source = image.rect();
        // A positive height means rows are stored bottom-up, so the source top is counted from the
        // image's bottom. For example, image height 100 with source top 10 and height 20 gives a
        // new top of 70.
        if (h > 0)
            source.moveTop(image.height() - source.top() - source.height());
        // A negative destination width or height mirrors the picture. The source region is copied
        // mirrored, and then the whole copy is drawn.
        const bool flipX = dest.width() < 0, flipY = dest.height() < 0;
        if (flipX || flipY)
            image = image.copy(source).mirrored(flipX, flipY), source = image.rect();
        P.drawImage(dest.normalized(), image, source);
    }

    // The entry clip is mapped from device coordinates back through the current transform, so it
    // covers the same pixels under any mapping.
    void ResetClip() {
        if (InitialClip)
            P.setClipPath(P.worldTransform().inverted().map(InitialClipPath));
        else
            P.setClipping(false);
    }

    // Records are walked from FirstRecord_ until an end record, a record cut off by the data's
    // end, or a Malformed thrown by an accessor. Whatever was already drawn stays.
    void Run() {
        const QByteArray& bytes = Player.Bytes_;
        const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
        const qsizetype size = bytes.size();
        qsizetype offset = Player.FirstRecord_;
        ApplyMapping();
        // This runs after ApplyMapping, and the clip path is turned into device coordinates while
        // that mapping is in force.
        InitialClip = P.hasClipping();
        if (InitialClip)
            InitialClipPath = P.worldTransform().map(P.clipPath());
        try {
            while (offset + 6 <= size) {
                const quint32 words = qFromLittleEndian<quint32>(data + offset);
                // The size is in 16-bit words. Halving the remaining bytes, instead of doubling
                // words, keeps the comparison from overflowing.
                if (words < 3 || qsizetype(words) > (size - offset) / 2)
                    return; // malformed: ends the playback
                const Record r{data + offset, int(words), qFromLittleEndian<quint16>(data + offset + 4),
                               int(offset)};
                if (r.Function == META_EOF)
                    return;
                Play(r);
                offset += qsizetype(words) * 2;
            }
        } catch (const Malformed&) {
        }
    }

    // State records only change State or the mapping. Drawing records call Prepare and draw in
    // logical coordinates.
    void Play(const Record& r) {
        switch (r.Function) {
        case META_SETBKCOLOR: State.BkColor = ColorRef(r.U32(0)); break;
        case META_SETBKMODE: State.BkMode = r.U(0); break;
        case META_SETPOLYFILLMODE: State.PolyFill = r.U(0); break;
        case META_SETTEXTCOLOR: State.TextColor = ColorRef(r.U32(0)); break;
        case META_SETTEXTALIGN: State.TextAlign = r.U(0); break;
        case META_SETWINDOWORG:
            // The format stores y before x in these records.
            State.WinOrg = QPointF(r.S(1), r.S(0));
            ApplyMapping();
            break;
        case META_SETWINDOWEXT:
            // A zero extent would make the mapping degenerate, so it is ignored.
            if (r.S(0) != 0 && r.S(1) != 0) {
                State.WinExt = QSizeF(r.S(1), r.S(0));
                ApplyMapping();
            }
            break;
        case META_OFFSETWINDOWORG:
            State.WinOrg += QPointF(r.S(1), r.S(0));
            ApplyMapping();
            break;
        case META_SCALEWINDOWEXT: {
            // The words run y denominator, y numerator, x denominator, x numerator. For example,
            // an extent of 1000×500 with x 1/2 and y 1/1 becomes 500×500.
            const int yDen = r.S(0), yNum = r.S(1), xDen = r.S(2), xNum = r.S(3);
            if (xDen && yDen && xNum && yNum) {
                State.WinExt = QSizeF(State.WinExt.width() * xNum / xDen, State.WinExt.height() * yNum / yDen);
                ApplyMapping();
            }
            break;
        }
        case META_MOVETO: State.Pos = QPointF(r.S(1), r.S(0)); break;
        case META_LINETO: {
            const QPointF to(r.S(1), r.S(0));
            Prepare(false);
            P.drawLine(State.Pos, to);
            State.Pos = to;
            break;
        }
        case META_RECTANGLE:
            Prepare(true);
            P.drawRect(RectLTRB(r.S(3), r.S(2), r.S(1), r.S(0)));
            break;
        case META_ROUNDRECT:
            Prepare(true);
            P.drawRoundedRect(RectLTRB(r.S(5), r.S(4), r.S(3), r.S(2)), std::abs(r.S(1)) / 2.0,
                              std::abs(r.S(0)) / 2.0);
            break;
        case META_ELLIPSE:
            Prepare(true);
            P.drawEllipse(RectLTRB(r.S(3), r.S(2), r.S(1), r.S(0)));
            break;
        case META_ARC:
        case META_PIE:
        case META_CHORD: ArcLike(r, r.Function); break;
        case META_SETPIXEL:
            // The colour is in words 0–1, followed by y and x. The pixel is one logical unit
            // square.
            P.fillRect(QRectF(r.S(3), r.S(2), 1, 1), ColorRef(r.U32(0)));
            break;
        case META_POLYLINE:
        case META_POLYGON: {
            // Word 0 holds the point count, followed by that many x, y pairs.
            const int count = r.S(0);
            if (count < 0 || count * 2 > r.ParamWords() - 1)
                throw Malformed{};
            const QPolygonF poly = Points(r, 1, count);
            if (r.Function == META_POLYLINE) {
                Prepare(false);
                P.drawPolyline(poly);
            } else {
                Prepare(true);
                P.drawPolygon(poly, State.PolyFill == 2 ? Qt::WindingFill : Qt::OddEvenFill);
            }
            break;
        }
        case META_POLYPOLYGON: {
            // Word 0 holds the polygon count, then one count per polygon, then all the points. For
            // example, two polygons of 3 and 4 points keep their counts in words 1–2, and their
            // points start at words 3 and 9.
            const int polygons = r.U(0);
            QPainterPath path;
            path.setFillRule(State.PolyFill == 2 ? Qt::WindingFill : Qt::OddEvenFill);
            int word = 1 + polygons;
            for (int i = 0; i < polygons; ++i) {
                const int count = r.U(1 + i);
                if (count * 2 > r.ParamWords() - word)
                    throw Malformed{};
                path.addPolygon(Points(r, word, count));
                // Each polygon is closed, so it is filled as a separate subpath under the chosen
                // fill rule.
                path.closeSubpath();
                word += count * 2;
            }
            Prepare(true);
            P.drawPath(path);
            break;
        }
        case META_TEXTOUT: {
            // Word 0 holds the length, then the string padded to a whole number of words, then y
            // and x.
            const int length = r.S(0);
            if (length < 0)
                throw Malformed{};
            const QByteArray text(r.Bytes(1, length), length);
            // For example, a length of 5 fills 3 words, so after = 4, y is word 4 and x is word 5.
            const int after = 1 + (length + 1) / 2;
            Text(QPointF(r.S(after + 1), r.S(after)), text, {}, 0, {});
            break;
        }
        case META_EXTTEXTOUT: {
            // Words 0–3 hold y, x, the length and the options. A rectangle follows only when the
            // opaque or clipped bit is set.
            const QPointF ref(r.S(1), r.S(0));
            const int length = r.S(2);
            const int options = r.U(3);
            if (length < 0)
                throw Malformed{};
            int word = 4;
            QRectF rect;
            if (options & 6) {
                rect = RectLTRB(r.S(4), r.S(5), r.S(6), r.S(7));
                word = 8;
            }
            const QByteArray text(r.Bytes(word, length), length);
            word += (length + 1) / 2;
            std::vector<double> dx;
            // A dx array is used only when enough words remain for one value per byte; otherwise
            // the natural advances apply.
            if (r.ParamWords() - word >= length) {
                dx.reserve(size_t(length));
                for (int i = 0; i < length; ++i)
                    dx.push_back(r.S(word + i));
            }
            Text(ref, text, dx, options, rect);
            break;
        }
        case META_CREATEPENINDIRECT: {
            // Word 0 holds the style and word 1 the width, made positive; word 2 is not read.
            // Words 3–4 hold the colour.
            WObject o;
            o.Type = WObject::PenObject;
            o.Pen.Style = r.U(0);
            o.Pen.Width = std::abs(r.S(1));
            o.Pen.Color = ColorRef(r.U32(3));
            AddObject(o);
            break;
        }
        case META_CREATEBRUSHINDIRECT: {
            // Word 0 holds the style, words 1–2 the colour and word 3 the hatch.
            WObject o;
            o.Type = WObject::BrushObject;
            o.Brush.Style = r.U(0);
            o.Brush.Color = ColorRef(r.U32(1));
            o.Brush.Hatch = r.U(3);
            AddObject(o);
            break;
        }
        case META_DIBCREATEPATTERNBRUSH: {
            WObject o;
            o.Type = WObject::BrushObject;
            // Style 3 sends MakeBrush to its default branch, which uses Pattern. If decoding
            // fails, the fallback is gray.
            o.Brush.Style = 3;
            o.Brush.Color = Qt::gray;
            const qsizetype size = r.BytesFrom(2);
            o.Brush.Pattern = DecodeDib(r.Bytes(2, size), size);
            AddObject(o);
            break;
        }
        case META_CREATEFONTINDIRECT: {
            WObject o;
            o.Type = WObject::FontObject;
            // Words 0, 1, 2 and 4 hold the height, width, escapement and weight; word 3 is
            // skipped. The three style bytes start at word 5. The face starts at word 9, takes up
            // to 32 bytes, and ends at the first zero byte.
            o.Font.Height = r.S(0);
            o.Font.Width = r.S(1);
            o.Font.Escapement = r.S(2);
            o.Font.Weight = r.S(4);
            const char* flags = r.Bytes(5, 3);
            o.Font.Italic = flags[0];
            o.Font.Underline = flags[1];
            o.Font.StrikeOut = flags[2];
            const qsizetype faceBytes = std::min<qsizetype>(32, r.BytesFrom(9));
            const char* face = r.Bytes(9, faceBytes);
            o.Font.Face = scn::FromCp1252(face, qsizetype(qstrnlen(face, uint(faceBytes))));
            AddObject(o);
            break;
        }
        case META_CREATEPALETTE:
        case META_CREATEPATTERNBRUSH:
        case META_CREATEREGION: {
            // Occupy a slot so that later object indexes stay right.
            WObject o;
            // A pattern brush from this record becomes a solid gray brush when selected, because
            // its style stays 0.
            o.Type = r.Function == META_CREATEPATTERNBRUSH ? WObject::BrushObject : WObject::Other;
            o.Brush.Color = Qt::gray;
            AddObject(o);
            break;
        }
        case META_SELECTOBJECT: {
            // An index past the table is ignored, and Free or Other slots change nothing.
            const int i = r.U(0);
            if (i >= int(Objects.size()))
                break;
            const WObject& o = Objects[size_t(i)];
            if (o.Type == WObject::PenObject)
                State.Pen = o.Pen;
            else if (o.Type == WObject::BrushObject)
                State.Brush = o.Brush;
            else if (o.Type == WObject::FontObject)
                State.Font = o.Font;
            break;
        }
        case META_DELETEOBJECT: {
            // The freed slot is taken by the next created object.
            const int i = r.U(0);
            if (i < int(Objects.size()))
                Objects[size_t(i)] = WObject{};
            break;
        }
        case META_SAVEDC:
            // At most 1024 saves are kept. Each one pushes State and the painter's state together,
            // so the two stacks stay the same depth.
            if (Saved.size() < 1024) {
                Saved.push_back(State);
                P.save();
            }
            break;
        case META_RESTOREDC: {
            // A negative n restores that many levels. A positive n restores down to level n,
            // leaving n - 1 saves. For example, with 3 saved, n = -1 restores 1 and n = 2 restores
            // 2. Counts out of range are ignored.
            const int n = r.S(0);
            const int count = n < 0 ? -n : int(Saved.size()) - n + 1;
            if (count < 1 || count > int(Saved.size()))
                break;
            for (int i = 0; i < count; ++i) {
                State = Saved.back();
                Saved.pop_back();
                P.restore();
            }
            break;
        }
        case META_INTERSECTCLIPRECT:
            // The rectangle is in logical coordinates and narrows the current clip.
            P.setClipRect(RectLTRB(r.S(3), r.S(2), r.S(1), r.S(0)), Qt::IntersectClip);
            break;
        case META_EXCLUDECLIPRECT: {
            // Without a clip, the starting area is the whole device, mapped into logical
            // coordinates before the rectangle is cut out of it.
            QPainterPath clip;
            if (P.hasClipping()) {
                clip = P.clipPath();
            } else {
                const QRectF device(0, 0, P.device()->width(), P.device()->height());
                clip.addRect(P.worldTransform().inverted().mapRect(device));
            }
            QPainterPath cut;
            cut.addRect(RectLTRB(r.S(3), r.S(2), r.S(1), r.S(0)));
            P.setClipPath(clip.subtracted(cut));
            break;
        }
        // Whatever region is named, the clip goes back to the one in force when playback began.
        case META_SELECTCLIPREGION: ResetClip(); break;
        case META_PATBLT: {
            // Words 0–1 hold the operation, then height, width, y and x. Operations other than the
            // two named values fill with the current brush.
            const quint32 rop = r.U32(0);
            const QRectF rect(r.S(5), r.S(4), r.S(3), r.S(2));
            if (rop == 0x00000042)
                P.fillRect(rect.normalized(), Qt::black);
            else if (rop == 0x00FF0062)
                P.fillRect(rect.normalized(), Qt::white);
            else
                P.fillRect(rect.normalized(), MakeBrush());
            break;
        }
        case META_STRETCHDIB:
            // Words 0–2 are not read. Words 3–6 hold the source height, width, y and x, and words
            // 7–10 hold the destination's. The DIB starts at word 11.
            Dib(r, 11, QRectF(r.S(10), r.S(9), r.S(8), r.S(7)), QRect(r.S(6), r.S(5), r.S(4), r.S(3)));
            break;
        case META_DIBSTRETCHBLT:
            // A record as long as the function's high byte plus the three header words holds no
            // bitmap. For example, 0x0B41 >> 8 = 11 gives 14 words.
            if (r.Words == (META_DIBSTRETCHBLT >> 8) + 3)
                break; // no bitmap: a pattern operation we do not draw
            Dib(r, 10, QRectF(r.S(9), r.S(8), r.S(7), r.S(6)), QRect(r.S(5), r.S(4), r.S(3), r.S(2)));
            break;
        case META_DIBBITBLT:
            if (r.Words == (META_DIBBITBLT >> 8) + 3)
                break;
            // The source size is taken from the same words as the destination size.
            Dib(r, 8, QRectF(r.S(7), r.S(6), r.S(5), r.S(4)), QRect(r.S(3), r.S(2), r.S(5), r.S(4)));
            break;
        default: break; // records that drawings do not need are skipped
        }
    }
};

// An empty target draws nothing. After playback, one restore is made for each SAVEDC that was not
// matched, then one for this call's own save, so the painter ends as it was given.
void TWmfPlayer::Play(QPainter& painter, const QRectF& target) const {
    if (target.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    // The picture stays inside its rectangle.
    painter.setClipRect(target, Qt::IntersectClip);
    WmfPlayback playback(*this, painter, target);
    playback.Run();
    for (size_t i = 0; i < playback.Saved.size(); ++i)
        painter.restore();
    painter.restore();
}

// This walks the records as Run does but draws nothing. It throws on any record under 3 words or
// running past the data, and it returns at the end record.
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
