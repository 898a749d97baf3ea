/*
 * Builds the four sample pictures, each returned with its pixel size and the points its labels
 * name. The flower and the water cycle are painted with QPainter on an RGB32 image, which Encode
 * turns into BMP or JPEG bytes. The bicycle and the heart go through TEmfWriter and TWmfWriter,
 * where each Pen or Brush call comes before the shapes it styles and Finish yields the bytes.
 * Curved outlines for the metafiles are built as QPainterPaths and flattened into integer points
 * by PolygonOf and PolylineOf, because the writers only take point lists, rectangles and ellipses.
 */
#include "Pictures.h"

#include "MetafileWriter.h"

#include <QBuffer>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>
#include <cmath>
#include <stdexcept>

namespace {

// Writes the image through QImageWriter into an in-memory buffer, so the caller gets either the
// complete encoded bytes or an exception that carries the writer's own error text.
QByteArray Encode(const QImage& image, const char* format, int quality = -1) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    // A negative quality leaves the format's default in place; only the JPEG picture passes one,
    // 88.
    if (quality >= 0)
        writer.setQuality(quality);
    if (!writer.write(image))
        throw std::runtime_error("cannot encode a sample picture: " + writer.errorString().toStdString());
    return bytes;
}

// A closed path as the points of a polygon, curves flattened.
QList<QPoint> PolygonOf(const QPainterPath& path) {
    // toPoint rounds each coordinate to the nearest integer, so (152.6, 80.4) becomes (153, 80).
    QList<QPoint> points;
    for (const QPointF& p : path.toFillPolygon())
        points << p.toPoint();
    // The flattened polygon can end on its starting point, and that repeat is dropped because a
    // polygon closes itself; the size check keeps a single-point result intact.
    if (points.size() > 1 && points.front() == points.back())
        points.removeLast();
    return points;
}

// An open path (its first subpath) as the points of a polyline.
QList<QPoint> PolylineOf(const QPainterPath& path) {
    // Only the first subpath is used, and an empty path gives an empty list; the pulmonary artery
    // and aorta paths each have a single subpath.
    QList<QPoint> points;
    const auto subpaths = path.toSubpathPolygons();
    if (!subpaths.isEmpty())
        for (const QPointF& p : subpaths.front())
            points << p.toPoint();
    return points;
}

// Centres a box of 2rx by 2ry on the point: centre (124, 230) with both radii 80 gives QRect(44,
// 150, 160, 160).
QRect Around(QPoint centre, int rx, int ry) {
    return QRect(centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry);
}

// --- parts of a flower ------------------------------------------------------

QPainterPath Leaf(QPointF base, double length, double width, double angle) {
    // The leaf lies along +x from the origin, made of two cubics that bulge to -width and +width
    // and meet at (length, 0). It is then rotated by angle degrees and moved to base. With length
    // 110 and angle 200, the tip (110, 0) becomes about (-103.4, -37.6), so from base (196, 320)
    // it ends near (92.6, 282.4).
    QPainterPath p;
    p.moveTo(0, 0);
    p.cubicTo(length * 0.3, -width, length * 0.7, -width, length, 0);
    p.cubicTo(length * 0.7, width, length * 0.3, width, 0, 0);
    return QTransform().translate(base.x(), base.y()).rotate(angle).map(p);
}

} // namespace

