// One mouse move while a label's box or target is dragged in the editor, on a
// question holding a 6000 x 4000 picture, next to one full DrawFullSize of
// that question in the same run. Target: a move costs at most 1/50 of the
// full draw (only the rubber band is inverted; the question is not drawn).
// The move is sent to the real window's paint panel as a mouse event, and the
// paint it asks for is carried out too. Runs on the offscreen platform unless
// told otherwise.

#include "editor/EditorWindow.h"

#include "common/CommonUi.h"
#include "common/PaintPanel.h"
#include "settings/Registry.h"
#include "questions/Question.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QWindow>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

QTemporaryDir* Dir = nullptr;
TEditorWindow* Window = nullptr;

// The editor with a 6000 x 4000 JPEG picture and twenty labels, in Select mode.
TEditorWindow& Editor() {
    if (Window)
        return *Window;
    const QString picture = Dir->filePath(QStringLiteral("big.jpg"));
    QImage image(6000, 4000, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = qRgb(x % 256, y % 256, (x + y) % 256);
    }
    image.save(picture, "JPEG", 85);
    Window = new TEditorWindow;
    Window->resize(1280, 1000);
    Window->show();
    while (!Window->windowHandle() || !Window->windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    Window->InsertPictureFile(picture);
    for (int i = 0; i < 20; ++i) {
        const int x = 300 + 280 * i;
        Window->Question->AppendLabel({x, 500, x + 1, 501}, QStringLiteral("Label %1").arg(i), {x, 2000});
        Window->Question->ChangeLabelText(i, QStringLiteral("Label %1").arg(i));
    }
    Window->SelectBtn->trigger();
    Window->PicPaint();
    QCoreApplication::processEvents();
    return *Window;
}

void Send(QWidget* panel, QEvent::Type type, QPoint p) {
    QMouseEvent event(type, QPointF(p), panel->mapToGlobal(QPointF(p)), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(panel, &event);
}

// Baseline: the question drawn in full, as at the release of a drag.
void BM_DrawFullSize(benchmark::State& state) {
    TEditorWindow& w = Editor();
    for (auto _ : state)
        w.Question->DrawFullSize();
}
BENCHMARK(BM_DrawFullSize)->Unit(benchmark::kMillisecond);

// One move while a drag runs: a press at start, then moves back and forth.
void DragMoves(benchmark::State& state, QPoint start) {
    TEditorWindow& w = Editor();
    Send(w.Pic, QEvent::MouseButtonPress, start);
    int step = 0;
    for (auto _ : state) {
        const QPoint to = start + QPoint(40 + step % 25, 30 + step % 17);
        ++step;
        Send(w.Pic, QEvent::MouseMove, to);
        QCoreApplication::processEvents(); // the paint the move asked for
    }
    Send(w.Pic, QEvent::MouseButtonRelease, start); // not timed: the loop has ended
    QCoreApplication::processEvents();
}

void BM_BoxDragMove(benchmark::State& state) {
    const TRect box = Editor().Question->GetLabelBox(3);
    DragMoves(state, QPoint((box.Left + box.Right) / 2, (box.Top + box.Bottom) / 2));
}
BENCHMARK(BM_BoxDragMove)->Unit(benchmark::kMicrosecond);

void BM_TargetDragMove(benchmark::State& state) {
    const TPoint target = Editor().Question->Label(5)->Target;
    DragMoves(state, QPoint(target.X + 1, target.Y + 1));
}
BENCHMARK(BM_TargetDragMove)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    scn::InitCommonUi();
    QTemporaryDir dir;
    Dir = &dir;
    // Settings of its own, with the sample prompt off.
    TRegistry::SetStoreFile(dir.filePath(QStringLiteral("registry.ini")));
    {
        TRegistry reg;
        reg.OpenKey(TEditorWindow::RegistryKey() + QStringLiteral("\\StartUp"), true);
        reg.WriteBool(QStringLiteral("NoShow"), true);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete Window;
    return 0;
}
