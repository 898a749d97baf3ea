/*
 * Defines the skin table as colour strings, turns a skin into an application palette, and installs
 * one proxy over Fusion that paints bars, hot items, menus, dock titles, splitters and progress
 * chunks in the current skin's colours. TSkinManager, a single instance, applies a skin by name.
 * It keeps the desktop palette from before the first skin, points the style at the chosen table
 * entry (or none), sets the application palette, repaints the top-level windows and emits
 * SkinChanged. High contrast is judged from relative luminance and contrast ratios of palette
 * colours, and from theme names; FollowDesktopContrast switches to System colours while
 * remembering the user's skin for storage.
 */
#include "SkinManager.h"

#include "platform/Colors.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QPalette>
#include <QIcon>
#include <QPixmap>
#include <QPolygonF>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>
#include <cmath>
#include <QtMath>

namespace {

// The colours one skin is made of.
struct SkinDef {
    // Matched without regard to case by FindSkin and listed by SkinNames; every other field is a
    // colour string turned into a QColor when used.
    const char* Name;
    const char* Window;      // window and dialog ground
    const char* Base;        // list boxes, text boxes
    const char* Text;        // text on Window and Base
    const char* BarTop;      // toolbar and menu bar gradient
    const char* BarBottom;
    const char* BarText;     // text on the bars
    const char* MenuBg;      // drop-down menus
    const char* Border;      // bar and menu outlines
    const char* HotTop;      // hovered / pressed items
    const char* HotBottom;
    const char* HotBorder;
    const char* HotText;
    const char* Selection;   // selected list item
    const char* SelectionText;
};

// Alphabetical, as the Appearance menu lists them.
const SkinDef Skins[] = {
    {"Aluminum", "#e4e6e8", "#ffffff", "#1e2226", "#f4f5f6", "#c9ced3", "#1e2226", "#f7f8f9",
     "#9aa2aa", "#dfe8f1", "#b6c7d8", "#6d8fb3", "#10202e", "#6d8fb3", "#ffffff"},
    {"Athen", "#eef0f3", "#ffffff", "#20242a", "#fbfcfd", "#dfe3e9", "#20242a", "#ffffff",
     "#b4bcc7", "#ffe3b3", "#f5b14a", "#d98b1c", "#2a1a00", "#f0a030", "#1b1200"},
    {"Dream", "#f5eefa", "#fffaff", "#2d1f3a", "#f3e6fa", "#d6bde6", "#2d1f3a", "#fcf6ff",
     "#b096c6", "#ead4f7", "#c79ae3", "#9a64c0", "#2a0f3f", "#a070c0", "#ffffff"},
    {"Eos", "#f5f5f5", "#ffffff", "#333333", "#fafafa", "#e6e6e6", "#333333", "#ffffff",
     "#c4c4c4", "#d6ecfa", "#a8d4f2", "#3d9bda", "#0c2c44", "#3d9bda", "#ffffff"},
    {"Human", "#efebe3", "#ffffff", "#2e2a25", "#f6f2ea", "#d9cfbd", "#2e2a25", "#fbf8f2",
     "#b2a58e", "#fbd2b9", "#f49a6a", "#d8612c", "#3a1504", "#f07746", "#ffffff"},
    {"Leopard", "#e8e8e8", "#ffffff", "#1a1a1a", "#ececec", "#bcbcbc", "#1a1a1a", "#f6f6f6",
     "#8e8e8e", "#cfdcf3", "#8fb0e6", "#3875d7", "#061a3d", "#3875d7", "#ffffff"},
    {"Office 2003", "#f1f5fc", "#ffffff", "#101c33", "#dbe7fb", "#a3c3f5", "#101c33", "#f6f6f6",
     "#7b9ad8", "#ffe6b4", "#ffc86e", "#000080", "#000000", "#316ac5", "#ffffff"},
    {"Office 2007 Black", "#3c3c3c", "#505050", "#f0f0f0", "#5a5a5a", "#262626", "#f0f0f0",
     "#f5f5f5", "#151515", "#fff1c8", "#ffc86a", "#c2953e", "#1f1300", "#ffc86a", "#1f1300"},
    {"Office 2007 Blue", "#dfe9f5", "#ffffff", "#15428b", "#e3effe", "#c3daf9", "#15428b",
     "#fafafa", "#8db2e3", "#fff4c6", "#ffd55a", "#c2a24a", "#15428b", "#ffd55a", "#15428b"},
    {"Office 2007 Silver", "#eceef2", "#ffffff", "#2c2c2c", "#f7f8fa", "#d3d7de", "#2c2c2c",
     "#fafafa", "#a4abb6", "#fff4c6", "#ffd55a", "#c2a24a", "#2c2c2c", "#ffd55a", "#2c2c2c"},
    {"Office XP", "#f6f5f1", "#ffffff", "#000000", "#faf9f6", "#dbd8d1", "#000000", "#fcfcf9",
     "#a7a39a", "#c1d2ee", "#b6c7e6", "#316ac5", "#000000", "#316ac5", "#ffffff"},
    {"Xito", "#f2f6f7", "#ffffff", "#1f3133", "#ffffff", "#e3eef0", "#1f3133", "#ffffff",
     "#a9c4c8", "#cdeeee", "#7fd0d0", "#2f9e9e", "#062626", "#2f9e9e", "#ffffff"},
};

// A linear search; "Default", "System colours" and unknown names have no entry and give nullptr.
const SkinDef* FindSkin(const QString& name) {
    for (const SkinDef& s : Skins)
        if (name.compare(QLatin1String(s.Name), Qt::CaseInsensitive) == 0)
            return &s;
    return nullptr;
}

QPalette PaletteFor(const SkinDef& s) {
    QPalette p;
    const QColor window(s.Window), base(s.Base), text(s.Text);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    // A ground for alternate rows 4% lighter than the window ground.
    p.setColor(QPalette::AlternateBase, window.lighter(104));
    p.setColor(QPalette::Text, text);
    // Buttons take the top colour of the bar gradient and the bar's text colour.
    p.setColor(QPalette::Button, QColor(s.BarTop));
    p.setColor(QPalette::ButtonText, QColor(s.BarText));
    p.setColor(QPalette::Highlight, QColor(s.Selection));
    p.setColor(QPalette::HighlightedText, QColor(s.SelectionText));
    p.setColor(QPalette::ToolTipBase, QColor(s.MenuBg));
    p.setColor(QPalette::ToolTipText, QColor("#202020"));
    p.setColor(QPalette::Link, QColor("#0645ad"));
    // lightness() runs from 0 to 255; a window ground brighter than 128 gets the darker grey, and
    // a dark ground gets the lighter one.
    const QColor grey = window.lightness() > 128 ? QColor("#8a8a8a") : QColor("#9a9a9a");
    // setColor without a group sets every group, so these Disabled overrides must come after those
    // calls or they would be overwritten.
    p.setColor(QPalette::Disabled, QPalette::WindowText, grey);
    p.setColor(QPalette::Disabled, QPalette::Text, grey);
    p.setColor(QPalette::Disabled, QPalette::ButtonText, grey);
    return p;
}

// A vertical gradient between two colours, spread over the whole height of
// the widget being painted (a menu bar item continues its bar's gradient).
QLinearGradient BarGradient(const QRect& rect, const QWidget* widget, const QColor& top, const QColor& bottom) {
    // With a widget the gradient spans rows 0 to the widget's height; otherwise it spans the rect
    // itself, and bottom() is inclusive, so a rect at top 10 and 20 rows high gives 10..30.
    const int y0 = widget ? 0 : rect.top();
    const int y1 = widget ? widget->height() : rect.bottom() + 1;
    QLinearGradient g(0, y0, 0, y1);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    return g;
}

// Fusion with the current skin's bars, hot items, menus and progress chunks
// painted over it. One object serves every skin: switching only swaps the
// colours it reads (and the application palette); with no skin it is plain
// Fusion.
class TSkinStyle : public QProxyStyle {
public:
    // QProxyStyle takes the Fusion style created here as its base.
    TSkinStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    // Null gives plain Fusion in every override below.
    void SetSkin(const SkinDef* skin) { Skin_ = skin; }

