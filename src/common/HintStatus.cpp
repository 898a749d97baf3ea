/*
 * Shows each status tip the watched window receives in the given label by filtering the window's
 * StatusTip events, with a single space when the tip is empty.
 */
#include "HintStatus.h"

#include <QLabel>
#include <QStatusTipEvent>
#include <QWidget>

// Parented to the window, the filter is deleted together with it.
THintStatus::THintStatus(QWidget* window, QLabel* statusLabel) : QObject(window), Label_(statusLabel) {
    window->installEventFilter(this);
}

void THintStatus::ShowHintInStatus(QLabel* statusLabel, const QString& hint) {
    statusLabel->setText(hint.isEmpty() ? QStringLiteral(" ") : hint);
}

bool THintStatus::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::StatusTip) {
        ShowHintInStatus(Label_, static_cast<QStatusTipEvent*>(event)->tip());
        return true; // the label, not the status bar's own message, shows it
    }
    return QObject::eventFilter(watched, event);
}
