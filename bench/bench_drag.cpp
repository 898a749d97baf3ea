// One mouse move while a label's box or target is dragged in the editor, on a
// question holding a 6000 x 4000 picture, next to one full DrawFullSize of
// that question in the same run. Target: a move costs at most 1/50 of the
// full draw (only the rubber band is inverted; the question is not drawn).
//
// The same on a question holding a large enhanced metafile (40 000 records at
// 1500 x 1000 pixels), next to one playing of its records at the size the
// editor shows it. Target: a move, and the repaint that ends a drag (the
// question drawn again at the same size), at most 1/50 of one playing: the
// picture layer copies the picture as played instead of playing it again.
// At ratio 2 the repaint costs no more than drawing the played copy alone
// (BM_EmfCopyAt2x: the picture layer's copy of the picture drawn onto an
// image of the question's size): the editing view's question lets the
// picture lay its white ground, so the copy made on white goes down
// unblended and nothing is filled twice. The "playings" counter of each
// repaint case says how often the records were played while it ran (0).
// The move is sent to the real window's paint panel as a mouse event, and the
// paint it asks for is carried out too. Runs on the offscreen platform unless
// told otherwise.
//
// Every case runs at the screen's device pixel ratio (QT_SCALE_FACTOR=2 runs
// them all on a scaled screen); the playing and the repaint are also measured
// at ratio 2 on an image (the ...At2x cases), whatever the screen.

#include "editor/EditorWindow.h"

#include "common/CommonUi.h"
#include "EditorPanel.h"
#include "common/PaintPanel.h"
#include "platform/Canvas.h"
#include "settings/Registry.h"
#include "picture/Picture.h"
#include "picture/metafile/EmfPlayer.h"
#include "questions/Question.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QtEndian>
#include <QTemporaryDir>
#include <QWindow>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

QTemporaryDir* Dir = nullptr;
TEditorWindow* Window = nullptr;

// The editor showing the picture file with twenty labels in a row (boxes
// from x0, step apart, at boxY; targets at targetY), in Select mode.
TEditorWindow* NewEditor(const QString& picture, int x0, int step, int boxY, int targetY) {
    auto* window = new TEditorWindow;
    window->resize(1280, 1000);
    window->show();
    while (!window->windowHandle() || !window->windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    window->InsertPictureFile(picture);
    for (int i = 0; i < 20; ++i) {
        const int x = x0 + step * i;
        window->Question->AppendLabel({x, boxY, x + 1, boxY + 1}, QStringLiteral("Label %1").arg(i), {x, targetY});
        window->Question->ChangeLabelText(i, QStringLiteral("Label %1").arg(i));
    }
    window->findChild<QAction*>(QStringLiteral("SelectBtn"))->trigger();
    window->PanelPaint();
    QCoreApplication::processEvents();
    return window;
}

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
    Window = NewEditor(picture, 300, 280, 500, 2000);
    return *Window;
}

TEditorWindow* EmfWindow = nullptr;
QByteArray EmfBytes;

void Put32(QByteArray& b, quint32 v) {
    char d[4];
    qToLittleEndian(v, d);
    b.append(d, 4);
}

// An enhanced metafile of 1500 x 1000 reference pixels (96 per inch): a
// grid of 20 000 small triangles, each with a brush of its own colour.
QByteArray LargeMetafile() {
    QByteArray records;
    for (int i = 0; i < 20000; ++i) {
        const int x = (i % 200) * 7 + 20, y = (i / 200) * 9 + 20;
        for (quint32 v : {39u, 24u, 1u, 0u, quint32((i * 2654435761u) & 0xFFFFFF), 0u, 37u, 12u, 1u})
            Put32(records, v);
        for (quint32 v : {86u, 40u, 0u, 0u, 0u, 0u, 3u})
            Put32(records, v);
        for (int p : {x, y, x + 6, y, x + 3, y + 8})
            records.append(char(p & 0xFF)).append(char(p >> 8));
    }
    for (quint32 v : {14u, 20u, 0u, 16u, 20u})
        Put32(records, v);
    QByteArray emf;
    for (quint32 v : {1u, 88u, 0u, 0u, 1500u, 1000u, 0u, 0u, 39688u, 26458u, 0x464D4520u, 0x10000u})
        Put32(emf, v);
    Put32(emf, quint32(88 + records.size()));
    Put32(emf, 40002);
    for (quint32 v : {2u, 0u, 0u, 0u, 960u, 540u, 254u, 143u})
        Put32(emf, v);
    return emf + records;
}

// The editor with that metafile and twenty labels, in Select mode.
TEditorWindow& EmfEditor() {
    if (EmfWindow)
        return *EmfWindow;
    EmfBytes = LargeMetafile();
    const QString picture = Dir->filePath(QStringLiteral("big.emf"));
    QFile file(picture);
    file.open(QIODevice::WriteOnly);
    file.write(EmfBytes);
    file.close();
    EmfWindow = NewEditor(picture, 100, 70, 300, 800);
    return *EmfWindow;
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
        w.Question->DrawFullSize(*Panel(w)->Canvas());
}
BENCHMARK(BM_DrawFullSize)->Unit(benchmark::kMillisecond);

