#pragma once
// The panel an editor window draws on, for the benchmarks that time its
// drawing. Found by its object name once per window (the benchmark windows
// live as long as the program), so that the timed loops do not search the
// window's children.

#include "common/PaintPanel.h"
#include "editor/EditorWindow.h"

inline TPaintPanel* Panel(TEditorWindow& w) {
    static TEditorWindow* found = nullptr;
    static TPaintPanel* panel = nullptr;
    if (found != &w) {
        found = &w;
        panel = w.findChild<TPaintPanel*>(QStringLiteral("PicturePanel"));
    }
    return panel;
}
