/*
 * A colour chooser shown as a grid of forty fixed swatches plus a button that opens the standard
 * colour dialog. The constructor only stores the starting colour and sets up an empty vertical
 * layout, and BuildSwatches fills it once, on its first call. Picking a swatch or a dialog colour
 * goes through SetColor, which stores Color_ and emits Change. Chosen tells the owner that the
 * picking is over. ButtonIcon is independent of any instance: it draws an SVG motif with a bar of
 * the given colour beneath it for toolbar buttons.
 */
#include "ColorPalette.h"

#include <QColorDialog>
#include <QGridLayout>
#include <QIcon>
#include <QPainter>
#include <QtMath>
#include <QPushButton>
#include <QSvgRenderer>
#include <QToolButton>
#include <QVBoxLayout>

// Built once on first call and shared. The forty entries fill the grid eight to a row, giving five
// rows.
const QList<TColor>& TColorPalette::Swatches() {
    static const QList<TColor> colours = {
        RGBToColor(0, 0, 0),       RGBToColor(153, 51, 0),   RGBToColor(51, 51, 0),
        RGBToColor(0, 51, 0),      RGBToColor(0, 51, 102),   RGBToColor(0, 0, 128),
        RGBToColor(51, 51, 153),   RGBToColor(51, 51, 51),   RGBToColor(128, 0, 0),
        RGBToColor(255, 102, 0),   RGBToColor(128, 128, 0),  RGBToColor(0, 128, 0),
        RGBToColor(0, 128, 128),   RGBToColor(0, 0, 255),    RGBToColor(102, 102, 153),
        RGBToColor(128, 128, 128), RGBToColor(255, 0, 0),    RGBToColor(255, 153, 0),
        RGBToColor(153, 204, 0),   RGBToColor(51, 153, 102), RGBToColor(51, 204, 204),
        RGBToColor(51, 102, 255),  RGBToColor(128, 0, 128),  RGBToColor(153, 153, 153),
        RGBToColor(255, 0, 255),   RGBToColor(255, 204, 0),  RGBToColor(255, 255, 0),
        RGBToColor(0, 255, 0),     RGBToColor(0, 255, 255),  RGBToColor(0, 204, 255),
        RGBToColor(153, 51, 102),  RGBToColor(192, 192, 192), RGBToColor(255, 153, 204),
        RGBToColor(255, 204, 153), RGBToColor(255, 255, 153), RGBToColor(204, 255, 204),
        RGBToColor(204, 255, 255), RGBToColor(153, 204, 255), RGBToColor(204, 153, 255),
        RGBToColor(255, 255, 255),
    };
    return colours;
}

// The swatches are not built here; BuildSwatches adds them later to this same layout.
TColorPalette::TColorPalette(TColor initial, QWidget* parent) : QWidget(parent), Color_(initial) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 4, 4, 4);
}

// Built_ makes repeated calls do nothing, so the grid and the "More colours" button are added only
// once.
void TColorPalette::BuildSwatches() {
    if (Built_)
        return;
    Built_ = true;
    // Relies on the constructor having installed a QVBoxLayout as this widget's layout.
    auto* outer = static_cast<QVBoxLayout*>(layout());
    auto* grid = new QGridLayout;
    grid->setSpacing(2);
    const QList<TColor>& colours = Swatches();
    for (int i = 0; i < colours.size(); ++i) {
        const TColor c = colours[i];
        auto* b = new QToolButton(this);
        b->setFixedSize(18, 18);
        b->setAutoRaise(false);
        b->setAccessibleName(ColorToQColor(c).name());
        b->setToolTip(ColorToQColor(c).name());
        // The swatch is the button's icon: a style sheet of its own on each of
        // the forty buttons of both palettes cost more at start-up than the
        // rest of the toolbar.
        // Drawn at the screen's device pixel ratio, so that its edge stays
        // sharp on a scaled screen.
        const qreal dpr = devicePixelRatioF();
        // At a ratio of 1.5 the pixmap is ceil(21) = 21 pixels square, yet it still counts as 14
        // logical pixels.
        QPixmap swatch(qCeil(14 * dpr), qCeil(14 * dpr));
        swatch.setDevicePixelRatio(dpr);
        swatch.fill(ColorToQColor(c));
        {
            QPainter p(&swatch);
            p.setPen(QColor(0x80, 0x80, 0x80));
            // With a one-pixel pen, a rectangle from 0 to 13 outlines the full 14 by 14 logical
            // square in grey.
            p.drawRect(0, 0, 13, 13);
        }
        b->setIcon(QIcon(swatch));
        b->setIconSize(QSize(14, 14));
        // A swatch click emits Change (through SetColor) and then Chosen.
        connect(b, &QToolButton::clicked, this, [this, c] {
            SetColor(c, true);
            emit Chosen();
        });
        // Row and column come from the index: index 9 lands at row 1, column 1.
        grid->addWidget(b, i / 8, i % 8);
    }
    outer->addLayout(grid);
    auto* more = new QPushButton(tr("More colours.."), this);
    connect(more, &QPushButton::clicked, this, [this] {
        // The dialog opens on the current colour. Chosen is emitted whether or not a colour was
        // taken, and Change follows only when the dialog returned a valid colour.
        const QColor c = QColorDialog::getColor(ColorToQColor(Color_), this);
        emit Chosen();
        if (c.isValid())
            SetColor(QColorToColor(c), true);
    });
    outer->addWidget(more);
}

// Change is emitted only when notify is true. The stored colour changes either way, even when it
// equals the old one.
void TColorPalette::SetColor(TColor color, bool notify) {
    Color_ = color;
    if (notify)
        emit Change();
}

// motif is read as an SVG file name or resource path, then drawn at 16, 24, 32 and 48 pixels into
// a single QIcon.
QIcon TColorPalette::ButtonIcon(const QString& motif, TColor color) {
    QIcon icon;
    QSvgRenderer svg(motif); // read once for the four sizes
    for (int size : {16, 24, 32, 48}) {
        QPixmap pm(size, size);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        // The motif takes the top 78 % of the height (about 25 of 32 pixels), leaving room for the
        // colour bar below.
        svg.render(&p, QRectF(0, 0, size, size * 0.78));
        // The bar is a sixth of the size, but never thinner than 3 pixels: 16 gives 3, 24 gives 4,
        // 32 gives 5 and 48 gives 8.
        const int bar = std::max(3, size / 6);
        p.fillRect(QRect(1, size - bar, size - 2, bar), ColorToQColor(color));
        p.setPen(QColor(96, 96, 96));
        // The outline is one pixel narrower and shorter than the fill because drawRect's pen adds
        // one pixel to the right and bottom edges.
        p.drawRect(QRect(1, size - bar, size - 3, bar - 1));
        icon.addPixmap(pm);
    }
    return icon;
}
