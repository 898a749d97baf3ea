#pragma once
// The colour palettes of the toolbar's "Line" and "Fill" drop-downs: a grid of
// colour swatches and a "More colours.." button; choosing one sets the colour,
// closes the drop-down and reports the change.

#include "platform/Colors.h"

#include <QWidget>

class TColorPalette : public QWidget {
    Q_OBJECT
public:
    explicit TColorPalette(TColor initial, QWidget* parent = nullptr);
    // Makes the swatches and the "More colours.." button, once: the window
    // calls it when the drop-down is about to open, so that the eighty
    // swatch buttons of the two palettes cost nothing at start-up.
    void BuildSwatches();

    TColor Color() const { return Color_; }
    // Sets the colour; emits Change only when notify is true.
    void SetColor(TColor color, bool notify = false);
    // The swatch colours, row by row.
    static const QList<TColor>& Swatches();
    // An icon for the drop-down button: the motif with a bar of the colour.
    static QIcon ButtonIcon(const QString& motif, TColor color);

signals:
    void Change();
    void Chosen(); // a swatch was picked (the drop-down closes)

private:
    TColor Color_;
    bool Built_ = false;
};
