#pragma once
// Opening either program's main window as a person does: the editor started
// and then told to open a file, the viewer given the file on its command
// line; the window shown, on the screen and (when asked) active before the
// test goes on. Include the window's own header first.

#include <QCoreApplication>
#include <QSize>
#include <QStringList>
#include <QTest>
#include <memory>
#include <type_traits>

struct TOpenWindow {
    QSize Size{1000, 800}; // an invalid size leaves the window's own
    bool Active = false; // wait until it holds the keyboard, not only until it is on the screen
};

// The shown window with file open (none when file is empty), or null when
// the window never came on the screen: the caller checks QVERIFY(w).
template <class TWindow>
std::unique_ptr<TWindow> OpenWindow(const QString& file = {}, const TOpenWindow& how = {}) {
    constexpr bool takesCommandLine = std::is_constructible_v<TWindow, QStringList>;
    std::unique_ptr<TWindow> w;
    if constexpr (takesCommandLine)
        w = std::make_unique<TWindow>(file.isEmpty() ? QStringList{} : QStringList{file});
    else
        w = std::make_unique<TWindow>();
    if (how.Size.isValid())
        w->resize(how.Size);
    w->show();
    if (how.Active) {
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w.get()))
            return nullptr;
    } else if (!QTest::qWaitForWindowExposed(w.get())) {
        return nullptr;
    }
    if constexpr (!takesCommandLine)
        if (!file.isEmpty())
            w->OpenQuestionFile(file);
    QCoreApplication::processEvents();
    return w;
}
