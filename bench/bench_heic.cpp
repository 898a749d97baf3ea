// Inserting a 12-megapixel HEIC photo (a phone's photo, 4000 x 3000): the
// file read, decoded by libheif, turned upright and kept as a JPEG image, as
// Insert picture does; next to the floor, libheif's own heif-convert turning
// the same file into a JPEG (Debian's libheif-examples; the time of the whole
// process, as a person would run it). Target: at most 1.5 times heif-convert.
//
// The photo is made at start: a smooth 12 MP picture with detail, written as
// a JPEG and encoded by heif-enc as a phone would store it.
//
// On a shared machine the wall-clock time follows the load, so each
// benchmark also reports "cpu_ms": the processor time of every thread that
// did the work (libheif's decoder threads included; for heif-convert, the
// child process's), per run.

#include "picture/Picture.h"
#include "picture/PictureFormats.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

// Processor time, user and system, in milliseconds: of this process (all its
// threads) or of its finished children.
double CpuMilliseconds(int who) {
    rusage usage{};
    getrusage(who, &usage);
    auto ms = [](const timeval& t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

QTemporaryDir& Folder() {
    static QTemporaryDir dir;
    return dir;
}

// The HEIC photo, or an empty path when heif-enc is not installed.
QString Photo() {
    static const QString path = [] {
        const QString jpeg = Folder().filePath(QStringLiteral("photo.jpg"));
        const QString heic = Folder().filePath(QStringLiteral("photo.heic"));
        QImage image(4000, 3000, QImage::Format_RGB32);
        QPainter p(&image);
        QRadialGradient sky(QPointF(1200, 800), 3000);
        sky.setColorAt(0, QColor(250, 220, 160));
        sky.setColorAt(1, QColor(40, 80, 160));
        p.fillRect(image.rect(), sky);
        QRandomGenerator random(5);
        for (int i = 0; i < 4000; ++i) {
            p.setPen(QColor::fromHsv(random.bounded(360), 120 + random.bounded(100), 80 + random.bounded(170)));
            p.drawLine(random.bounded(4000), random.bounded(3000), random.bounded(4000), random.bounded(3000));
        }
        p.end();
        image.save(jpeg, "jpeg", 92);
        QProcess enc;
        enc.start(QStringLiteral("heif-enc"), {QStringLiteral("-q"), QStringLiteral("50"), jpeg, QStringLiteral("-o"), heic});
        if (!enc.waitForFinished(600000) || enc.exitCode() != 0)
            return QString();
        return heic;
    }();
    return path;
}

void BM_InsertHeic(benchmark::State& state) {
    const QString photo = Photo();
    if (photo.isEmpty()) {
        state.SkipWithError("heif-enc is not installed (scripts/install-deps.sh)");
        return;
    }
    const double cpu = CpuMilliseconds(RUSAGE_SELF);
    for (auto _ : state) {
        const TImportedPicture picture = ImportPictureFile(photo);
        benchmark::DoNotOptimize(picture.Graphic->SaveToBytes().size());
    }
    state.counters["cpu_ms"] = (CpuMilliseconds(RUSAGE_SELF) - cpu) / double(state.iterations());
}

void BM_HeifConvert(benchmark::State& state) {
    const QString photo = Photo();
    if (photo.isEmpty()) {
        state.SkipWithError("heif-enc is not installed (scripts/install-deps.sh)");
        return;
    }
    const QString out = Folder().filePath(QStringLiteral("converted.jpg"));
    const double cpu = CpuMilliseconds(RUSAGE_CHILDREN);
    for (auto _ : state) {
        QProcess convert;
        convert.start(QStringLiteral("heif-convert"), {photo, out});
        if (!convert.waitForFinished(600000) || convert.exitCode() != 0) {
            state.SkipWithError("heif-convert failed");
            return;
        }
    }
    state.counters["cpu_ms"] = (CpuMilliseconds(RUSAGE_CHILDREN) - cpu) / double(state.iterations());
}

} // namespace

BENCHMARK(BM_HeifConvert)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_InsertHeic)->Unit(benchmark::kMillisecond)->UseRealTime();