    // The chevrons of the menu bar's and toolbars' extension buttons, drawn
    // here: Fusion loads them as PNG images, and the first image read makes Qt
    // look through every image-format plug-in, which cost a tenth of the
    // programs' start-up for two buttons that are rarely seen.
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override {
        // Every other icon comes from Fusion unchanged.
        if (icon != SP_ToolBarHorizontalExtensionButton && icon != SP_ToolBarVerticalExtensionButton)
            return QProxyStyle::standardIcon(icon, option, widget);
        const qreal dpr = qApp->devicePixelRatio();
        // The pixmap is 8 logical pixels square in device pixels, rounded up: at a ratio of 1.25
        // it is 10 by 10.
        QPixmap chevron(qCeil(8 * dpr), qCeil(8 * dpr));
        chevron.setDevicePixelRatio(dpr);
        // Transparent, so only the strokes show on the button.
        chevron.fill(Qt::transparent);
        {
            // The painter lives in its own block so it finishes before the pixmap is wrapped in
            // the icon.
            QPainter p(&chevron);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1.5));
            // Two right-pointing strokes for a horizontal bar and two downward ones for a vertical
            // bar, all within the 8 by 8 box.
            if (icon == SP_ToolBarHorizontalExtensionButton) {
                p.drawPolyline(QPolygonF({{1, 1}, {3.5, 4}, {1, 7}}));
                p.drawPolyline(QPolygonF({{4.5, 1}, {7, 4}, {4.5, 7}}));
            } else {
                p.drawPolyline(QPolygonF({{1, 1}, {4, 3.5}, {7, 1}}));
                p.drawPolyline(QPolygonF({{1, 4.5}, {4, 7}, {7, 4.5}}));
            }
        }
        return QIcon(chevron);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        // With no skin, Fusion paints unchanged.
        if (!Skin_) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        switch (element) {
        case PE_PanelButtonTool:
            // A hovered, pressed or checked tool button gets the hot gradient, running the hover
            // way only when the button is neither pressed nor checked. A disabled button that is
            // only hovered returns here with no panel at all; buttons in none of these states go
            // to Fusion.
            if (option->state & (State_MouseOver | State_Sunken | State_On)) {
                if ((option->state & State_Enabled) || (option->state & State_On))
                    DrawHot(painter, option->rect, !(option->state & (State_Sunken | State_On)));
                return;
            }
            break;
        case PE_PanelMenuBar:
        case PE_PanelStatusBar:
            // The widget is passed, so a menu bar's gradient spans its full height even when only
            // part of it is painted.
            painter->fillRect(option->rect, BarGradient(option->rect, widget, C(Skin_->BarTop), C(Skin_->BarBottom)));
            painter->save();
            painter->setPen(C(Skin_->Border));
            // The status bar gets a line along its top edge; the menu bar gets one on the widget's
            // last row, so that items painted separately keep the line at the bar's bottom.
            if (element == PE_PanelStatusBar) {
                painter->drawLine(option->rect.topLeft(), option->rect.topRight());
            } else {
                const int y = widget ? widget->height() - 1 : option->rect.bottom();
                painter->drawLine(option->rect.left(), y, option->rect.right(), y);
            }
            painter->restore();
            return;
        case PE_FrameStatusBarItem:
            // Status bar items get no frame.
            return;
        case PE_PanelMenu:
        case PE_FrameMenu:
            // Menu frames are drawn only for QMenu widgets, and other frames go to Fusion; the
            // menu panel is always filled. The rect is shrunk by one so that the 1-pixel outline
            // stays inside it.
            if (qobject_cast<const QMenu*>(widget) || element == PE_PanelMenu) {
                painter->save();
                painter->setPen(C(Skin_->Border));
                if (element == PE_PanelMenu)
                    painter->setBrush(C(Skin_->MenuBg));
                painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
                painter->restore();
                return;
            }
            break;
        default:
            break;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (!Skin_) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        switch (element) {
        case CE_ToolBar:
            // A null widget makes each toolbar's gradient span its own rect.
            painter->fillRect(option->rect, BarGradient(option->rect, nullptr, C(Skin_->BarTop), C(Skin_->BarBottom)));
            painter->save();
            painter->setPen(C(Skin_->Border));
            painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
            painter->restore();
            return;
        case CE_MenuBarEmptyArea:
            // The part of the menu bar with no items is painted as bar ground.
            drawPrimitive(PE_PanelMenuBar, option, painter, widget);
            return;
        case CE_MenuBarItem:
            if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
                // Each item repaints the bar beneath it first, so its gradient lines up with the
                // rest of the bar.
                drawPrimitive(PE_PanelMenuBar, option, painter, widget);
                const bool hot = (item->state & State_Selected) && (item->state & State_Enabled);
                if (hot)
                    DrawHot(painter, item->rect.adjusted(0, 1, 0, -2), true);
                QPalette pal = item->palette;
                // The text colour is passed through ButtonText of a copied palette, so the item's
                // own palette is left unchanged.
                pal.setColor(QPalette::ButtonText, C(hot ? Skin_->HotText : Skin_->BarText));
                int align = Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextDontClip | Qt::TextSingleLine;
                // The mnemonic underline is hidden when the style says shortcuts are not
                // underlined at that moment.
                if (!proxy()->styleHint(SH_UnderlineShortcut, item, widget))
                    align |= Qt::TextHideMnemonic;
                proxy()->drawItemText(painter, item->rect.adjusted(0, 1, 0, -2), align, pal,
                                      item->state & State_Enabled, item->text, QPalette::ButtonText);
                return;
            }
            break;
        case CE_MenuItem:
        case CE_MenuEmptyArea:
            if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
                QStyleOptionMenuItem o(*item);
                // A separator without text is a single line, inset 28 pixels from the left and 6
                // from the right; separators with text go on to Fusion.
                if (o.menuItemType == QStyleOptionMenuItem::Separator && o.text.isEmpty()) {
                    const int y = o.rect.center().y();
                    painter->save();
                    painter->setPen(C(Skin_->Border));
                    painter->drawLine(o.rect.left() + 28, y, o.rect.right() - 6, y);
                    painter->restore();
                    return;
                }
                if ((o.state & State_Selected) && (o.state & State_Enabled))
                    DrawHot(painter, o.rect.adjusted(1, 0, -1, 0), true);
                // Fusion draws the text and icon on the colours of a plain menu;
                // its own highlight is made invisible over the gradient.
                o.palette.setColor(QPalette::Highlight, Qt::transparent);
                // Text of the selected item, drawn over the hot gradient.
                o.palette.setColor(QPalette::HighlightedText, C(Skin_->HotText));
                o.palette.setColor(QPalette::Window, C(Skin_->MenuBg));
                o.palette.setColor(QPalette::Base, C(Skin_->MenuBg));
                // Only the Active and Inactive groups are set, so a disabled item keeps the
                // Disabled text colour of the palette it came with.
                for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}) {
                    o.palette.setColor(QPalette::Active, role, MenuText);
                    o.palette.setColor(QPalette::Inactive, role, MenuText);
                }
                QProxyStyle::drawControl(element, &o, painter, widget);
                return;
            }
            break;
        case CE_DockWidgetTitle:
            if (const auto* dock = qstyleoption_cast<const QStyleOptionDockWidget*>(option)) {
                const QRect r = dock->rect;
                // Gradient and outline first; Fusion then draws the title text and buttons over
                // them in the bar's text colour.
                painter->fillRect(r, BarGradient(r, nullptr, C(Skin_->BarTop), C(Skin_->BarBottom)));
                painter->save();
                painter->setPen(C(Skin_->Border));
                painter->drawRect(r.adjusted(0, 0, -1, -1));
                painter->restore();
                QStyleOptionDockWidget o(*dock);
                o.palette.setColor(QPalette::WindowText, C(Skin_->BarText));
                QProxyStyle::drawControl(element, &o, painter, widget);
                return;
            }
            break;
        case CE_Splitter:
            // A flat fill in the lower bar colour.
            painter->fillRect(option->rect, C(Skin_->BarBottom));
            return;
        case CE_ProgressBarContents:
            if (const auto* bar = qstyleoption_cast<const QStyleOptionProgressBar*>(option)) {
                // Computed in 64 bits, so maximum minus minimum cannot overflow int even at the
                // extremes of the range.
                const qint64 span = qint64(bar->maximum) - bar->minimum;
                const bool horizontal = bar->state & State_Horizontal;
                if (span > 0 && horizontal) {
                    // The progress is clamped into 0..span, so values outside the range give an
                    // empty or a full chunk.
                    const qint64 done = qBound<qint64>(0, qint64(bar->progress) - bar->minimum, span);
                    const QRect inner = bar->rect.adjusted(1, 1, -1, -1);
                    // For example, an inner width of 98 with a range of 0..200 and progress 50
                    // gives 98 * 50 / 200 = 24 pixels.
                    const int w = int(inner.width() * done / span);
                    if (w <= 0)
                        return;
                    // The chunk grows from the right when exactly one of inverted appearance and
                    // right-to-left direction holds; with both set, the two cancel out.
                    const bool fromRight = bar->invertedAppearance != (bar->direction == Qt::RightToLeft);
                    const QRect chunk = fromRight ? QRect(inner.right() - w + 1, inner.top(), w, inner.height())
                                                  : QRect(inner.left(), inner.top(), w, inner.height());
                    painter->fillRect(chunk, BarGradient(chunk, nullptr, C(Skin_->HotTop), C(Skin_->HotBottom)));
                    return;
                }
                // A range of zero width (busy) or a vertical bar reaches this line.
                QStyleOptionProgressBar o(*bar); // busy or vertical: Fusion's chunk in the skin's colour
                o.palette.setColor(QPalette::Highlight, C(Skin_->HotBottom));
                QProxyStyle::drawControl(element, &o, painter, widget);
                return;
            }
            break;
        default:
            break;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        // A hovered, pressed or checked tool button draws its text in the hot text colour over the
        // gradient painted by drawPrimitive.
        if (Skin_ && control == CC_ToolButton && (option->state & (State_MouseOver | State_Sunken | State_On))) {
            if (const auto* button = qstyleoption_cast<const QStyleOptionToolButton*>(option)) {
                QStyleOptionToolButton o(*button); // the text of a hot button
                o.palette.setColor(QPalette::ButtonText, C(Skin_->HotText));
                QProxyStyle::drawComplexControl(control, &o, painter, widget);
                return;
            }
        }
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }

