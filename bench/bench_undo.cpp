// Undo in the editor, on the real main window (offscreen unless told
// otherwise).
//
// Time: one undo of a label move on a question holding a 6000 x 4000
// picture and 30 labels, with the paint it asks for, next to one full
// DrawFullSize of that question in the same run. Target: at most the draw
// plus 10 %.
//
// Memory: the same 20 MB picture file inserted 100 times (100 picture steps,
// each reading the file again) next to inserting it once, both counted as
// the heap in use after the picture was drawn twice. Target: at most 1.2 times the
// one copy (the steps share one graphic).

#include "editor/undo/ChangeLabel.h"
#include "editor/EditorWindow.h"

#include "common/CommonUi.h"
#include "EditorPanel.h"
#include "common/PaintPanel.h"
#include "settings/Registry.h"
#include "questions/Question.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QWindow>
#include <benchmark/benchmark.h>
#include <chrono>
#include <malloc.h>
#include <memory>

namespace {

QTemporaryDir* Dir = nullptr;

std::unique_ptr<TEditorWindow> ShownEditor() {
    auto w = std::make_unique<TEditorWindow>();
    w->resize(1280, 1000);
    w->show();
    while (!w->windowHandle() || !w->windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return w;
}

QString MakePicture(const QString& name, QSize size, const char* format) {
    const QString path = Dir->filePath(name);
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = qRgb(x % 256, y % 256, (x * 7 + y * 3) % 256);
    }
    image.save(path, format, 85);
    return path;
}

// The heap in use, small blocks and mapped ones.
double HeapBytes() {
    const struct mallinfo2 m = mallinfo2();
    return double(m.uordblks + m.hblkhd);
}

// ---------------------------------------------------------------- time

TEditorWindow* Window = nullptr;

// The editor with a 6000 x 4000 JPEG picture and thirty labels, in Select mode.
TEditorWindow& Editor() {
    if (Window)
        return *Window;
    const QString picture = MakePicture(QStringLiteral("big.jpg"), {6000, 4000}, "JPEG");
    Window = ShownEditor().release();
    Window->InsertPictureFile(picture);
    for (int i = 0; i < 30; ++i) {
        const int x = 300 + 180 * i;
        const int y = 400 + (i % 5) * 600;
        Window->Question->AppendLabel({x, y, x + 1, y + 1}, QStringLiteral("Label %1").arg(i), {x, y + 300});
        Window->Question->ChangeLabelText(i, QStringLiteral("Label %1").arg(i));
    }
    Window->RebuildWordMenu();
    Window->findChild<QAction*>(QStringLiteral("SelectBtn"))->trigger();
    Window->PanelPaint();
    QCoreApplication::processEvents();
    return *Window;
}

// Baseline: the question drawn in full.
void BM_DrawFullSize(benchmark::State& state) {
    TEditorWindow& w = Editor();
    for (auto _ : state)
        w.Question->DrawFullSize(*Panel(w)->Canvas());
}
BENCHMARK(BM_DrawFullSize)->Unit(benchmark::kMillisecond);

// One undo of a move of label 7's box, with the paint it asks for; the move
// is done again, untimed, before each undo. On a shared machine the load
// changes from one benchmark to the next, so a full draw is also timed
// between the undos (untimed by the benchmark) and the counter ratio gives
// the undo's time over the draw's, both from the same stretch of the run.
void BM_UndoMove(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    TEditorWindow& w = Editor();
    const TRect box = w.Question->GetLabelBox(7);
    const TRect moved{box.Left + 40, box.Top + 25, box.Right + 40, box.Bottom + 25};
    w.Document->UndoStack()->push(new TMoveLabelBox(*w.Document, 7, box, moved));
    QCoreApplication::processEvents();
    Clock::duration undoTime{};
    Clock::duration drawTime{};
    for (auto _ : state) {
        const auto start = Clock::now();
        w.Document->UndoStack()->undo();
        QCoreApplication::processEvents();
        undoTime += Clock::now() - start;
        state.PauseTiming();
        const auto drawStart = Clock::now();
        w.Question->DrawFullSize(*Panel(w)->Canvas());
        drawTime += Clock::now() - drawStart;
        w.Document->UndoStack()->redo();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    const double n = double(state.iterations());
    state.counters["draw_ms"] = std::chrono::duration<double, std::milli>(drawTime).count() / n;
    state.counters["ratio"] = double(undoTime.count()) / double(drawTime.count());
}
BENCHMARK(BM_UndoMove)->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------- memory

// One editor: the heap it gains by inserting the picture file once, and by
// inserting it 99 times more (100 picture steps). Both are counted after the
// question was drawn again, since from the second drawing on the panel keeps
// the last image while the next one is drawn, whatever the steps hold.
void BM_HundredPictureSteps(benchmark::State& state) {
    // A 20 MB bitmap file: 2592 x 2592 pixels of 3 bytes.
    static const QString picture = MakePicture(QStringLiteral("twenty.bmp"), {2592, 2592}, "BMP");
    double one = 0;
    double hundred = 0;
    for (auto _ : state) {
        auto w = ShownEditor();
        QCoreApplication::processEvents();
        const double before = HeapBytes();
        auto insert = [&] {
            w->InsertPictureFile(picture);
            QCoreApplication::processEvents();
        };
        auto drawnHeap = [&] {
            w->PanelPaint();
            QCoreApplication::processEvents();
            return HeapBytes() - before;
        };
        insert();
        one = drawnHeap();
        for (int i = 1; i < 100; ++i)
            insert();
        hundred = drawnHeap();
        if (w->Document->UndoStack()->count() != 100)
            state.SkipWithError("not 100 picture steps");
        w->Document->UndoStack()->clear();
    }
    state.counters["file_MB"] = double(QFileInfo(picture).size()) / 1e6;
    state.counters["one_copy_MB"] = one / 1e6;
    state.counters["hundred_steps_MB"] = hundred / 1e6;
    state.counters["ratio"] = one > 0 ? hundred / one : -1;
}
BENCHMARK(BM_HundredPictureSteps)->Iterations(1)->Unit(benchmark::kMillisecond);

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
