#pragma once
// Answering the real programs' dialogs from a test: the code runs as soon as
// the next modal dialog of the wanted type is up.

#include <QApplication>
#include <QTimer>
#include <functional>

template <class T>
void WhenModal(std::function<void(T*)> fn) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, fn] {
        if (auto* d = qobject_cast<T*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            fn(d);
        }
    });
    timer->start();
}
