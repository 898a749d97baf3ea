#pragma once
// The skins of the Appearance menu: named looks for the whole program, each a
// palette and a set of colours that one proxy over Qt's Fusion style paints
// the menus, toolbars, docks, list boxes, progress bars and the status bar
// with. "Default" is Fusion's plain look. "System colours" is Fusion in the
// desktop's own palette, which follows the desktop's theme (a high-contrast
// one included); it is chosen by itself at start when the desktop asks for
// high contrast. No skin touches the question drawn in the window or printed
// from it. No style sheet is involved: styling every widget through one
// would slow the programs' start several times over.

#include <QObject>
#include <QPalette>
#include <QStringList>

class TSkinManager : public QObject {
    Q_OBJECT
public:
    static TSkinManager& Instance();
    // Puts the programs' style (Fusion, painted in the skin's colours once a
    // skin is set) in place. Called before any window is built, so that
    // widgets are made under the style they will be drawn with.
    static void InstallStyle();

    // "Default", "System colours", then the named skins in alphabetical order.
    static QStringList SkinNames();
    static QString SystemColoursName() { return QStringLiteral("System colours"); }
    // The skin a program starts with when none is stored.
    static QString DefaultSkinName() { return QStringLiteral("Office 2007 Blue"); }

    QString CurrentSkin() const { return Current_; }
    // Applies the skin of that name, matched without regard to case. An
    // unknown name changes nothing and returns false.
    bool SetSkin(const QString& name);
    // The registered spelling of a name given in any case; empty if unknown.
    static QString CanonicalName(const QString& name);

    // Whether a palette is a high-contrast one: its window and list grounds
    // black or white (not the light grey of ordinary themes) and its texts at
    // a contrast of at least 7:1 against them.
    static bool IsHighContrast(const QPalette& palette);
    // Whether the desktop asks for high contrast: its palette is a
    // high-contrast one (the GTK and KDE high-contrast themes give such), or
    // GTK_THEME or the desktop's icon theme names a "HighContrast" theme.
    bool DesktopAsksHighContrast() const;
    // The desktop's palette, as the programs found it before any skin.
    QPalette DesktopPalette() const;
    // At start, after the stored skin was applied: when the desktop asks for
    // high contrast, switches to System colours and returns true. The skin
    // it replaced stays the one to store, until the user chooses another.
    bool FollowDesktopContrast();
    // The skin to keep in the settings: the user's choice, never the one
    // FollowDesktopContrast put in place.
    QString SkinToStore() const { return Automatic_ ? Replaced_ : Current_; }

signals:
    void SkinChanged(const QString& name);

private:
    TSkinManager() = default;
    void KeepDesktopPalette();
    QString Current_ = QStringLiteral("Default");
    bool Applied_ = false; // the current skin's palette and colours are set
    bool Automatic_ = false; // System colours chosen for a high-contrast desktop
    QString Replaced_;       // the skin it replaced
    QPalette Desktop_;
    bool DesktopKept_ = false;
};
