// Start-up of the editor, in two ways, each next to its floor in the same run:
//  - whole programs started to their first shown window: LabelAuth next to a
//    bare Qt program that shows an empty main window (target: at most 1.5
//    times the bare program);
//  - in one process, creating TEditorWindow (settings read, menus, toolbars, skin,
//    question) to the window shown and exposed, next to a bare QMainWindow.
// Runs on the offscreen platform unless told otherwise.

#include "editor/EditorWindow.h"

#include "common/CommonUi.h"
#include "settings/Registry.h"

#include <QApplication>
#include <QMainWindow>
#include <QProcess>
#include <QProcessEnvironment>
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
        TEditorWindow w;
        WaitExposed(w);
        benchmark::DoNotOptimize(w.winId());
    }
}
BENCHMARK(BM_EditorMainWindow)->Unit(benchmark::kMillisecond);

#if defined(BARE_WINDOW_PROGRAM) && defined(LABELAUTH_PROGRAM)
// Runs a program until it has shown its window and left again.
void RunToFirstWindow(benchmark::State& state, const QString& program) {
    QTemporaryDir config;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("SCENARA_QUIT_WHEN_SHOWN"), QStringLiteral("1"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (auto _ : state) {
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(program, {});
        if (!process.waitForFinished(30000) || process.exitCode() != 0) {
            state.SkipWithError("the program did not start and leave cleanly");
            break;
        }
    }
}

void BM_BareProgramToFirstWindow(benchmark::State& state) {
    RunToFirstWindow(state, QStringLiteral(BARE_WINDOW_PROGRAM));
}
BENCHMARK(BM_BareProgramToFirstWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LabelAuthToFirstWindow(benchmark::State& state) {
    RunToFirstWindow(state, QStringLiteral(LABELAUTH_PROGRAM));
}
BENCHMARK(BM_LabelAuthToFirstWindow)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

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
        reg.OpenKey(TEditorWindow::RegistryKey() + QStringLiteral("\\StartUp"), true);
        reg.WriteBool(QStringLiteral("NoShow"), true);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
