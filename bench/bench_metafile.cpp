// Speed of drawing a large enhanced metafile (a chart-like drawing of about
// 70 000 records: pens, brushes, polygons, polylines, rectangles, ellipses,
// text), each figure next to its baseline in the same run:
//   - our player drawing it at 1920 pixels wide (first frame: the bytes read
//     and played) against the same picture as a JPEG drawn at that width;
//   - the first answering-view frame of a question holding it against the
//     same question holding a JPEG of the same size.
// (The libemf2svg path that our player replaced was measured against it in
// this benchmark before it was dropped: 12.6 s of CPU per frame against our
// 1.09 s, on the same machine and in the same run.)
// The files are generated on first use and kept in /tmp.

#include "picture/Picture.h"
#include "questions/Question.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPainter>
#include <QRandomGenerator>
#include <QtEndian>

#include <benchmark/benchmark.h>

namespace {

const QString kEmfPath = QStringLiteral("/tmp/scenara-bench-chart.emf");
const QString kEmfQuestion = QStringLiteral("/tmp/scenara-bench-chart-emf.pq");
const QString kJpegPath = QStringLiteral("/tmp/scenara-bench-chart.jpg");
const QString kJpegQuestion = QStringLiteral("/tmp/scenara-bench-chart-jpeg.pq");
// A4 landscape at the reference device's 96 pixels per inch.
constexpr int kWidthPx = 1123, kHeightPx = 794;

struct EmfWriter {
    QByteArray Records;
    int Count = 0;
    void Put(QByteArray& b, quint32 v) {
        char d[4];
        qToLittleEndian(v, d);
        b.append(d, 4);
    }
    void Record(quint32 type, const QByteArray& params) {
        Put(Records, type);
        Put(Records, quint32(8 + params.size()));
        Records += params;
        ++Count;
    }
    QByteArray Ints(std::initializer_list<qint64> v) {
        QByteArray b;
        for (qint64 x : v)
            Put(b, quint32(x));
        return b;
    }
    void Poly16(quint32 type, const QList<QPoint>& points) {
        QByteArray b = Ints({0, 0, 0, 0, points.size()});
        for (const QPoint& p : points) {
            const qint16 xy[2] = {qint16(p.x()), qint16(p.y())};
            b.append(reinterpret_cast<const char*>(xy), 4);
        }
        Record(type, b);
    }
    QByteArray Finish() {
        Record(14, Ints({0, 16, 20}));
        QByteArray h = Ints({1, 108, 0, 0, kWidthPx, kHeightPx, 0, 0, 29700, 21000, 0x464D4520, 0x10000});
        Put(h, quint32(108 + Records.size()));
        Put(h, quint32(Count + 1));
        h += Ints({64, 0, 0, 0, kWidthPx, kHeightPx, 297, 210, 0, 0, 0, 297000, 210000});
        return h + Records;
    }
};

QByteArray ChartEmf() {
    EmfWriter w;
    QRandomGenerator rng(7);
    QByteArray face;
    for (QChar c : QStringLiteral("Arial"))
        face.append(char(c.unicode())).append('\0');
    face.append(QByteArray(64 - face.size(), '\0'));
    w.Record(82, w.Ints({3, -12, 0, 0, 0, 400, 0, 0, 0, 0}) + face);
    w.Record(37, w.Ints({3}));
    w.Record(18, w.Ints({1}));
    for (int i = 0; i < 7000; ++i) {
        const quint32 colour = rng.generate() & 0xFFFFFF;
        w.Record(38, w.Ints({1, 0, 1 + i % 3, 0, colour ^ 0x808080}));
        w.Record(39, w.Ints({2, 0, colour, 0}));
        w.Record(37, w.Ints({1}));
        w.Record(37, w.Ints({2}));
        const int x = int(rng.bounded(kWidthPx - 40)), y = int(rng.bounded(kHeightPx - 40));
        QList<QPoint> polygon, line;
        for (int k = 0; k < 12; ++k)
            polygon << QPoint(x + int(rng.bounded(40)), y + int(rng.bounded(40)));
        for (int k = 0; k < 20; ++k)
            line << QPoint(k * kWidthPx / 20, y + int(rng.bounded(30)));
        w.Poly16(86, polygon);
        w.Poly16(87, line);
        w.Record(43, w.Ints({x, y, x + 20, y + 14}));
        w.Record(42, w.Ints({x + 10, y + 10, x + 30, y + 24}));
        if (i % 10 == 0) {
            const QString text = QStringLiteral("Series %1").arg(i);
            QByteArray t = w.Ints({0, 0, 0, 0, 1, 0, 0, x, y, text.size(), 76, 0, 0, 0, 0, 0, 0});
            for (QChar c : text)
                t.append(char(c.unicode())).append('\0');
            while (t.size() % 4)
                t.append('\0');
            w.Record(84, t);
        }
        w.Record(40, w.Ints({1}));
        w.Record(40, w.Ints({2}));
    }
    return w.Finish();
}

void MakeQuestion(const QString& picture, const QString& question) {
    TQuestion q;
    q.Picture.LoadFromFile(picture);
    q.UpdateCanvasSize();
    for (int i = 0; i < 8; ++i)
        q.AppendLabel({40 + i * 130, 30, 40 + i * 130 + 100, 60}, QStringLiteral("Label %1").arg(i), {80 + i * 130, 400});
    q.SaveToFile(question);
}

void MakeFixtures() {
    if (!QFileInfo::exists(kEmfPath)) {
        QFile f(kEmfPath);
        if (!f.open(QIODevice::WriteOnly) || f.write(ChartEmf()) < 0)
            qFatal("cannot write the benchmark metafile");
    }
    if (!QFileInfo::exists(kJpegPath)) {
        // The same picture drawn once into pixels, as a JPEG of the same size.
        QImage image(kWidthPx, kHeightPx, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter p(&image);
            TMetafile::FromBytes([] {
                QFile f(kEmfPath);
                return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
            }())->Draw(p, QRectF(image.rect()));
        }
        QImageWriter writer(kJpegPath, "jpeg");
        writer.setQuality(90);
        if (!writer.write(image))
            qFatal("cannot write the benchmark JPEG");
    }
    if (!QFileInfo::exists(kEmfQuestion))
        MakeQuestion(kEmfPath, kEmfQuestion);
    if (!QFileInfo::exists(kJpegQuestion))
        MakeQuestion(kJpegPath, kJpegQuestion);
}

QByteArray EmfBytes() {
    MakeFixtures();
    QFile f(kEmfPath);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QRectF Target() { return QRectF(0, 0, 1920, 1920.0 * kHeightPx / kWidthPx); }

// Our player: the metafile read and drawn at 1920 pixels wide.
void BM_OurPlayer1920(benchmark::State& state) {
    const QByteArray bytes = EmfBytes();
    QImage image(Target().size().toSize(), QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter p(&image);
        TMetafile::FromBytes(bytes)->Draw(p, Target());
    }
    state.counters["records"] = 70000;
}
BENCHMARK(BM_OurPlayer1920)->Unit(benchmark::kMillisecond)->UseRealTime();

// Baseline: the same picture as a JPEG, read and drawn at 1920 pixels wide.
void BM_Baseline_Jpeg1920(benchmark::State& state) {
    MakeFixtures();
    QFile f(kJpegPath);
    const QByteArray bytes = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    QImage image(Target().size().toSize(), QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter p(&image);
        TJPEGImage::FromBytes(bytes)->Draw(p, Target());
    }
}
BENCHMARK(BM_Baseline_Jpeg1920)->Unit(benchmark::kMillisecond)->UseRealTime();

// The first answering-view frame (file read, picture drawn, labels) fitted
// into 1920 x 1080.
void FirstFrame(benchmark::State& state, const QString& question) {
    MakeFixtures();
    for (auto _ : state) {
        TImageCanvas canvas(96);
        TQuestion q;
        q.LoadFromFile(question);
        const double s = std::min(1920.0 / q.CanvasWidth, 1080.0 / q.CanvasHeight);
        q.DrawInRect(canvas, {0, 0, int(q.CanvasWidth * s), int(q.CanvasHeight * s)}, TQuestionView::Answering);
        benchmark::DoNotOptimize(canvas.Image.constBits());
    }
}
void BM_FirstFrameEmfQuestion(benchmark::State& state) { FirstFrame(state, kEmfQuestion); }
BENCHMARK(BM_FirstFrameEmfQuestion)->Unit(benchmark::kMillisecond)->UseRealTime();
void BM_Baseline_FirstFrameJpegQuestion(benchmark::State& state) { FirstFrame(state, kJpegQuestion); }
BENCHMARK(BM_Baseline_FirstFrameJpegQuestion)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
