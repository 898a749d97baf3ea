// One program writing to the settings store, for the test of two programs
// writing at the same moment.
//   store_writer STORE KEY PREFIX COUNT GO
// Waits until the file GO exists (so that two writers start together), then
// writes COUNT string values under KEY, one write at a time: PREFIX1 =
// "PREFIX-1" and so on.

#include "settings/Registry.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>
#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 6) {
        std::fputs("usage: store_writer STORE KEY PREFIX COUNT GO\n", stderr);
        return 2;
    }
    TRegistry::SetStoreFile(QString::fromLocal8Bit(argv[1]));
    const QString key = QString::fromLocal8Bit(argv[2]);
    const QString prefix = QString::fromLocal8Bit(argv[3]);
    const int count = QByteArray(argv[4]).toInt();
    const QString go = QString::fromLocal8Bit(argv[5]);
    const QDeadlineTimer deadline(30000);
    while (!QFile::exists(go)) {
        if (deadline.hasExpired()) {
            std::fputs("store_writer: never told to start\n", stderr);
            return 3;
        }
        QThread::msleep(1);
    }
    try {
        TRegistry reg;
        if (!reg.OpenKey(key, true))
            return 1;
        for (int i = 1; i <= count; ++i)
            reg.WriteString(prefix + QString::number(i), QStringLiteral("%1-%2").arg(prefix).arg(i));
    } catch (const ERegistryException& e) {
        std::fprintf(stderr, "store_writer: %s\n", qPrintable(e.Message));
        return 1;
    }
    return 0;
}