// Shapes painted later cover earlier ones, so the back petal precedes the side petals and the
// sepals come last, over the petal bases.
TSamplePicture FlowerBitmap() {
    const int w = 400, h = 420;
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(QColor(0xF4, 0xF9, 0xFF));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor outline(0x2A, 0x2A, 0x2A);

    // Soil and roots.
    p.fillRect(QRect(0, 360, w, h - 360), QColor(0x9B, 0x6B, 0x3F));
    p.setPen(QPen(QColor(0xE8, 0xD7, 0xB0), 3, Qt::SolidLine, Qt::RoundCap));
    // Each pair is a root tip's offset from (200, 362). For (-60, 50) the root ends at (140, 412),
    // with control points (180, 380) and (152, 397).
    for (const auto& [dx, dy] : {std::pair{-60, 50}, std::pair{-25, 55}, std::pair{20, 58}, std::pair{65, 45}}) {
        QPainterPath root;
        root.moveTo(200, 362);
        root.cubicTo(200 + dx / 3.0, 380, 200 + dx * 0.8, 372 + dy / 2.0, 200 + dx, 362 + dy);
        p.drawPath(root);
    }

    // Stem and leaves.
    p.setPen(QPen(outline, 2));
    p.setBrush(QColor(0x3C, 0x9A, 0x3C));
    // The stem runs from y 245 to 362, so it reaches past the top of the soil at 360.
    p.drawRect(QRectF(194, 245, 12, 117));
    p.setBrush(QColor(0x57, 0xB5, 0x4A));
    p.drawPath(Leaf(QPointF(196, 320), 110, 28, 200));
    p.drawPath(Leaf(QPointF(204, 345), 100, 26, -25));

    // Back petal, then the two side petals.
    p.setBrush(QColor(0xF7, 0xB6, 0xD2));
    QPainterPath back;
    back.moveTo(172, 242);
    back.cubicTo(140, 150, 165, 60, 200, 45);
    back.cubicTo(235, 60, 260, 150, 228, 242);
    back.closeSubpath();
    p.drawPath(back);
    p.setBrush(QColor(0xE8, 0x5A, 0x9A));
    QPainterPath left;
    left.moveTo(188, 248);
    left.cubicTo(100, 245, 45, 160, 70, 80);
    left.cubicTo(120, 110, 165, 165, 188, 248);
    p.drawPath(left);
    // QTransform(-1, 0, 0, 1, 400, 0) maps x to 400 - x, a mirror about the centre line x = 200,
    // so the right petal is the left one reflected.
    p.drawPath(QTransform(-1, 0, 0, 1, 400, 0).map(left));

    // Stamens: filaments with their anthers.
    p.setPen(QPen(QColor(0xC9, 0xA2, 0x27), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(190, 238), QPointF(160, 142));
    p.drawLine(QPointF(210, 238), QPointF(240, 142));
    p.setPen(QPen(outline, 1.5));
    p.setBrush(QColor(0xF0, 0x8A, 0x1C));
    // save and restore around each translate and rotate tilt the anther about its own centre
    // without affecting later drawing.
    p.save();
    p.translate(158, 134);
    p.rotate(-20);
    p.drawEllipse(QPointF(0, 0), 11, 7);
    p.restore();
    p.save();
    p.translate(242, 134);
    p.rotate(20);
    p.drawEllipse(QPointF(0, 0), 11, 7);
    p.restore();

    // Pistil: ovary, style and stigma.
    p.setPen(QPen(outline, 2));
    p.setBrush(QColor(0xB7, 0xDB, 0x7A));
    // The style is drawn before the ovary: its rectangle spans y 120 to 210, and the ovary ellipse
    // (y 206 to 246) covers its lower end.
    p.drawRect(QRectF(196, 120, 8, 90));
    p.drawEllipse(QPointF(200, 226), 22, 20);
    p.setBrush(QColor(0x8C, 0xB8, 0x3A));
    p.drawEllipse(QPointF(200, 114), 16, 9);

    // Sepals and the receptacle below the flower.
    p.setBrush(QColor(0x2F, 0x80, 0x2F));
    QPainterPath sepal;
    sepal.moveTo(200, 252);
    sepal.cubicTo(180, 238, 150, 232, 132, 236);
    sepal.cubicTo(150, 250, 175, 258, 200, 258);
    p.drawPath(sepal);
    p.drawPath(QTransform(-1, 0, 0, 1, 400, 0).map(sepal));
    p.drawEllipse(QPointF(200, 252), 22, 9);
    p.end();

    TSamplePicture pic;
    // A 256-colour bitmap keeps the file small.
    pic.Bytes = Encode(image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither), "bmp");
    pic.Width = w;
    pic.Height = h;
    pic.Labels = {
        {"Petal", {92, 118}, true, 95},
        {"Style", {200, 170}, true, 165},
        {"Ovary", {196, 228}, true, 215},
        {"Sepal", {150, 239}, true, 262},
        {"Leaf", {140, 300}, true, 320},
        {"Stigma", {205, 112}, false, 70},
        {"Anther", {244, 132}, false, 125},
        {"Filament", {226, 192}, false, 185},
        {"Stem", {203, 300}, false, 300},
        {"Root", {249, 395}, false, 395},
    };
    return pic;
}

