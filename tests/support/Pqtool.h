#pragma once
// Running pqtool as a person runs it from a shell: arguments, working folder,
// environment; what it printed and how it ended. A test that uses it is
// declared with PQTOOL in scenara_add_test, which builds the program first
// and tells the test where it is.

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <optional>

#ifndef PQTOOL_PROGRAM
#error "pqtool is not known to this test: add PQTOOL to its scenara_add_test"
#endif

struct TPqtoolRun {
    int Status = -1; // the exit code; -1 when it crashed, hung or never started
    QByteArray Out;
    QByteArray Err;
    // Both streams as text, standard output first.
    QString Output() const { return QString::fromUtf8(Out) + QString::fromUtf8(Err); }
};

struct TPqtoolOptions {
    QString WorkingDirectory;                       // the test's own when empty
    std::optional<QProcessEnvironment> Environment; // the test's own when unset
};

// Starts pqtool without waiting: for tests that act on the running program.
inline void StartPqtool(QProcess& process, const QStringList& args, const TPqtoolOptions& options = {}) {
    if (!options.WorkingDirectory.isEmpty())
        process.setWorkingDirectory(options.WorkingDirectory);
    if (options.Environment)
        process.setProcessEnvironment(*options.Environment);
    process.start(QStringLiteral(PQTOOL_PROGRAM), args);
}

// Runs pqtool to its end. The wait is only a guard against a hang: a run that
// has not ended by then is killed and reads as status -1.
inline TPqtoolRun RunPqtool(const QStringList& args, const TPqtoolOptions& options = {}) {
    QProcess p;
    StartPqtool(p, args, options);
    TPqtoolRun run;
    if (!p.waitForFinished(300000)) {
        p.kill();
        p.waitForFinished();
        run.Err = "pqtool " + args.join(QLatin1Char(' ')).toUtf8() + ": no end, or no start: " + p.errorString().toUtf8();
        return run;
    }
    run.Out = p.readAllStandardOutput();
    run.Err = p.readAllStandardError();
    if (p.exitStatus() == QProcess::NormalExit)
        run.Status = p.exitCode();
    return run;
}
