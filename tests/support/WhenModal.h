#pragma once
// Answering the real programs' dialogs and pop-ups from a test: the code runs
// as soon as the next modal dialog (or pop-up list or menu) of the wanted type
// is up.
//
// Every helper belongs to the test (function and data row) that armed it: it
// stops, answering nothing, once that test has ended, so it can never answer
// the next test's dialog. And every helper has a deadline: when its dialog
// has not come by then, it closes whatever modal dialog keeps the test
// waiting and fails the test with a message, instead of letting it hang.

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QAbstractButton>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>

namespace whenmodal {

inline constexpr int DefaultDeadlineMs = 10000;

enum class TShown { Modal, Popup };

// The modal dialog or pop-up that is up now, if any.
inline QWidget* ShownWidget(TShown kind) {
    QWidget* w = kind == TShown::Popup ? QApplication::activePopupWidget() : QApplication::activeModalWidget();
    return w && w->isVisible() ? w : nullptr;
}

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

namespace whenmodal {

template <class T>
void WhenShown(TShown kind, std::function<void(T*)> fn, int deadlineMs) {
    PollUntil(
        [kind, fn] {
            auto* w = qobject_cast<T*>(ShownWidget(kind));
            if (!w)
                return false;
            fn(w);
            return true;
        },
        QStringLiteral("%1 %2").arg(QString::fromLatin1(T::staticMetaObject.className()),
                                    kind == TShown::Popup ? QStringLiteral("pop-up") : QStringLiteral("dialog")),
        deadlineMs);
}

} // namespace whenmodal

// Acts on the next modal dialog of type T, failing the test when none comes
// by the deadline.
template <class T>
void WhenModal(std::function<void(T*)> fn, int deadlineMs = whenmodal::DefaultDeadlineMs) {
    whenmodal::WhenShown<T>(whenmodal::TShown::Modal, std::move(fn), deadlineMs);
}

// The same for the next pop-up (a menu or a list) of type T.
template <class T>
void WhenPopup(std::function<void(T*)> fn, int deadlineMs = whenmodal::DefaultDeadlineMs) {
    whenmodal::WhenShown<T>(whenmodal::TShown::Popup, std::move(fn), deadlineMs);
}

// For a test that asks whether something came up at all: while it lives,
// acts (once) on the first modal dialog or pop-up that shows, and notes that
// one did. Unlike WhenModal it fails nothing when none comes; it stops when
// it goes out of scope, so it never acts on a later step's dialog.
//   TWhenShown box(TShown::Modal, PressButton(QMessageBox::Ok));
//   ...the step...
//   QVERIFY(!box.Seen());
class TWhenShown {
public:
    TWhenShown(whenmodal::TShown kind, std::function<void(QWidget*)> act) : Kind_(kind), Act_(std::move(act)) {
        QObject::connect(&Timer_, &QTimer::timeout, [this] {
            QWidget* w = whenmodal::ShownWidget(Kind_);
            if (!w)
                return;
            Timer_.stop();
            Seen_ = true;
            if (auto* box = qobject_cast<QMessageBox*>(w))
                Text_ = box->text();
            Act_(w);
        });
        Timer_.start(10);
    }
    bool Seen() const { return Seen_; }
    QString Text() const { return Text_; } // a message box's text

private:
    whenmodal::TShown Kind_;
    std::function<void(QWidget*)> Act_;
    QTimer Timer_;
    bool Seen_ = false;
    QString Text_;
};

// Presses a message box's button; closes any other dialog.
inline std::function<void(QWidget*)> PressButton(QMessageBox::StandardButton button) {
    return [button](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (box && box->button(button))
            box->button(button)->click();
        else
            w->close();
    };
}

// Returns once the event loop has handled every event posted so far (and the
// events those posted in turn, up to a few rounds): for a test that proves
// something did NOT come up after a step. It waits for that state, not for a
// time: a marker event, posted at the lowest priority behind everything the
// step queued, is seen by the loop.
inline void HandlePostedEvents(int rounds = 3) {
    class TMarker : public QObject {
    public:
        bool Seen = false;
        bool event(QEvent* e) override {
            if (e->type() != QEvent::User)
                return QObject::event(e);
            Seen = true;
            return true;
        }
    };
    for (int i = 0; i < rounds; ++i) {
        TMarker marker;
        QCoreApplication::postEvent(&marker, new QEvent(QEvent::User), Qt::LowEventPriority - 100);
        QDeadlineTimer guard(60000); // a guard against a loop that never gets there, not a wait
        while (!marker.Seen && !guard.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

// While it lives, closes every modal dialog that comes up (so no test hangs
// in a dialog's exec()) and notes it: for tests that prove a dialog did not
// come. Watching MessageBoxes, it accepts only message boxes (their OK) and
// leaves other dialogs to the test: for tests that count the notices a step
// gives while they drive a dialog of their own.
class TModalWatch {
public:
    enum TWatchFor { AnyDialog, MessageBoxes };
    explicit TModalWatch(TWatchFor what = AnyDialog) {
        QObject::connect(&Timer_, &QTimer::timeout, [this, what] {
            QWidget* m = QApplication::activeModalWidget();
            auto* box = qobject_cast<QMessageBox*>(m);
            if (!m || (what == MessageBoxes && !box))
                return;
            Seen_ += QString::fromLatin1(m->metaObject()->className()) + " \"" + m->windowTitle() + "\" ";
            if (box)
                Texts_ << box->text();
            if (what == MessageBoxes)
                box->accept();
            else
                whenmodal::CloseActiveModal();
        });
        Timer_.start(10);
    }
    // The dialogs that came up, empty when none.
    QString Seen() const { return Seen_; }
    // The texts of the message boxes that came up, in order.
    QStringList Texts() const { return Texts_; }

private:
    QTimer Timer_;
    QString Seen_;
    QStringList Texts_;
};
