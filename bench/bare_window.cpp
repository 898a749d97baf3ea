// The floor of the start-up benchmark: a bare Qt program that shows an empty
// main window and leaves as soon as it is on screen.

#include <QApplication>
#include <QMainWindow>
#include <QTimer>
#include <QWindow>
#include <cstdlib>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(1024, 768);
    window.show();
    QTimer poll;
    poll.setInterval(1);
    QObject::connect(&poll, &QTimer::timeout, [&window] {
        if (window.windowHandle() && window.windowHandle()->isExposed())
            std::_Exit(0); // the time to the first window, not the tidying up
    });
    poll.start();
    return app.exec();
}