private:
    // Parses one of the table's colour strings each time it is needed.
    static QColor C(const char* name) { return QColor::fromString(QLatin1String(name)); }

    // A hovered (top to bottom) or pressed and checked (bottom to top) item.
    void DrawHot(QPainter* painter, const QRect& rect, bool hover) const {
        // The gradient spans the rect's rows; hover puts HotTop at the top, and pressed or checked
        // reverses the two colours.
        QLinearGradient g(0, rect.top(), 0, rect.bottom() + 1);
        g.setColorAt(hover ? 0 : 1, C(Skin_->HotTop));
        g.setColorAt(hover ? 1 : 0, C(Skin_->HotBottom));
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(C(Skin_->HotBorder));
        painter->setBrush(g);
        // The half-pixel inset puts the antialiased 1-pixel outline on pixel centres inside the
        // rect; the corners have a radius of 3.
        painter->drawRoundedRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
        painter->restore();
    }

    // Menu item text has this one dark colour whatever the skin.
    const QColor MenuText{0x1b, 0x1b, 0x1b};
    const SkinDef* Skin_ = nullptr;
};

// The application's style, put in place by the first skin applied.
TSkinStyle* SkinStyle() {
    // The style already in place is reused when it is ours; otherwise a new one is created and set
    // on the application.
    if (auto* style = dynamic_cast<TSkinStyle*>(QApplication::style()))
        return style;
    auto* style = new TSkinStyle;
    QApplication::setStyle(style);
    return style;
}

} // namespace