// The image is never filled first because the sky gradient paints the whole rectangle.
TSamplePicture WaterCycleJpeg() {
    const int w = 480, h = 360;
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, QColor(0x8E, 0xC9, 0xF0));
    sky.setColorAt(1, QColor(0xDD, 0xF0, 0xFB));
    p.fillRect(image.rect(), sky);

    // Sun.
    QRadialGradient sunGlow(QPointF(62, 62), 52);
    sunGlow.setColorAt(0, QColor(0xFF, 0xE0, 0x40));
    sunGlow.setColorAt(0.7, QColor(0xFF, 0xC8, 0x20));
    sunGlow.setColorAt(1, QColor(0xFF, 0xC8, 0x20, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sunGlow);
    p.drawEllipse(QPointF(62, 62), 52, 52);

    // Mountain with snow, hills and the river running down to the sea.
    p.setPen(QPen(QColor(0x3D, 0x5A, 0x2E), 2));
    p.setBrush(QColor(0x6F, 0x9E, 0x4C));
    QPainterPath land;
    land.moveTo(200, h);
    land.cubicTo(240, 300, 270, 260, 300, 240);
    land.lineTo(380, 130);
    land.lineTo(430, 190);
    land.lineTo(w, 170);
    land.lineTo(w, h);
    land.closeSubpath();
    p.drawPath(land);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The snow cap starts at the land path's peak, (380, 130).
    p.drawPolygon(QPolygonF({QPointF(380, 130), QPointF(400, 153), QPointF(388, 150), QPointF(376, 160),
                             QPointF(362, 155)}));
    p.setPen(QPen(QColor(0x2F, 0x7F, 0xD0), 6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath river;
    river.moveTo(395, 180);
    river.cubicTo(360, 230, 330, 250, 320, 280);
    river.cubicTo(300, 320, 250, 320, 215, 335);
    p.drawPath(river);

    // Sea with waves.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1E, 0x6F, 0xB8));
    QPainterPath sea;
    sea.moveTo(0, 290);
    // Eight quadratic humps, each 30 pixels wide, run from x 0 to 240 with their control points 8
    // pixels above the waterline.
    for (int x = 0; x < 240; x += 30)
        sea.quadTo(x + 15, 282, x + 30, 290);
    sea.lineTo(260, h);
    sea.lineTo(0, h);
    sea.closeSubpath();
    p.drawPath(sea);
    p.setPen(QPen(QColor(0xB8, 0xDD, 0xF5), 2));
    // Angles are in sixteenths of a degree, so a span of 180 * 16 draws the upper half of each 24
    // by 10 ellipse: four crests per row, in two rows.
    for (int y : {308, 330})
        for (int x = 20; x < 200; x += 50)
            p.drawArc(QRectF(x, y, 24, 10), 0, 180 * 16);

    // Rising vapour: wavy arrows over the sea.
    p.setPen(QPen(QColor(0xF5, 0xF5, 0xF5), 3, Qt::DashLine, Qt::RoundCap));
    // The pen alternates between dashed for each wavy shaft and solid for its two arrowhead
    // strokes, then goes back to dashed, because the next shaft relies on it.
    for (int x : {60, 110, 160}) {
        QPainterPath vapour;
        vapour.moveTo(x, 275);
        vapour.cubicTo(x - 12, 245, x + 12, 215, x, 185);
        p.drawPath(vapour);
        p.setPen(QPen(QColor(0xF5, 0xF5, 0xF5), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x, 185), QPointF(x - 7, 195));
        p.drawLine(QPointF(x, 185), QPointF(x + 7, 195));
        p.setPen(QPen(QColor(0xF5, 0xF5, 0xF5), 3, Qt::DashLine, Qt::RoundCap));
    }

    // Clouds: a light one forming over the sea, a dark one raining on the hills.
    auto cloud = [&](QPointF at, QColor colour) {
        p.setPen(QPen(colour.darker(125), 1.5));
        p.setBrush(colour);
        p.drawEllipse(at + QPointF(-35, 5), 28, 20);
        p.drawEllipse(at + QPointF(35, 5), 28, 20);
        p.drawEllipse(at + QPointF(-5, -12), 34, 26);
        p.setPen(Qt::NoPen);
        p.drawRect(QRectF(at + QPointF(-35, 0), QSizeF(70, 25)));
    };
    cloud(QPointF(200, 80), QColor(0xFA, 0xFA, 0xFA));
    cloud(QPointF(340, 70), QColor(0x9A, 0xA6, 0xB4));
    // An arrow from the light cloud toward the dark one, with its head at (285, 55).
    p.setPen(QPen(QColor(0xF5, 0xF5, 0xF5), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(245, 60), QPointF(285, 55));
    p.drawLine(QPointF(285, 55), QPointF(277, 49));
    p.drawLine(QPointF(285, 55), QPointF(278, 62));

    // Rain.
    p.setPen(QPen(QColor(0x2F, 0x7F, 0xD0), 2, Qt::SolidLine, Qt::RoundCap));
    // Twelve drops in two rows of six: x = 312 + 12(i % 6) + 6(i / 6) and y = 110 + 22(i / 6) +
    // 8(i % 2). For example, i = 7 gives (330, 140).
    for (int i = 0; i < 12; ++i) {
        const double x = 312 + (i % 6) * 12 + (i / 6) * 6;
        const double y = 110 + (i / 6) * 22 + (i % 2) * 8;
        p.drawLine(QPointF(x, y), QPointF(x - 4, y + 12));
    }
    p.end();

    TSamplePicture pic;
    pic.Bytes = Encode(image, "jpg", 88);
    pic.Width = w;
    pic.Height = h;
    pic.Labels = {
        {"Sun", {62, 62}, true, 50},
        {"Evaporation", {110, 230}, true, 200},
        {"Collection", {90, 320}, true, 320},
        {"Condensation", {200, 75}, false, 30},
        {"Precipitation", {336, 130}, false, 120},
        {"Run-off", {322, 276}, false, 270},
    };
    return pic;
}

// Wheels and chain are drawn first, so the frame tubes, pen 9 wide, lie over them.
TSamplePicture BicycleEmf() {
    const int w = 528, h = 336;
    TEmfWriter m(QSize(w, h));
    const QColor tyre(0x22, 0x22, 0x22), metal(0x8A, 0x8F, 0x96), frame(0xC6, 0x28, 0x28);
    const QPoint rear(124, 230), front(404, 230), crank(258, 234);
    const QPoint seatTop(232, 112), headTop(380, 106), headBottom(388, 142);

    // Wheels: spokes, hub and tyre.
    for (const QPoint& c : {rear, front}) {
        m.Pen(metal, 1);
        for (int i = 0; i < 16; ++i) {
            // Sixteen spokes at steps of π/8 reach radius 74, rounded to whole pixels. At i = 2
            // (45°) from the rear hub, the end is (124 + 52, 230 + 52).
            const double a = i * M_PI / 8;
            m.Polyline({c, c + QPoint(int(std::lround(74 * std::cos(a))), int(std::lround(74 * std::sin(a))))});
        }
        m.Pen(tyre, 10);
        m.NoBrush();
        // NoBrush keeps the spokes visible inside the tyre and the rim; the hub brush is set only
        // afterwards, so only the hub is filled.
        m.Ellipse(Around(c, 80, 80));
        m.Pen(metal, 3);
        m.Ellipse(Around(c, 73, 73));
        m.Pen(tyre, 1);
        m.Brush(metal);
        m.Ellipse(Around(c, 7, 7));
    }

    // Chain round the chainring and the rear sprocket.
    m.Pen(QColor(0x55, 0x55, 0x55), 3);
    // The straight runs join the top and bottom of the chainring (radius 22) to the top and bottom
    // of the sprocket (radius 10).
    m.Polyline({crank + QPoint(0, -22), rear + QPoint(0, -10)});
    m.Polyline({crank + QPoint(0, 22), rear + QPoint(0, 10)});
    m.Pen(tyre, 2);
    m.Brush(metal);
    m.Ellipse(Around(crank, 22, 22));
    m.Ellipse(Around(rear, 10, 10));

    // Frame: seat tube, top tube, down tube, stays and fork.
    m.Pen(frame, 9);
    // One polyline draws the seat tube and then the top tube.
    m.Polyline({crank, seatTop, headTop});
    m.Polyline({crank, headBottom});
    m.Polyline({crank, rear, seatTop});
    m.Polyline({headTop, headBottom});
    m.Pen(frame, 7);
    m.Polyline({headBottom, front});

    // Seat post and saddle; stem and handlebars.
    m.Pen(metal, 6);
    m.Polyline({seatTop, QPoint(228, 96)});
    m.Polyline({headTop, QPoint(376, 82), QPoint(402, 76)});
    m.Pen(tyre, 2);
    m.Brush(QColor(0x33, 0x33, 0x33));
    m.Polygon({QPoint(196, 88), QPoint(250, 86), QPoint(262, 92), QPoint(236, 100), QPoint(200, 98)});
    m.Pen(tyre, 10);
    m.Polyline({QPoint(402, 76), QPoint(414, 92), QPoint(406, 104)});

    // Crank and pedal.
    m.Pen(metal, 7);
    m.Polyline({crank, QPoint(282, 274)});
    m.Pen(tyre, 2);
    m.Brush(QColor(0x44, 0x44, 0x44));
    // The pedal spans x 268 to 298 and y 270 to 279, around the crank arm's end at (282, 274).
    m.Rectangle(QRect(268, 270, 30, 9));

    TSamplePicture pic;
    // Finish is called only after all drawing.
    pic.Bytes = m.Finish();
    pic.Width = w;
    pic.Height = h;
    pic.Labels = {
        {"Saddle", {214, 90}, true, 60},
        {"Chain", {190, 214}, true, 170},
        {"Spokes", {96, 262}, true, 300},
        {"Handlebars", {410, 90}, false, 50},
        {"Frame", {306, 110}, false, 135},
        {"Pedal", {290, 276}, false, 300},
        {"Tyre", {479, 250}, false, 230},
    };
    return pic;
}

// Drawn back to front: the vessels, then the muscle over them, then the chambers, and the septum
// last.
TSamplePicture HeartWmf() {
    const int w = 432, h = 432;
    TWmfWriter m(QSize(w, h));
    const QColor outline(0x40, 0x10, 0x10), oxygenated(0xD2, 0x32, 0x2D), deoxygenated(0x3C, 0x6E, 0xC8);
    const QColor muscle(0xE9, 0x8F, 0x86);

    // The veins and arteries behind the heart.
    m.Pen(outline, 2);
    m.Brush(deoxygenated);
    m.Rectangle(QRect(118, 30, 42, 130));  // superior vena cava
    m.Rectangle(QRect(120, 250, 40, 140)); // inferior vena cava
    m.NoBrush();
    QPainterPath pulmonary;
    pulmonary.moveTo(215, 215);
    pulmonary.cubicTo(212, 150, 240, 120, 300, 122);
    pulmonary.lineTo(356, 128);
    m.Pen(deoxygenated, 24);
    // The vessels are thick strokes (pen 24 or 26) along flattened curves, with no brush.
    m.Polyline(PolylineOf(pulmonary));
    QPainterPath aorta;
    aorta.moveTo(258, 190);
    aorta.cubicTo(250, 100, 262, 50, 300, 46);
    aorta.cubicTo(340, 42, 366, 60, 372, 110);
    aorta.lineTo(376, 170);
    m.Pen(oxygenated, 26);
    m.Polyline(PolylineOf(aorta));
    m.Pen(oxygenated, 12);
    m.Polyline({QPoint(278, 60), QPoint(270, 20)});
    m.Polyline({QPoint(308, 48), QPoint(310, 14)});

    // The heart muscle.
    QPainterPath heart;
    heart.moveTo(120, 140);
    heart.cubicTo(70, 200, 90, 310, 236, 400);
    heart.cubicTo(336, 330, 372, 230, 336, 150);
    heart.cubicTo(300, 104, 160, 100, 120, 140);
    m.Pen(outline, 3);
    m.Brush(muscle);
    // The outline's three cubics return to (120, 140), so PolygonOf drops the repeated end point.
    m.Polygon(PolygonOf(heart));

    // Chambers: the right side (on the viewer's left) carries blue blood.
    m.Pen(outline, 2);
    m.Brush(deoxygenated);
    m.Ellipse(Around(QPoint(158, 180), 46, 38));
    QPainterPath rightVentricle;
    rightVentricle.moveTo(136, 238);
    rightVentricle.lineTo(214, 232);
    rightVentricle.lineTo(224, 360);
    rightVentricle.cubicTo(170, 330, 128, 290, 136, 238);
    m.Polygon(PolygonOf(rightVentricle));
    m.Brush(oxygenated);
    m.Ellipse(Around(QPoint(296, 178), 40, 34));
    QPainterPath leftVentricle;
    leftVentricle.moveTo(244, 232);
    leftVentricle.lineTo(330, 232);
    leftVentricle.cubicTo(336, 290, 300, 340, 244, 372);
    // closeSubpath adds the edge back to (244, 232).
    leftVentricle.closeSubpath();
    m.Polygon(PolygonOf(leftVentricle));

    // The septum between the two sides.
    m.Pen(outline, 1);
    m.Brush(QColor(0xC4, 0x5E, 0x55));
    m.Polygon({QPoint(218, 214), QPoint(242, 214), QPoint(246, 380), QPoint(228, 380)});

    TSamplePicture pic;
    pic.Bytes = m.Finish();
    pic.Width = w;
    pic.Height = h;
    pic.Labels = {
        {"Vena cava", {140, 60}, true, 50},
        {"Right atrium", {158, 182}, true, 170},
        {"Right ventricle", {176, 290}, true, 290},
        {"Septum", {236, 330}, true, 390},
        {"Aorta", {300, 46}, false, 30},
        {"Pulmonary artery", {330, 125}, false, 110},
        {"Left atrium", {300, 180}, false, 200},
        {"Left ventricle", {292, 290}, false, 300},
    };
    return pic;
}
