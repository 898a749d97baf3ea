#pragma once
// Reaching what a person can reach in a window: a widget or an action found
// by its object name (the name of its role: "FileMenu", "InsertPictureAction",
// "PicturePanel", ...), never a field of the window's class.

#include <QObject>
#include <QTest>
#include <QWidget>

// The child of window named objectName, of type T. When there is none the
// test program stops at once, naming what is missing in which window: no
// test can go on without a control it means to use, and a null must never
// reach the test.
template <class T>
T* Ui(const QObject& window, const char* objectName) {
    T* found = window.findChild<T*>(QString::fromLatin1(objectName));
    if (!found)
        qFatal("no %s named \"%s\" in %s (in the test %s)", T::staticMetaObject.className(), objectName,
               window.metaObject()->className(),
               QTest::currentTestFunction() ? QTest::currentTestFunction() : "none");
    return found;
}
