#pragma once
// Mouse events given to a window as the window system gives them, so that Qt
// itself decides what the widget under the mouse receives: a press soon after
// a release of the same button, near the same place, reaches the widget as a
// double-click event and not as a press (QTest's events sent straight to a
// widget never do that).

#include <QCoreApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

class THand {
public:
    explicit THand(QWidget* widget) : Widget_(widget) {}

    void Press(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        Buttons_ |= button;
        Send(at, QEvent::MouseButtonPress, button);
    }
    void Release(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        Buttons_ &= ~button;
        Send(at, QEvent::MouseButtonRelease, button);
    }
    void Move(QPoint at) { Send(at, QEvent::MouseMove, Qt::NoButton); }
    void Click(QPoint at) {
        Press(at);
        Release(at);
    }
    // Longer than any double-click time.
    static void Pause() { QTest::lastMouseTimestamp += 5000; }

private:
    void Send(QPoint at, QEvent::Type type, Qt::MouseButton button) {
        QTest::lastMouseTimestamp += 20; // quick hands: 20 ms between events
        QWindow* window = Widget_->window()->windowHandle();
        const QPointF local = Widget_->mapTo(Widget_->window(), at);
        qt_handleMouseEvent(window, local, window->mapToGlobal(local), Buttons_, button, type, Qt::NoModifier,
                            QTest::lastMouseTimestamp);
        QCoreApplication::processEvents();
    }
    QWidget* Widget_;
    Qt::MouseButtons Buttons_;
};
