#pragma once
// The "Appearance" menu: one radio item per skin, "Default" first, the current
// skin ticked; choosing one restyles the whole program at once.

#include <QMenu>

class QActionGroup;

class TAppearanceMenu : public QMenu {
    Q_OBJECT
public:
    explicit TAppearanceMenu(QWidget* parent = nullptr);
    // The item of a skin (registered spelling), or null.
    QAction* SkinAction(const QString& name) const;

private:
    void UpdateChecks(const QString& current);
    QActionGroup* Group_;
};
