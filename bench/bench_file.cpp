// Loading and saving a question that holds a 20 MB JPEG, each next to
// reading or writing the same bytes with plain file I/O. Target: the question
// takes at most 1.3 times as long as the plain I/O (loading does not decode
// the picture; saving includes the atomic replace, and the flush to disk that
// makes it safe, so it is shown next to plain writing with and without one).

#include "questions/Question.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <unistd.h>

namespace {

// A real JPEG of about 20 MB: noise at the highest quality compresses badly.
QByteArray BigJpeg() {
    static const QByteArray bytes = [] {
        QImage image(2600, 2200, QImage::Format_RGB32);
        QRandomGenerator rng(42);
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<quint32*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x)
                line[x] = rng.generate() | 0xFF000000u;
        }
        QByteArray out;
        QBuffer buffer(&out);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpeg");
        writer.setQuality(100);
        writer.write(image);
        return out;
    }();
    return bytes;
}

struct Files {
    QTemporaryDir dir;
    QString question;
    QString plain;
    Files() {
        TQuestion q;
        q.Picture.Graphic = TJPEGImage::FromBytes(BigJpeg());
        for (int i = 0; i < 20; ++i)
            q.AppendLabel({i * 10, i * 10, i * 10 + 60, i * 10 + 20}, QStringLiteral("label %1").arg(i), {i, i});
        question = dir.filePath("big.pq");
        plain = dir.filePath("big.bin");
        q.SaveToFile(question);
        QFile f(question);
        f.open(QIODevice::ReadOnly);
        const QByteArray all = f.readAll();
        QFile g(plain);
        g.open(QIODevice::WriteOnly);
        g.write(all);
    }
};

Files& TheFiles() {
    static Files files;
    return files;
}

void BM_PlainRead(benchmark::State& state) {
    const QString path = TheFiles().plain;
    for (auto _ : state) {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        QByteArray bytes = f.readAll();
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(state.iterations() * QFileInfo(path).size());
}
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond);

void BM_LoadQuestion(benchmark::State& state) {
    const QString path = TheFiles().question;
    for (auto _ : state) {
        TQuestion q;
        q.LoadFromFile(path);
        benchmark::DoNotOptimize(q.CanvasWidth);
    }
    state.SetBytesProcessed(state.iterations() * QFileInfo(path).size());
}
BENCHMARK(BM_LoadQuestion)->Unit(benchmark::kMillisecond);

// Plain writing of the same bytes: create, write, close.
void BM_PlainWrite(benchmark::State& state) {
    QFile src(TheFiles().plain);
    src.open(QIODevice::ReadOnly);
    const QByteArray bytes = src.readAll();
    const QString path = TheFiles().dir.filePath("plain-out.bin");
    for (auto _ : state) {
        QFile f(path);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(bytes);
        f.close();
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_PlainWrite)->Unit(benchmark::kMillisecond);

// The same with the data flushed to the disk before close, as a save that
// must survive a power cut does (the question's save flushes too).
void BM_PlainWriteSynced(benchmark::State& state) {
    QFile src(TheFiles().plain);
    src.open(QIODevice::ReadOnly);
    const QByteArray bytes = src.readAll();
    const QString path = TheFiles().dir.filePath("plain-synced.bin");
    for (auto _ : state) {
        QFile f(path);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(bytes);
        f.flush();
        ::fsync(f.handle());
        f.close();
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_PlainWriteSynced)->Unit(benchmark::kMillisecond);

void BM_SaveQuestion(benchmark::State& state) {
    TQuestion q;
    q.LoadFromFile(TheFiles().question);
    const QString path = TheFiles().dir.filePath("saved.pq");
    for (auto _ : state)
        q.SaveToFile(path);
    state.SetBytesProcessed(state.iterations() * QFileInfo(path).size());
}
BENCHMARK(BM_SaveQuestion)->Unit(benchmark::kMillisecond);

} // namespace

// Qt's image readers want an application object.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
