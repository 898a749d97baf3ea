// Speed of drawing a question holding a large photo, each figure next to the
// floor it is measured against in the same run:
//   - first answering-view frame (load + decode + draw, fitted into
//     1920 x 1080) against libjpeg-turbo decoding the same JPEG alone;
//   - the same end to end, a whole "pqtool render ... --width 1920" process
//     writing a BMP, against a "djpeg" process decoding the JPEG;
//   - repainting an unchanged 1920 x 1080 answering view against a plain blit
//     of a 1920 x 1080 image;
//   - peak memory of opening and showing the question (pqtool render) against
//     the size of the decoded picture (reported as counters).
// The 6000 x 4000 JPEG and its question are generated on first use and kept
// in /tmp.

#include "questions/Question.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>
#include <chrono>
#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

const QString kJpegPath = QStringLiteral("/tmp/scenara-bench-6000x4000.jpg");
const QString kQuestionPath = QStringLiteral("/tmp/scenara-bench-6000x4000.pq");
constexpr int kPhotoW = 6000, kPhotoH = 4000;

// A photo-like picture: smooth gradients with grain, JPEG quality 90.
void MakeFixtures() {
    if (!QFileInfo::exists(kJpegPath)) {
        QImage photo(kPhotoW, kPhotoH, QImage::Format_RGB32);
        QRandomGenerator rng(42);
        for (int y = 0; y < kPhotoH; ++y) {
            auto* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
            for (int x = 0; x < kPhotoW; ++x) {
                const int grain = int(rng.bounded(24)) - 12;
                line[x] = qRgb(qBound(0, x * 255 / kPhotoW + grain, 255), qBound(0, y * 255 / kPhotoH + grain, 255),
                               qBound(0, ((x / 300 + y / 300) % 2) * 120 + 60 + grain, 255));
            }
        }
        QImageWriter writer(kJpegPath + ".part", "jpeg");
        writer.setQuality(90);
        if (!writer.write(photo))
            qFatal("cannot write the benchmark JPEG");
        QFile::remove(kJpegPath);
        QFile::rename(kJpegPath + ".part", kJpegPath);
    }
    if (!QFileInfo::exists(kQuestionPath)) {
        TQuestion q;
        q.Picture.LoadFromFile(kJpegPath);
        q.UpdateCanvasSize();
        for (int i = 0; i < 8; ++i)
            q.AppendLabel({200 + i * 600, 300, 200 + i * 600 + 160, 340}, QStringLiteral("Label %1").arg(i),
                          {400 + i * 600, 2000});
        q.SaveToFile(kQuestionPath);
    }
}

// The answering view's rectangle: the canvas's aspect fitted into 1920 x 1080.
TRect ViewRect(const TQuestion& q) {
    const double s = std::min(1920.0 / q.CanvasWidth, 1080.0 / q.CanvasHeight);
    return {0, 0, int(q.CanvasWidth * s), int(q.CanvasHeight * s)};
}

QString Sibling(const QString& relative) {
    // The build tree: bench/<this program> and src/pqtool/pqtool.
    const QString self = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    return QDir::cleanPath(QFileInfo(self).absolutePath() + "/../" + relative);
}

// Runs a program to completion; returns its wall time in seconds (-1 when it
// fails). (Its peak memory cannot be read here: a spawned child starts out
// sharing this process's memory, which its high-water mark then includes.)
double RunProcess(const QStringList& args) {
    std::vector<QByteArray> storage;
    std::vector<char*> argv;
    for (const QString& a : args)
        storage.push_back(a.toLocal8Bit());
    for (auto& s : storage)
        argv.push_back(s.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    posix_spawn_file_actions_destroy(&actions);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return seconds;
}

// ---------------------------------------------------------------- floors

struct JpegError {
    jpeg_error_mgr Manager;
    jmp_buf Jump;
};

// libjpeg-turbo decoding the whole JPEG into one reused buffer.
void BM_Floor_LibjpegTurboDecode(benchmark::State& state) {
    MakeFixtures();
    QFile file(kJpegPath);
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    std::vector<unsigned char> pixels(size_t(kPhotoW) * kPhotoH * 4);
    for (auto _ : state) {
        jpeg_decompress_struct info{};
        JpegError error{};
        info.err = jpeg_std_error(&error.Manager);
        error.Manager.error_exit = [](j_common_ptr c) { longjmp(reinterpret_cast<JpegError*>(c->err)->Jump, 1); };
        if (setjmp(error.Jump)) {
            jpeg_destroy_decompress(&info);
            state.SkipWithError("libjpeg failed");
            return;
        }
        jpeg_create_decompress(&info);
        jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.constData()), bytes.size());
        jpeg_read_header(&info, TRUE);
        info.out_color_space = JCS_EXT_BGRX;
        jpeg_start_decompress(&info);
        while (info.output_scanline < info.output_height) {
            unsigned char* row = pixels.data() + size_t(info.output_scanline) * info.output_width * 4;
            jpeg_read_scanlines(&info, &row, 1);
        }
        jpeg_finish_decompress(&info);
        jpeg_destroy_decompress(&info);
        benchmark::DoNotOptimize(pixels.data());
    }
}
BENCHMARK(BM_Floor_LibjpegTurboDecode)->Unit(benchmark::kMillisecond)->UseRealTime();