void TSkinManager::InstallStyle() {
    // Done only under a QApplication, since only widget programs have a style; the desktop palette
    // is captured once the style is in place.
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        SkinStyle();
        Instance().KeepDesktopPalette();
    }
}

void TSkinManager::KeepDesktopPalette() {
    // Until a skin sets its own, the application palette is the desktop's
    // (its theme's colours over the style's).
    if (DesktopKept_ || Applied_ || !qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    Desktop_ = QGuiApplication::palette();
    DesktopKept_ = true;
}

QPalette TSkinManager::DesktopPalette() const {
    if (DesktopKept_)
        return Desktop_;
    // Before any capture this is the current application palette, or an empty one when no GUI
    // application exists.
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::palette() : QPalette();
}

namespace {

// WCAG's relative luminance and contrast ratio.
double Luminance(const QColor& c) {
    // Converts each sRGB channel to linear light and weights red, green and blue by their share in
    // perceived brightness.
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    const QColor rgb = c.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) + 0.0722 * channel(rgb.blueF());
}

double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    // The ratio runs from 1 to 21: black against white gives (1 + 0.05) / (0 + 0.05) = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool BlackOrWhite(const QColor& c) {
    const double l = Luminance(c);
    // The ground counts as black or white only when its luminance is within 0.02 of either end.
    return l <= 0.02 || l >= 0.95;
}

} // namespace

