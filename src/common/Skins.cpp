/*
 * Turns a skin name into application-wide colours. A fixed table holds twelve colour sets, and
 * each set is expanded into a QPalette and into a style sheet whose %Key% placeholders take the
 * set's colours. TSkinManager is one shared instance: it maps any casing of a name to its table
 * spelling, with "Default" standing for no table entry, and applies the result to the running
 * QApplication. SetSkin switches to the Fusion style, gives the system-colour palette the style's
 * plain palette, then installs the skin's palette and sheet, or, for "Default", the style's own
 * palette and an empty sheet. The current name is kept in Current_ and announced through
 * SkinChanged after every successful call.
 */
#include "Skins.h"

#include "platform/Colors.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

namespace {

// The colours one skin is made of.
struct SkinDef {
    // Looked up without regard to case; this spelling is what CanonicalName returns and what the
    // name list shows.
    const char* Name;
    // Every colour here is a "#rrggbb" string, parsed by QColor or pasted into the style sheet
    // unchanged.
    const char* Window;      // window and dialog ground
    const char* Base;        // list boxes, text boxes
    const char* Text;        // text on Window and Base
    const char* BarTop;      // toolbar and menu bar gradient
    // Lower stop of every bar gradient, and also the plain colour of splitter handles.
    const char* BarBottom;
    const char* BarText;     // text on the bars
    const char* MenuBg;      // drop-down menus
    const char* Border;      // bar and menu outlines
    const char* HotTop;      // hovered / pressed items
    // Checked and pressed tool buttons swap HotTop and HotBottom, so the gradient runs the other
    // way and looks pushed in.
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

// Linear scan of the table, compared case-insensitively, so "office xp" finds "Office XP". An
// unknown or empty name, and "Default", which has no row, give nullptr.
const SkinDef* FindSkin(const QString& name) {
    for (const SkinDef& s : Skins)
        if (name.compare(QLatin1String(s.Name), Qt::CaseInsensitive) == 0)
            return &s;
    return nullptr;
}

// Maps the skin onto palette roles for widgets that the style sheet does not reach. Buttons take
// the bar colours, and tool tips take the menu background.
QPalette PaletteFor(const SkinDef& s) {
    QPalette p;
    const QColor window(s.Window), base(s.Base), text(s.Text);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    // AlternateBase comes from the window colour made 4 % lighter, not from Base.
    p.setColor(QPalette::AlternateBase, window.lighter(104));
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, QColor(s.BarTop));
    p.setColor(QPalette::ButtonText, QColor(s.BarText));
    p.setColor(QPalette::Highlight, QColor(s.Selection));
    p.setColor(QPalette::HighlightedText, QColor(s.SelectionText));
    p.setColor(QPalette::ToolTipBase, QColor(s.MenuBg));
    // Tool tip text and link colours are fixed and do not change with the skin.
    p.setColor(QPalette::ToolTipText, QColor("#202020"));
    p.setColor(QPalette::Link, QColor("#0645ad"));
    // Disabled text is a little darker on a light window and lighter on a dark one. "#3c3c3c"
    // (Office 2007 Black) has lightness 60, which is not above 128, so it gets "#9a9a9a".
    const QColor grey = window.lightness() > 128 ? QColor("#8a8a8a") : QColor("#9a9a9a");
    p.setColor(QPalette::Disabled, QPalette::WindowText, grey);
    p.setColor(QPalette::Disabled, QPalette::Text, grey);
    p.setColor(QPalette::Disabled, QPalette::ButtonText, grey);
    return p;
}

// The template uses placeholders such as %BarTop%. Each key is bounded by percent signs on both
// sides, and the colour values contain none, so one replacement cannot create or match another
// key, whatever the order.
QString SheetFor(const SkinDef& s) {
    QString sheet = QStringLiteral(R"(
QMenuBar { background: qlineargradient(x1:0,y1:0,x2:0,y2:1, stop:0 %BarTop%, stop:1 %BarBottom%);
  color: %BarText%; border-bottom: 1px solid %Border%; }
QMenuBar::item { background: transparent; padding: 3px 8px; border: 1px solid transparent; border-radius: 3px; }
QMenuBar::item:selected, QMenuBar::item:pressed {
  background: qlineargradient(x1:0,y1:0,x2:0,y2:1, stop:0 %HotTop%, stop:1 %HotBottom%);
  border: 1px solid %HotBorder%; color: %HotText%; }
QMenu { background: %MenuBg%; color: #1b1b1b; border: 1px solid %Border%; padding: 2px; }
QMenu::item { padding: 4px 24px 4px 28px; border: 1px solid transparent; border-radius: 2px; }
QMenu::item:selected { background: qlineargradient(x1:0,y1:0,x2:0,y2:1, stop:0 %HotTop%, stop:1 %HotBottom%);
  border: 1px solid %HotBorder%; color: %HotText%; }
QMenu::item:disabled { color: #9a9a9a; }
QMenu::separator { height: 1px; background: %Border%; margin: 3px 6px 3px 28px; }
QMenu::icon { padding-left: 4px; }
QToolBar { background: qlineargradient(x1:0,y1:0,x2:0,y2:1, stop:0 %BarTop%, stop:1 %BarBottom%);
  border: 1px solid %Border%; spacing: 2px; padding: 2px; }
QToolBar QLabel { color: %BarText%; background: transparent; }
QToolButton { color: %BarText%; background: transparent; border: 1px solid transparent; border-radius: 3px; padding: 2px; }
QToolButton:hover { background: qlineargradient(x1:0,y1:0,x2:0,y2:1, stop:0 %HotTop%, stop:1 %HotBottom%);
  border: 1px solid %HotBorder%; color: %HotText%; }
QToolButton:checked, QToolButton:pressed {
  background: qlineargradient(x1:0,y1:0,x2:0,y2:1, stop:0 %HotBottom%, stop:1 %HotTop%);
  border: 1px solid %HotBorder%; color: %HotText%; }
QToolButton:disabled { color: #9a9a9a; }
QDockWidget { color: %BarText%; }
QDockWidget::title { background: qlineargradient(x1:0,y1:0,x2:0,y2:1, stop:0 %BarTop%, stop:1 %BarBottom%);
  padding: 3px; border: 1px solid %Border%; }
QListWidget, QListView { background: %Base%; color: %Text%; border: 1px solid %Border%;
  selection-background-color: %Selection%; selection-color: %SelectionText%; }
QStatusBar { background: qlineargradient(x1:0,y1:0,x2:0,y2:1, stop:0 %BarTop%, stop:1 %BarBottom%);
  color: %BarText%; border-top: 1px solid %Border%; }
QStatusBar QLabel { color: %BarText%; background: transparent; }
QStatusBar::item { border: none; }
QSplitter::handle { background: %BarBottom%; }
QScrollArea { background: %Window%; border: 1px solid %Border%; }
QProgressBar { border: 1px solid %Border%; border-radius: 2px; background: %Base%; text-align: center; color: %Text%; }
QProgressBar::chunk { background: qlineargradient(x1:0,y1:0,x2:0,y2:1, stop:0 %HotTop%, stop:1 %HotBottom%); }
)");
    // Every placeholder in the template needs an entry here. One without an entry stays in the
    // sheet as literal text. Drop-down menu text and disabled item text are fixed in the template
    // and take no skin value.
    const std::pair<const char*, const char*> fields[] = {
        {"%Window%", s.Window}, {"%Base%", s.Base}, {"%Text%", s.Text},
        {"%BarTop%", s.BarTop}, {"%BarBottom%", s.BarBottom}, {"%BarText%", s.BarText},
        {"%MenuBg%", s.MenuBg}, {"%Border%", s.Border}, {"%HotTop%", s.HotTop},
        {"%HotBottom%", s.HotBottom}, {"%HotBorder%", s.HotBorder}, {"%HotText%", s.HotText},
        {"%Selection%", s.Selection}, {"%SelectionText%", s.SelectionText},
    };
    // QString::replace matches case-sensitively and replaces every occurrence of the key.
    for (const auto& [key, value] : fields)
        sheet.replace(QLatin1String(key), QLatin1String(value));
    return sheet;
}

} // namespace

// Function-local static: built on first use, and the same object is returned to every caller.
TSkinManager& TSkinManager::Instance() {
    static TSkinManager manager;
    return manager;
}

// "Default" comes first, then the table in its alphabetical order, giving thirteen names.
QStringList TSkinManager::SkinNames() {
    QStringList names{QStringLiteral("Default")};
    for (const SkinDef& s : Skins)
        names << QLatin1String(s.Name);
    return names;
}

// "default" gives "Default" and "athen" gives "Athen". Any name that matches nothing, including an
// empty one, gives an empty string, which SetSkin treats as refusal.
QString TSkinManager::CanonicalName(const QString& name) {
    if (name.compare(QLatin1String("Default"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Default");
    const SkinDef* s = FindSkin(name);
    return s ? QLatin1String(s->Name) : QString();
}

// "Default" and unknown names both give an empty sheet.
QString TSkinManager::StyleSheetFor(const QString& name) {
    const SkinDef* s = FindSkin(name);
    return s ? SheetFor(*s) : QString();
}

// An unknown name returns false and leaves the current skin and the signal untouched.
bool TSkinManager::SetSkin(const QString& name) {
    const QString canonical = CanonicalName(name);
    if (canonical.isEmpty())
        return false;
    // Null when there is no application or it is not a QApplication. The name is then only
    // recorded, Applied_ stays false, and a later call with a QApplication still applies it
    // instead of taking the early return.
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (app && canonical == Current_ && Applied_) {
        emit SkinChanged(Current_); // already in place: restyling again would only cost time
        return true;
    }
    if (app) {
        Applied_ = true;
        // Fusion is needed for the palette and sheet to take full effect. The style is replaced
        // only when it is not already Fusion.
        if (QApplication::style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0)
            QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        // Colours a question names as system colours (the label font's window
        // text) keep the plain desktop values: a skin restyles the window, not
        // the question drawn in it or printed from it.
        SetSystemColorPalette(QApplication::style()->standardPalette());
        if (const SkinDef* s = FindSkin(canonical)) {
            QApplication::setPalette(PaletteFor(*s));
            app->setStyleSheet(SheetFor(*s));
        } else {
            // The "Default" path: CanonicalName accepted it, but it has no table row, so the
            // style's own palette returns and any skin sheet is cleared.
            QApplication::setPalette(QApplication::style()->standardPalette());
            app->setStyleSheet(QString());
        }
    }
    // Recorded even without a QApplication, so a later call with a QApplication still applies this
    // name.
    Current_ = canonical;
    emit SkinChanged(Current_);
    return true;
}
