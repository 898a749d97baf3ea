// The floor of the start-up benchmark: a bare Qt program that shows an empty
// main window and leaves as soon as it is on screen.

#include <QApplication>
#include <QMainWindow>
#include <QTimer>
#include <QWindow>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(1024, 768);
    window.show();
    QTimer poll;
    poll.setInterval(1);
    QObject::connect(&poll, &QTimer::timeout, [&window] {
        if (window.windowHandle() && window.windowHandle()->isExposed())
            QCoreApplication::exit(0);
    });
    poll.start();
    return app.exec();
}
