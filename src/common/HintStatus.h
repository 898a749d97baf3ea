#pragma once
// The status bar text follows the hint of whatever is under the mouse: menu
// items, toolbar buttons, the list box and the paint panel (their status
// tips). Installed on a main window, it catches the window's status-tip events
// and puts the hint into one label, or a single blank when there is none.

#include <QObject>

class QLabel;

class THintStatus : public QObject {
    Q_OBJECT
public:
    THintStatus(QWidget* window, QLabel* statusLabel);

    // Sets the label to hint, or to " " when hint is empty.
    static void ShowHintInStatus(QLabel* statusLabel, const QString& hint);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* Label_;
};
