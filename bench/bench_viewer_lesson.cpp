// Moving to the next question of a lesson in LabelPlay's real window, against
// opening that question on its own. A lesson of 10 questions, each holding a
// 6000 x 4000 (24 MP) JPEG photo, is open in one window; a second window of
// the same size opens the same question files one by one. Each iteration
// times, for the next question k, the lesson window moving to it until its
// first frame is painted, and the other window opening question k until its
// first frame is painted.
//
// Target: moving <= 1.2 x opening alone (counter next_vs_open_alone; the
// benchmark's own time is the move).

#include "viewer/ViewerWindow.h"
#include "common/PaintPanel.h"
#include "picture/Picture.h"
#include "questions/Lesson.h"
#include "questions/Question.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;
constexpr int kQuestions = 10;

// A photograph-sized picture drawn with gradients and shapes (quick to make),
// encoded once.
QByteArray PhotoJpeg() {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient sky(0, 0, kWidth, kHeight);
    sky.setColorAt(0, QColor(40, 90, 160));
    sky.setColorAt(1, QColor(220, 200, 120));
    p.fillRect(image.rect(), sky);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(20, 60, 20), 9));
    for (int i = 0; i < 200; ++i) {
        p.setBrush(QColor::fromHsv((i * 37) % 360, 160, 60 + (i * 53) % 190, 160));
        p.drawEllipse(QPointF((i * 7919) % kWidth, (i * 104729) % kHeight), 40 + (i * 13) % 400,
                      40 + (i * 29) % 300);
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

// Another file of the same photo without encoding it again: a JPEG comment
// segment with the question's number after the start marker.
QByteArray WithComment(const QByteArray& jpeg, int number) {
    const QByteArray text = "question " + QByteArray::number(number);
    QByteArray segment("\xFF\xFE", 2);
    segment.append(char((text.size() + 2) >> 8)).append(char((text.size() + 2) & 0xFF)).append(text);
    return jpeg.left(2) + segment + jpeg.mid(2);
}

struct TFixture {
    QTemporaryDir Dir;
    QStringList Questions;
    QString LessonFile;

    TFixture() {
        const QByteArray jpeg = PhotoJpeg();
        TLesson lesson;
        lesson.Title = QStringLiteral("Photos");
        for (int i = 0; i < kQuestions; ++i) {
            TQuestion q;
            q.Picture.Graphic = TJPEGImage::FromBytes(WithComment(jpeg, i + 1));
            q.UpdateCanvasSize();
            q.AppendLabel({300, 300, 700, 360}, QStringLiteral("stamen"), {1500, 1200});
            q.AppendLabel({4000, 3500, 4400, 3560}, QStringLiteral("petal"), {3000, 2500});
            q.AppendLabel({4000, 300, 4400, 360}, QStringLiteral("sepal"), {3500, 1500});
            const QString file = Dir.filePath(QStringLiteral("photo %1.pq").arg(i + 1));
            q.SaveToFile(file);
            Questions << file;
            lesson.Questions << file;
        }
        LessonFile = Dir.filePath(QStringLiteral("photos.pqlesson"));
        lesson.SaveToFile(LessonFile);
    }
};

std::unique_ptr<TViewerWindow> ShownWindow(const QStringList& args) {
    auto w = std::make_unique<TViewerWindow>(args);
    w->resize(1280, 800);
    w->show();
    if (!QTest::qWaitForWindowExposed(w.get()))
        return nullptr;
    QCoreApplication::processEvents();
    return w;
}

void BM_ViewerNextQuestion(benchmark::State& state) {
    static TFixture fixture;
    auto lesson = ShownWindow({fixture.LessonFile});
    auto alone = ShownWindow({fixture.Questions.constFirst()});
    if (!lesson || !alone || lesson->LessonCount() != kQuestions)
        return state.SkipWithError("the windows did not open the lesson");
    // The panels each window draws on, found before the timing starts.
    TPaintPanel* alonePanel = alone->findChild<TPaintPanel*>(QStringLiteral("PicturePanel"));
    TPaintPanel* lessonPanel = lesson->findChild<TPaintPanel*>(QStringLiteral("PicturePanel"));
    if (!alonePanel || !lessonPanel)
        return state.SkipWithError("no picture panel");
    double moving = 0, opening = 0;
    int k = 0;
    QElapsedTimer timer;
    for (auto _ : state) {
        k = (k + 1) % kQuestions;
        timer.start();
        alone->OpenQuestionFile(fixture.Questions[k]);
        alonePanel->repaint();
        opening += double(timer.nsecsElapsed());

        timer.start();
        if (k == 0)
            lesson->ShowLessonQuestion(0);
        else
            lesson->NextClick();
        lessonPanel->repaint();
        const double move = double(timer.nsecsElapsed());
        moving += move;
        state.SetIterationTime(move / 1e9);
    }
    if (lesson->LessonIndex() < 0)
        return state.SkipWithError("the lesson was lost");
    state.counters["open_alone_ms"] = opening / 1e6 / double(state.iterations());
    state.counters["next_vs_open_alone"] = moving / opening;
}
BENCHMARK(BM_ViewerNextQuestion)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The windows' settings go to a scratch store, never the user's.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
