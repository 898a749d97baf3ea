// A lesson of 10 questions, each holding a 6000 x 4000 (24 MP) JPEG photo,
// exported from its lesson file as one web page and as one SCORM package,
// against the 10 questions exported one by one from their .pq files in the
// same run.
//
// Targets: the lesson's export <= 1.1 x the sum of the single exports
// (counters time_vs_singles for the wall clock, cpu_vs_singles for the
// processor time), and the lesson's page <= 1.02 x the sum of the single
// pages (counter size_vs_singles). Argument 0: web page, 1: SCORM package.

#include "export/Export.h"
#include "questions/Lesson.h"
#include "questions/Question.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;
constexpr int kQuestions = 10;

// A photograph-like picture (gradients, shapes and fine noise, so that the
// JPEG is as large as a real photograph of that size), encoded once.
QByteArray PhotoJpeg() {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    QRandomGenerator rng(42);
    for (int y = 0; y < kHeight; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < kWidth; ++x) {
            const int n = int(rng.generate() & 15) - 8;
            line[x] = qRgb(std::clamp(x * 255 / kWidth + n, 0, 255),
                           std::clamp(y * 255 / kHeight + n, 0, 255),
                           std::clamp(((x / 40 + y / 40) % 2) * 120 + 60 + n, 0, 255));
        }
    }
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 120; ++i) {
        p.setBrush(QColor::fromHsv(int(rng.bounded(360u)), 180, 200, 120));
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

// The same photo made into another file without encoding it again: a JPEG
// comment segment with the question's number after the start marker.
QByteArray WithComment(const QByteArray& jpeg, int number) {
    const QByteArray text = "question " + QByteArray::number(number);
    QByteArray segment("\xFF\xFE", 2);
    segment.append(char((text.size() + 2) >> 8))
        .append(char((text.size() + 2) & 0xFF))
        .append(text);
    return jpeg.left(2) + segment + jpeg.mid(2);
}

// The lesson file, its 10 questions and the files written, in one folder.
struct TFiles {
    QTemporaryDir Dir;
    TLesson Lesson;
    QStringList Questions;

    TFiles() {
        const QByteArray jpeg = PhotoJpeg();
        for (int i = 0; i < kQuestions; ++i) {
            TQuestion q;
            q.Picture.Graphic = TJPEGImage::FromBytes(WithComment(jpeg, i + 1));
            q.UpdateCanvasSize();
            q.Instructions = QStringLiteral("Label the parts of the flower.");
            q.AppendLabel({300, 300, 700, 360}, QStringLiteral("stamen"), {1500, 1200});
            q.AppendLabel({4000, 3500, 4400, 3560}, QStringLiteral("petal"), {3000, 2500});
            q.AppendLabel({4000, 300, 4400, 360}, QStringLiteral("sepal"), {3500, 1500});
            Questions << Dir.filePath(QStringLiteral("question %1.pq").arg(i + 1));
            q.SaveToFile(Questions.last());
            Lesson.Add(Questions.last());
        }
        Lesson.Title = QStringLiteral("Flowers");
        Lesson.SaveToFile(Dir.filePath(QStringLiteral("flowers.pqlesson")));
    }
    QString Out(const QString& name) const { return Dir.filePath(name); }
};

TFiles& Files() {
    static TFiles files;
    return files;
}

// Wall-clock and processor time of a piece of work. On a shared machine the
// processor time is the fairer figure: the wall clock also counts the time
// other programs had the processor.
struct TTimes {
    double Real = 0;
    double Cpu = 0;
    TTimes& operator+=(const TTimes& o) {
        Real += o.Real;
        Cpu += o.Cpu;
        return *this;
    }
};

double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

template <class F> TTimes Timed(F work) {
    const auto real = std::chrono::steady_clock::now();
    const double cpu = CpuSeconds();
    work();
    return {std::chrono::duration<double>(std::chrono::steady_clock::now() - real).count(),
            CpuSeconds() - cpu};
}

// What the teacher did before: each question exported on its own, from its
// .pq file. Returns the bytes written in all.
qint64 SingleExports(TExportFormat format) {
    qint64 bytes = 0;
    for (int i = 0; i < kQuestions; ++i) {
        TQuestion q;
        q.LoadFromFile(Files().Questions[i]);
        const QString out = Files().Out(
            QStringLiteral("single %1.%2").arg(i + 1).arg(ExportFormatExtension(format)));
        ExportQuestions(format, {{QFileInfo(Files().Questions[i]).completeBaseName(), &q}}, out);
        bytes += QFileInfo(out).size();
    }
    return bytes;
}

// "pqtool export flowers.pqlesson flowers.html" (or .zip): the lesson file
// and its questions read, one page or package built and written.
qint64 LessonExport(TExportFormat format) {
    const QString out = Files().Out(QStringLiteral("lesson.%1").arg(ExportFormatExtension(format)));
    TLesson lesson;
    lesson.LoadFromFile(Files().Out(QStringLiteral("flowers.pqlesson")));
    ExportLesson(format, lesson, out);
    return QFileInfo(out).size();
}

// Each iteration exports the lesson and, right after it, the 10 questions
// one by one, so that both meet the same load; the benchmark's time is the
// lesson's, the counters compare it with the single exports.
void BM_LessonExport(benchmark::State& state) {
    const auto format = TExportFormat(state.range(0));
    Files();
    TTimes lesson, singles;
    qint64 lessonBytes = 0, singleBytes = 0;
    // Once each before measuring: the first run pays for fonts, resources
    // and the files' first reading, which are the same for both.
    lessonBytes = LessonExport(format);
    singleBytes = SingleExports(format);
    for (auto _ : state) {
        const TTimes one = Timed([&] { lessonBytes = LessonExport(format); });
        state.SetIterationTime(one.Real);
        lesson += one;
        state.PauseTiming();
        singles += Timed([&] { singleBytes = SingleExports(format); });
        state.ResumeTiming();
    }
    state.counters["bytes"] = double(lessonBytes);
    state.counters["singles_bytes"] = double(singleBytes);
    state.counters["singles_ms"] = singles.Real / double(state.iterations()) * 1000.0;
    state.counters["time_vs_singles"] = lesson.Real / singles.Real;
    state.counters["cpu_vs_singles"] = lesson.Cpu / singles.Cpu;
    state.counters["size_vs_singles"] = double(lessonBytes) / double(singleBytes);
}

} // namespace

BENCHMARK(BM_LessonExport)
    ->Arg(int(TExportFormat::Html))
    ->Arg(int(TExportFormat::Scorm))
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);
