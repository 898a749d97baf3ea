/*
 * Builds the Appearance menu from the skin manager's list of skin names. Each name becomes a
 * checkable item in an exclusive group, holding the registered name as its data, and triggering an
 * item asks the manager to switch to that skin. The tick follows the manager's SkinChanged signal,
 * so a skin set from elsewhere is shown here as well.
 */
#include "AppearanceMenu.h"

#include "SkinManager.h"

#include <QActionGroup>

TAppearanceMenu::TAppearanceMenu(QWidget* parent) : QMenu(tr("&Appearance"), parent) {
    setObjectName(QStringLiteral("Appearance"));
    Group_ = new QActionGroup(this);
    Group_->setExclusive(true);
    for (const QString& name : TSkinManager::SkinNames()) {
        // Skin names are names; only the plain look and the desktop's own
        // colours are named in the user's language.
        const bool system = name == TSkinManager::SystemColoursName();
        // The first registered name is the plain look, which is labelled "Default" instead of by
        // its name.
        const bool plain = name == TSkinManager::SkinNames().constFirst();
        QAction* a = addAction(system ? tr("System colours") : plain ? tr("Default") : name);
        a->setCheckable(true);
        a->setData(name);
        a->setStatusTip(system ? tr("Use the desktop's own colours, a high-contrast theme included")
                               : tr("Use the %1 look").arg(a->text()));
        Group_->addAction(a);
        connect(a, &QAction::triggered, this, [name] { TSkinManager::Instance().SetSkin(name); });
    }
    connect(&TSkinManager::Instance(), &TSkinManager::SkinChanged, this, &TAppearanceMenu::UpdateChecks);
    UpdateChecks(TSkinManager::Instance().CurrentSkin());
}

QAction* TAppearanceMenu::SkinAction(const QString& name) const {
    // The comparison ignores case, so asking for "dark" finds an item registered as "Dark".
    for (QAction* a : Group_->actions())
        if (a->data().toString().compare(name, Qt::CaseInsensitive) == 0)
            return a;
    return nullptr;
}

void TAppearanceMenu::UpdateChecks(const QString& current) {
    // A name with no item leaves the previous tick where it was.
    if (QAction* a = SkinAction(current))
        a->setChecked(true);
}
