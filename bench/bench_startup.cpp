// Start-up of the editor's main window: from creating TPQFrm (settings read,
// menus, toolbars, skin, question) to the window shown and exposed, next to a
// bare QMainWindow shown the same way in the same run. Target: at most 1.5
// times the bare window. Runs on the offscreen platform unless told otherwise.

#include "uMain.h"

#include "common/CommonUi.h"
#include "platform/Registry.h"

#include <QApplication>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QWindow>
#include <benchmark/benchmark.h>

namespace {

void WaitExposed(QWidget& w) {
    w.show();
    while (!w.windowHandle() || !w.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::processEvents();
}

void BM_BareMainWindow(benchmark::State& state) {
    for (auto _ : state) {
        QMainWindow w;
        w.resize(1024, 768);
        WaitExposed(w);
        benchmark::DoNotOptimize(w.winId());
    }
}
BENCHMARK(BM_BareMainWindow)->Unit(benchmark::kMillisecond);

void BM_EditorMainWindow(benchmark::State& state) {
    for (auto _ : state) {
        TPQFrm w;
        WaitExposed(w);
        benchmark::DoNotOptimize(w.winId());
    }
}
BENCHMARK(BM_EditorMainWindow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    scn::InitCommonUi();
    // Settings of its own, with the sample prompt off.
    QTemporaryDir dir;
    TRegistry::SetStoreFile(dir.filePath(QStringLiteral("registry.ini")));
    {
        TRegistry reg;
        reg.OpenKey(TPQFrm::RegistryKey() + QStringLiteral("\\StartUp"), true);
        reg.WriteBool(QStringLiteral("NoShow"), true);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
