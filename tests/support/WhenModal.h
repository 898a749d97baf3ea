#pragma once
// Answering the real programs' dialogs from a test: the code runs as soon as
// the next modal dialog of the wanted type is up.
//
// Every helper belongs to the test (function and data row) that armed it: it
// stops, answering nothing, once that test has ended, so it can never answer
// the next test's dialog. And every helper has a deadline: when its dialog
// has not come by then, it closes whatever modal dialog keeps the test
// waiting and fails the test with a message, instead of letting it hang.

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>

namespace whenmodal {

inline constexpr int DefaultDeadlineMs = 10000;

// Closes the modal dialog (if any) that holds a test in its exec().
inline void CloseActiveModal() {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* d = qobject_cast<QDialog*>(modal))
        d->done(QDialog::Rejected);
    else if (modal)
        modal->close();
}

// Calls step every 10 ms until it returns true. Gives up silently when the
// test that armed it has ended; on the deadline, fails that test naming what
// it waited for.
inline void PollUntil(std::function<bool()> step, const QString& waitingFor, int deadlineMs = DefaultDeadlineMs) {
    const QByteArray function = QTest::currentTestFunction();
    const QByteArray row = QTest::currentDataTag();
    QDeadlineTimer deadline(deadlineMs);
    auto* timer = new QTimer;
    timer->setInterval(10);
    const auto finish = [timer] {
        timer->stop();
        timer->deleteLater();
    };
    QObject::connect(timer, &QTimer::timeout, [=] {
        if (QByteArray(QTest::currentTestFunction()) != function || QByteArray(QTest::currentDataTag()) != row)
            return finish(); // its test has ended
        if (step())
            return finish();
        if (deadline.hasExpired()) {
            finish();
            CloseActiveModal();
            const QByteArray message = QStringLiteral("no %1 within %2 s").arg(waitingFor).arg(deadlineMs / 1000.0).toUtf8();
            QTest::qFail(message.constData(), __FILE__, __LINE__);
        }
    });
    timer->start();
}

// From now on: a modal dialog that nobody answers within the deadline is
// closed, failing the test that was running, so that a dialog no test
// expected ends that test instead of hanging it. Started once by a test
// program's initTestCase.
inline void CloseDialogsLeftUp(int deadlineMs = DefaultDeadlineMs) {
    static QTimer* timer = nullptr;
    if (timer)
        return;
    timer = new QTimer(qApp);
    timer->setInterval(100);
    QObject::connect(timer, &QTimer::timeout, [deadlineMs] {
        static QPointer<QWidget> seen;
        static QElapsedTimer since;
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != seen) {
            seen = modal;
            since.start();
            return;
        }
        if (!modal || !since.hasExpired(deadlineMs))
            return;
        const QString what = QStringLiteral("%1 \"%2\" was left up for %3 s with nobody to answer it")
                                 .arg(QString::fromLatin1(modal->metaObject()->className()), modal->windowTitle())
                                 .arg(deadlineMs / 1000.0);
        seen = nullptr;
        CloseActiveModal();
        if (QTest::currentTestFunction())
            QTest::qFail(qPrintable(what), __FILE__, __LINE__);
        else
            qWarning("%s", qPrintable(what));
    });
    timer->start();
}

} // namespace whenmodal

template <class T>
void WhenModal(std::function<void(T*)> fn, int deadlineMs = whenmodal::DefaultDeadlineMs) {
    whenmodal::PollUntil(
        [fn] {
            auto* d = qobject_cast<T*>(QApplication::activeModalWidget());
            if (!d)
                return false;
            fn(d);
            return true;
        },
        QStringLiteral("%1 dialog").arg(QString::fromLatin1(T::staticMetaObject.className())), deadlineMs);
}

// While it lives, closes every modal dialog that comes up (so no test hangs
// in a dialog's exec()) and notes it: for tests that prove a dialog did not come.
class TModalWatch {
public:
    TModalWatch() {
        QObject::connect(&Timer_, &QTimer::timeout, [this] {
            if (QWidget* m = QApplication::activeModalWidget()) {
                Seen_ += QString::fromLatin1(m->metaObject()->className()) + " \"" + m->windowTitle() + "\" ";
                whenmodal::CloseActiveModal();
            }
        });
        Timer_.start(10);
    }
    // The dialogs that came up, empty when none.
    QString Seen() const { return Seen_; }

private:
    QTimer Timer_;
    QString Seen_;
};