// One move while a drag runs: a press at start, then moves back and forth.
void DragMoves(benchmark::State& state, TEditorWindow& w, QPoint start) {
    Send(Panel(w), QEvent::MouseButtonPress, start);
    int step = 0;
    for (auto _ : state) {
        const QPoint to = start + QPoint(40 + step % 25, 30 + step % 17);
        ++step;
        Send(Panel(w), QEvent::MouseMove, to);
        QCoreApplication::processEvents(); // the paint the move asked for
    }
    Send(Panel(w), QEvent::MouseButtonRelease, start); // not timed: the loop has ended
    QCoreApplication::processEvents();
}

void BM_BoxDragMove(benchmark::State& state) {
    const TRect box = Editor().Question->GetLabelBox(3);
    DragMoves(state, Editor(), QPoint((box.Left + box.Right) / 2, (box.Top + box.Bottom) / 2));
}
BENCHMARK(BM_BoxDragMove)->Unit(benchmark::kMicrosecond);

void BM_TargetDragMove(benchmark::State& state) {
    const TPoint target = Editor().Question->Label(5)->Target;
    DragMoves(state, Editor(), QPoint(target.X + 1, target.Y + 1));
}
BENCHMARK(BM_TargetDragMove)->Unit(benchmark::kMicrosecond);

// Baseline for the metafile question: its records played once at the size
// the editor shows the picture, on as many device pixels as ratio asks.
void EmfPlay(benchmark::State& state, qreal ratio) {
    TEditorWindow& w = EmfEditor();
    const QSize size = w.Question->PictureSize();
    const TEmfPlayer player(EmfBytes);
    QImage image(size * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    for (auto _ : state) {
        QPainter p(&image);
        player.Play(p, QRectF(QPointF(0, 0), QSizeF(size)));
    }
}

void BM_EmfPlay(benchmark::State& state) {
    EmfPlay(state, Panel(EmfEditor())->Canvas()->DevicePixelRatio());
}
BENCHMARK(BM_EmfPlay)->Unit(benchmark::kMillisecond);

void BM_EmfPlayAt2x(benchmark::State& state) {
    EmfPlay(state, 2);
}
BENCHMARK(BM_EmfPlayAt2x)->Unit(benchmark::kMillisecond);

void BM_EmfBoxDragMove(benchmark::State& state) {
    TEditorWindow& w = EmfEditor();
    const TRect box = w.Question->GetLabelBox(3);
    DragMoves(state, w, QPoint((box.Left + box.Right) / 2, (box.Top + box.Bottom) / 2));
}
BENCHMARK(BM_EmfBoxDragMove)->Unit(benchmark::kMicrosecond);

// How often the question's metafile was played since the count was taken.
int Playings(const TEditorWindow& w) {
    const auto* metafile = dynamic_cast<const TMetafile*>(w.Question->Picture.Graphic.get());
    return metafile ? metafile->Playings() : 0;
}

// The repaint at the end of a drag: the question drawn again at its size.
void BM_EmfRepaint(benchmark::State& state) {
    TEditorWindow& w = EmfEditor();
    w.Question->DrawFullSize(*Panel(w)->Canvas()); // the first draw may play; not timed
    const int before = Playings(w);
    for (auto _ : state)
        w.Question->DrawFullSize(*Panel(w)->Canvas());
    state.counters["playings"] = Playings(w) - before;
}
BENCHMARK(BM_EmfRepaint)->Unit(benchmark::kMillisecond);

// The floor of the repaint at ratio 2: the played copy of the picture drawn
// by the picture layer onto a white image of the question's size at its
// place, as on any ground.
void BM_EmfCopyAt2x(benchmark::State& state) {
    TEditorWindow& w = EmfEditor();
    const QSize size = w.Question->PictureSize();
    const QRectF target(w.Question->LeftMargin, w.Question->TopMargin, size.width(), size.height());
    QImage image(QSize(w.Question->CanvasWidth, w.Question->CanvasHeight) * 2, QImage::Format_RGB32);
    image.setDevicePixelRatio(2);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        w.Question->Picture.Graphic->Draw(p, target); // the first draw plays; not timed
    }
    const int before = Playings(w);
    for (auto _ : state) {
        QPainter p(&image);
        w.Question->Picture.Graphic->Draw(p, target);
    }
    state.counters["playings"] = Playings(w) - before;
}
BENCHMARK(BM_EmfCopyAt2x)->Unit(benchmark::kMillisecond);

// The same with the question drawn at ratio 2 onto an image.
void BM_EmfRepaintAt2x(benchmark::State& state) {
    TEditorWindow& w = EmfEditor();
    const TCanvas* screen = Panel(w)->Canvas();
    TImageCanvas canvas(screen->PixelsPerInch());
    canvas.PpiY = screen->PixelsPerInchY();
    canvas.Dpr = 2;
    // The panel lets go of its drawing, so that the canvas and the question
    // take turns with two buffers as on a screen at that ratio.
    Panel(w)->KeptImage() = QImage();
    w.Question->DrawFullSize(canvas); // the first draw plays; not timed
    const int before = Playings(w);
    for (auto _ : state)
        w.Question->DrawFullSize(canvas);
    state.counters["playings"] = Playings(w) - before;
    w.PanelPaint();
}
BENCHMARK(BM_EmfRepaintAt2x)->Unit(benchmark::kMillisecond);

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
    delete EmfWindow;
    return 0;
}
