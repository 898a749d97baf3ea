// Memory of a huge picture in the viewer: a run-length encoded bitmap of a few
// hundred bytes that declares 16384 x 16384 pixels, opened and shown in
// LabelPlay's real window at 1920 x 1080. Each figure is measured in a fresh
// process (this program started with --child): the resident size with the
// window up and no question (the program's own), the high-water mark while
// the question opens and shows, and the resident size once it is shown.
//
// Floor, in the same run: the bitmap decoded alone by Qt's reader (what a full
// decode costs). Targets: the peak added by opening and showing stays under
// 1.2 x the full decode; what stays afterwards under 100 MB above the
// program's own.

#include "viewer/ViewerWindow.h"

#include "common/PaintPanel.h"
#include "picture/Picture.h"
#include "questions/Question.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QProcess>
#include <QTest>
#include <QtEndian>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <malloc.h>

namespace {

constexpr int kSide = 16384;
const QString kQuestionPath = QDir::tempPath() + QStringLiteral("/scenara-bench-rle.pq");

void Put(QByteArray& b, int at, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i)
        b[at + i] = char((v >> (8 * i)) & 0xFF);
}

// 8 bits per pixel, two colours: a red band of runs along the bottom rows,
// then the end-of-bitmap escape (every other pixel keeps colour 0).
QByteArray HugeRleBitmap() {
    QByteArray data;
    for (int y = 0; y < 8; ++y) {
        for (int left = kSide / 2; left > 0; left -= 255)
            data.append(char(std::min(left, 255))).append(char(1));
        data.append('\0').append('\0');
    }
    data.append('\0').append('\1');
    QByteArray b(14 + 40 + 8, '\0');
    b[0] = 'B';
    b[1] = 'M';
    Put(b, 2, uint32_t(b.size() + data.size()), 4);
    Put(b, 10, uint32_t(b.size()), 4);
    Put(b, 14, 40, 4);
    Put(b, 18, kSide, 4);
    Put(b, 22, kSide, 4);
    Put(b, 26, 1, 2);
    Put(b, 28, 8, 2);
    Put(b, 30, 1, 4); // BI_RLE8
    Put(b, 34, uint32_t(data.size()), 4);
    Put(b, 46, 2, 4);
    Put(b, 54, 0x00FFFFFF, 4);
    Put(b, 58, 0x00FF0000, 4);
    return b + data;
}

void MakeFixture() {
    if (QFileInfo::exists(kQuestionPath))
        return;
    TQuestion q;
    q.Picture.Graphic = TBitmap::FromBytes(HugeRleBitmap());
    q.UpdateCanvasSize();
    q.AppendLabel({100, 100, 400, 160}, QStringLiteral("stem"), {8000, 16000});
    q.SaveToFile(kQuestionPath);
}

// A line of /proc/self/status in kilobytes ("VmRSS", "VmHWM").
long StatusKb(const char* key) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(qstrlen(key) + 1).trimmed().split(' ').value(0).toLong();
    return -1;
}

// Runs this program with --child and the mode; its three figures in MB.
QList<double> Child(const QString& mode) {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"),
               QDir::tempPath() + QStringLiteral("/scenara-bench-config"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(env);
    child.start(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget(),
                {QStringLiteral("--child"), mode});
    child.waitForFinished(600000);
    QList<double> figures;
    for (const QByteArray& f : child.readAllStandardOutput().trimmed().split(' '))
        figures << f.toDouble() / 1024;
    return figures;
}

void BM_Floor_FullDecode(benchmark::State& state) {
    MakeFixture();
    QList<double> f;
    for (auto _ : state)
        f = Child(QStringLiteral("decode"));
    if (f.size() != 3)
        return state.SkipWithError("the measuring process failed");
    state.counters["decode_MB"] = f[1] - f[0];
    state.counters["indexed8_MB"] = double(kSide) * kSide / (1024 * 1024);
}
BENCHMARK(BM_Floor_FullDecode)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ViewerOpenAndShow(benchmark::State& state) {
    MakeFixture();
    QList<double> f, floor;
    for (auto _ : state) {
        f = Child(QStringLiteral("viewer"));
        floor = Child(QStringLiteral("decode"));
    }
    if (f.size() != 3 || floor.size() != 3)
        return state.SkipWithError("the measuring process failed");
    const double decode = floor[1] - floor[0];
    state.counters["own_MB"] = f[0];
    state.counters["added_peak_MB"] = f[1] - f[0];
    state.counters["peak_over_full_decode"] = (f[1] - f[0]) / decode;
    state.counters["added_steady_MB"] = f[2] - f[0];
}
BENCHMARK(BM_ViewerOpenAndShow)->Unit(benchmark::kMillisecond)->Iterations(1);

// The child: prints the resident size before, the high-water mark, and the
// resident size after, in kilobytes.
int RunChild(const QString& mode) {
    // Fonts, plug-ins and the window are in place first, as in a program
    // already running.
    if (mode == QLatin1String("decode")) {
        QImage warm(8, 8, QImage::Format_RGB32);
        warm.fill(Qt::white);
        const long before = StatusKb("VmRSS:");
        {
            const QByteArray bmp = HugeRleBitmap();
            QBuffer buffer;
            buffer.setData(bmp);
            buffer.open(QIODevice::ReadOnly);
            QImageReader::setAllocationLimit(1100);
            QImageReader reader(&buffer, "bmp");
            const QImage image = reader.read();
            // Read through once, as drawing does: pages the decoder never
            // wrote only count once they are used.
            long sum = 0;
            for (int y = 0; y < image.height(); ++y)
                for (qsizetype x = 0; x < image.bytesPerLine(); x += 1024)
                    sum += image.constScanLine(y)[x];
            benchmark::DoNotOptimize(sum);
        }
        std::printf("%ld %ld %ld\n", before, StatusKb("VmHWM:"), StatusKb("VmRSS:"));
        return 0;
    }
    TViewerWindow w;
    w.resize(1920, 1080);
    w.show();
    if (!QTest::qWaitForWindowExposed(&w))
        return 1;
    QCoreApplication::processEvents();
    w.findChild<TPaintPanel*>(QStringLiteral("PicturePanel"))->repaint();
    malloc_trim(0);
    const long before = StatusKb("VmRSS:");
    w.OpenQuestionFile(kQuestionPath);
    QCoreApplication::processEvents();
    w.findChild<TPaintPanel*>(QStringLiteral("PicturePanel"))->repaint();
    QCoreApplication::processEvents();
    malloc_trim(0);
    std::printf("%ld %ld %ld\n", before, StatusKb("VmHWM:"), StatusKb("VmRSS:"));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc > 2 && qstrcmp(argv[1], "--child") == 0)
        return RunChild(QString::fromLatin1(argv[2]));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
