#include "AppearanceMenu.h"

#include "SkinManager.h"

#include <QActionGroup>

TAppearanceMenu::TAppearanceMenu(QWidget* parent) : QMenu(QStringLiteral("Appearance"), parent) {
    setObjectName(QStringLiteral("Appearance"));
    Group_ = new QActionGroup(this);
    Group_->setExclusive(true);
    for (const QString& name : TSkinManager::SkinNames()) {
        const bool system = name == TSkinManager::SystemColoursName();
        QAction* a = addAction(system ? tr("System colours") : name);
        a->setCheckable(true);
        a->setData(name);
        a->setStatusTip(system ? tr("Use the desktop's own colours, a high-contrast theme included")
                               : QStringLiteral("Use the %1 look").arg(name));
        Group_->addAction(a);
        connect(a, &QAction::triggered, this, [name] { TSkinManager::Instance().SetSkin(name); });
    }
    connect(&TSkinManager::Instance(), &TSkinManager::SkinChanged, this, &TAppearanceMenu::UpdateChecks);
    UpdateChecks(TSkinManager::Instance().CurrentSkin());
}

QAction* TAppearanceMenu::SkinAction(const QString& name) const {
    for (QAction* a : Group_->actions())
        if (a->data().toString().compare(name, Qt::CaseInsensitive) == 0)
            return a;
    return nullptr;
}

void TAppearanceMenu::UpdateChecks(const QString& current) {
    if (QAction* a = SkinAction(current))
        a->setChecked(true);
}