bool TSkinManager::IsHighContrast(const QPalette& p) {
    const QColor window = p.color(QPalette::Active, QPalette::Window);
    const QColor base = p.color(QPalette::Active, QPalette::Base);
    return BlackOrWhite(window) && BlackOrWhite(base) &&
           Contrast(p.color(QPalette::Active, QPalette::WindowText), window) >= 7.0 &&
           Contrast(p.color(QPalette::Active, QPalette::Text), base) >= 7.0;
}

bool TSkinManager::DesktopAsksHighContrast() const {
    const auto names = [](const QString& s) { return s.contains(QLatin1String("HighContrast"), Qt::CaseInsensitive); };
    // Any GTK_THEME value that contains "HighContrast", in any case, counts.
    if (names(qEnvironmentVariable("GTK_THEME")))
        return true;
    // The icon theme is asked for only when a GUI application exists.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) && names(QIcon::themeName()))
        return true;
    return IsHighContrast(DesktopPalette());
}

bool TSkinManager::FollowDesktopContrast() {
    // Nothing happens when System colours is already current or the desktop does not ask for high
    // contrast.
    if (Current_ == SystemColoursName() || !DesktopAsksHighContrast())
        return false;
    // Read before SetSkin, which overwrites Current_ and clears Automatic_; for that reason
    // Automatic_ is set only afterwards.
    const QString replaced = Current_;
    if (!SetSkin(SystemColoursName()))
        return false;
    Replaced_ = replaced;
    Automatic_ = true;
    return true;
}

