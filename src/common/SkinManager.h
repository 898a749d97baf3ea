#pragma once
// The skins of the Appearance menu: named looks for the whole program, each a
// palette and a set of colours that one proxy over Qt's Fusion style paints
// the menus, toolbars, docks, list boxes, progress bars and the status bar
// with. "Default" is Fusion's plain look. No style sheet is involved: styling
// every widget through one would slow the programs' start several times over.

#include <QObject>
#include <QStringList>

class TSkinManager : public QObject {
    Q_OBJECT
public:
    static TSkinManager& Instance();
    // Puts the programs' style (Fusion, painted in the skin's colours once a
    // skin is set) in place. Called before any window is built, so that
    // widgets are made under the style they will be drawn with.
    static void InstallStyle();

    // "Default", then the named skins in alphabetical order.
    static QStringList SkinNames();
    // The skin a program starts with when none is stored.
    static QString DefaultSkinName() { return QStringLiteral("Office 2007 Blue"); }

    QString CurrentSkin() const { return Current_; }
    // Applies the skin of that name, matched without regard to case. An
    // unknown name changes nothing and returns false.
    bool SetSkin(const QString& name);
    // The registered spelling of a name given in any case; empty if unknown.
    static QString CanonicalName(const QString& name);

signals:
    void SkinChanged(const QString& name);

private:
    TSkinManager() = default;
    QString Current_ = QStringLiteral("Default");
    bool Applied_ = false; // the current skin's palette and colours are set
};