// A plain copy of a 1920 x 1080 image onto another.
void BM_Floor_Blit1920x1080(benchmark::State& state) {
    QImage source(1920, 1080, QImage::Format_RGB32);
    source.fill(Qt::darkCyan);
    QImage target(1920, 1080, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter p(&target);
        p.drawImage(0, 0, source);
        p.end();
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(BM_Floor_Blit1920x1080)->Unit(benchmark::kMillisecond)->UseRealTime();

// djpeg decoding the JPEG, as a whole process, writing a BMP (arg 1) or PPM (arg 0).
void BM_Floor_DjpegProcess(benchmark::State& state) {
    MakeFixtures();
    for (auto _ : state) {
        const double s = state.range(0) ? RunProcess({"/usr/bin/djpeg", "-bmp", "-outfile", "/dev/null", kJpegPath})
                                        : RunProcess({"/usr/bin/djpeg", "-outfile", "/dev/null", kJpegPath});
        if (s < 0) {
            state.SkipWithError("djpeg failed");
            return;
        }
        state.SetIterationTime(s);
    }
}
BENCHMARK(BM_Floor_DjpegProcess)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// ---------------------------------------------------------------- targets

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

void OpenAndShow(qreal dpr = 1.0) {
    TImageCanvas canvas(96);
    canvas.Dpr = dpr;
    TQuestion q;
    q.LoadFromFile(kQuestionPath);
    q.DrawInRect(canvas, ViewRect(q), TQuestionView::Answering);
    benchmark::DoNotOptimize(canvas.Image.constBits());
}

// Open the question file and draw its first answering-view frame, on a
// screen at 100 % (argument 1) and at 200 % (2: four times the pixels, the
// picture decoded for them; target: within 4.5 times the 100 % figure).
void BM_FirstAnswerFrame(benchmark::State& state) {
    MakeFixtures();
    for (auto _ : state)
        OpenAndShow(qreal(state.range(0)));
}
BENCHMARK(BM_FirstAnswerFrame)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

// Peak memory of opening and showing the question, measured in a fresh
// process (this program started with --peak-child): its resident high-water
// mark, and what opening and showing added to the resident size before.
void BM_PeakMemoryOpenAndShow(benchmark::State& state) {
    MakeFixtures();
    const QString self = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    QList<QByteArray> figures;
    for (auto _ : state) {
        QProcess child;
        child.start(self, {QStringLiteral("--peak-child")});
        child.waitForFinished(120000);
        figures = child.readAllStandardOutput().trimmed().split(' ');
    }
    if (figures.size() != 2) {
        state.SkipWithError("the measuring process failed");
        return;
    }
    const double decodedMB = double(kPhotoW) * kPhotoH * 4 / (1024 * 1024);
    const double before = figures[0].toDouble() / 1024, peak = figures[1].toDouble() / 1024;
    state.counters["decoded_MB"] = decodedMB;
    state.counters["process_peak_MB"] = peak;
    state.counters["added_peak_MB"] = peak - before;
    state.counters["added_over_decoded"] = (peak - before) / decodedMB;
}
BENCHMARK(BM_PeakMemoryOpenAndShow)->Unit(benchmark::kMillisecond)->Iterations(1);

// Repaint of an unchanged answering view (after a right answer or an
// expose), at 100 % and at 200 % as above.
void BM_RepaintAnswerView(benchmark::State& state) {
    MakeFixtures();
    TImageCanvas canvas(96);
    canvas.Dpr = qreal(state.range(0));
    TQuestion q;
    q.LoadFromFile(kQuestionPath);
    const TRect rect{0, 0, 1920, 1080};
    q.DrawInRect(canvas, rect, TQuestionView::Answering);
    q.SetAnswered(0, true);
    for (auto _ : state) {
        q.DrawInRect(canvas, rect, TQuestionView::Answering);
        benchmark::DoNotOptimize(canvas.Image.constBits());
    }
}
BENCHMARK(BM_RepaintAnswerView)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

// The whole pqtool process drawing the answering view 1920 wide into a BMP.
void BM_PqtoolRenderProcess(benchmark::State& state) {
    MakeFixtures();
    const QString pqtool = qEnvironmentVariable("SCENARA_PQTOOL", Sibling("src/pqtool/pqtool"));
    for (auto _ : state) {
        const double s = RunProcess({pqtool, "render", kQuestionPath, "/tmp/scenara-bench-render.bmp", "--width", "1920"});
        if (s < 0) {
            state.SkipWithError(qPrintable("cannot run " + pqtool));
            return;
        }
        state.SetIterationTime(s);
    }
}
BENCHMARK(BM_PqtoolRenderProcess)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], "--peak-child") == 0) {
        // Fonts and image plug-ins loaded first, as in a program already running.
        QImage warm(8, 8, QImage::Format_RGB32);
        QPainter(&warm).drawText(0, 8, QStringLiteral("x"));
        const long before = StatusKb("VmRSS:");
        OpenAndShow();
        std::printf("%ld %ld\n", before, StatusKb("VmHWM:"));
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