TSkinManager& TSkinManager::Instance() {
    // Built on the first call; every later call returns the same object.
    static TSkinManager manager;
    return manager;
}

QStringList TSkinManager::SkinNames() {
    // "Default" and System colours come first, then the table's names in table order.
    QStringList names{QStringLiteral("Default"), SystemColoursName()};
    for (const SkinDef& s : Skins)
        names << QLatin1String(s.Name);
    return names;
}

// "default" gives "Default", a table name in any case gives the table's spelling, and an unknown
// name gives an empty string.
QString TSkinManager::CanonicalName(const QString& name) {
    if (name.compare(QLatin1String("Default"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Default");
    if (name.compare(SystemColoursName(), Qt::CaseInsensitive) == 0)
        return SystemColoursName();
    const SkinDef* s = FindSkin(name);
    return s ? QLatin1String(s->Name) : QString();
}

bool TSkinManager::SetSkin(const QString& name) {
    const QString canonical = CanonicalName(name);
    if (canonical.isEmpty())
        return false;
    // A later choice made by the user, or a repeat of the current one, clears the automatic
    // switch, so SkinToStore returns Current_ again.
    Automatic_ = false; // a skin set from here on is the one to store
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    // Without a QApplication, the name is only recorded and announced; no style or palette is
    // touched.
    if (app && canonical == Current_ && Applied_) {
        emit SkinChanged(Current_); // already in place: restyling again would only cost time
        return true;
    }
    if (app) {
        // The desktop palette is captured before the first palette change; Applied_ then stops any
        // later capture.
        KeepDesktopPalette();
        Applied_ = true;
        TSkinStyle* style = SkinStyle();
        // Colours a question names as system colours (the label font's window
        // text) keep the plain desktop values: a skin restyles the window, not
        // the question drawn in it or printed from it.
        SetSystemColorPalette(style->standardPalette());
        // Null for "Default" and System colours, which leaves the style as plain Fusion.
        const SkinDef* s = FindSkin(canonical);
        style->SetSkin(s);
        if (canonical == SystemColoursName()) {
            // An empty palette makes Qt take the desktop theme's colours for
            // every role, and follow the theme when it changes.
            QApplication::setPalette(QPalette());
        } else {
            // "Default" gets Fusion's own standard palette.
            QApplication::setPalette(s ? PaletteFor(*s) : style->standardPalette());
        }
        // The bars are painted from the style's colours, not the palette:
        // repaint whatever a palette change left alone.
        for (QWidget* w : QApplication::topLevelWidgets())
            w->update();
    }
    // Recorded only after styling, so a failed lookup above leaves the current skin unchanged.
    Current_ = canonical;
    emit SkinChanged(Current_);
    return true;
}
