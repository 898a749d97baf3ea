// Web page export of a question holding a 6000 x 4000 (24 MP) JPEG photograph,
// from the .pq file to the .html file, against reading the JPEG file and
// base64-encoding it, in the same run.
//
// Targets: export time <= 2 x read-and-encode time (counter time_vs_floor)
// and page size <= 1.4 x JPEG size (counter size_vs_jpeg).

#include "export/Export.h"
#include "questions/Question.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

// A photograph-like picture (gradients, shapes, fine noise), so that the JPEG
// is about as large as a real photograph of that size.
QByteArray PhotoJpeg() {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    QRandomGenerator rng(42);
    for (int y = 0; y < kHeight; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < kWidth; ++x) {
            const int n = int(rng.bounded(24u)) - 12;
            line[x] = qRgb(std::clamp(x * 255 / kWidth + n, 0, 255), std::clamp(y * 255 / kHeight + n, 0, 255),
                           std::clamp(((x / 40 + y / 40) % 2) * 120 + 60 + n, 0, 255));
        }
    }
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 200; ++i) {
        p.setBrush(QColor::fromHsv(int(rng.bounded(360u)), 180, 200, 120));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(rng.bounded(kWidth), rng.bounded(kHeight)), 50 + rng.bounded(400.0),
                      50 + rng.bounded(400.0));
    }
    p.end();
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(90);
    writer.write(image);
    return out;
}

// The files both sides start from: the photo as a .jpg and a question
// holding it as a .pq, in one temporary folder.
struct TFiles {
    QTemporaryDir Dir;
    QString Jpeg, Question, Page;
    qint64 JpegBytes = 0;

    TFiles() {
        const QByteArray jpeg = PhotoJpeg();
        JpegBytes = jpeg.size();
        Jpeg = Dir.filePath("photo.jpg");
        QFile f(Jpeg);
        f.open(QIODevice::WriteOnly);
        f.write(jpeg);
        f.close();
        TQuestion q;
        q.Picture.Graphic = TJPEGImage::FromBytes(jpeg);
        q.UpdateCanvasSize();
        q.Instructions = QStringLiteral("Label the parts of the flower.");
        q.AppendLabel({300, 300, 700, 360}, QStringLiteral("stamen"), {1500, 1200});
        q.AppendLabel({4000, 3500, 4400, 3560}, QStringLiteral("petal"), {3000, 2500});
        Question = Dir.filePath("photo.pq");
        q.SaveToFile(Question);
        Page = Dir.filePath("photo.html");
    }
};

TFiles& Files() {
    static TFiles files;
    return files;
}

qsizetype ReadAndEncode() {
    QFile f(Files().Jpeg);
    f.open(QIODevice::ReadOnly);
    const QByteArray base64 = f.readAll().toBase64();
    benchmark::DoNotOptimize(base64.constData());
    return base64.size();
}

double FloorSeconds() {
    static const double seconds = [] {
        std::vector<double> runs;
        for (int i = 0; i < 7; ++i) {
            const auto t0 = std::chrono::steady_clock::now();
            ReadAndEncode();
            runs.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        }
        std::sort(runs.begin(), runs.end());
        return runs[runs.size() / 2];
    }();
    return seconds;
}

// The floor: the JPEG file read and base64-encoded.
void BM_ReadAndBase64(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadAndEncode());
    state.counters["jpeg_bytes"] = double(Files().JpegBytes);
}

// "pqtool export photo.pq photo.html": the question loaded, the page built
// and written (atomically, as every export).
void BM_ExportHtml(benchmark::State& state) {
    const double floor = FloorSeconds();
    double total = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        TQuestion q;
        q.LoadFromFile(Files().Question);
        ExportHtml({QStringLiteral("photo"), &q}, Files().Page);
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    const double pageBytes = double(QFileInfo(Files().Page).size());
    state.counters["page_bytes"] = pageBytes;
    state.counters["size_vs_jpeg"] = pageBytes / double(Files().JpegBytes);
    state.counters["floor_ms"] = floor * 1000.0;
    state.counters["time_vs_floor"] = total / double(state.iterations()) / floor;
}

} // namespace

BENCHMARK(BM_ReadAndBase64)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_ExportHtml)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
