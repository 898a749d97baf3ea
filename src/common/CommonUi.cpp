#include "CommonUi.h"
#include "SkinManager.h"

#include <QApplication>
#include <QFileInfo>
#include <QFontDatabase>
#include <QStyleFactory>
#include <QWidget>

static void InitCommonResources() { Q_INIT_RESOURCE(common); }

namespace scn {

QString TahomaFace() {
    static QString face;
    if (!face.isEmpty())
        return face;
    // Wine's metric twin of Tahoma is not in fontconfig's folders: add it to
    // the program. Asking the font database for its families instead would
    // make it read every installed font at start-up.
    for (const char* file : {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"}) {
        if (QFileInfo::exists(QLatin1String(file))) {
            const int id = QFontDatabase::addApplicationFont(QLatin1String(file));
            const QStringList families = QFontDatabase::applicationFontFamilies(id);
            if (face.isEmpty() && !families.isEmpty())
                face = families.first();
        }
    }
    if (face.isEmpty())
        face = QStringLiteral("Tahoma"); // an installed Tahoma, or the font matcher's choice
    return face;
}

void InitCommonUi() {
    InitCommonResources();
    TahomaFace();
    TSkinManager::InstallStyle();
}

void MirrorForRightToLeft(QWidget* form) {
    if (form->layoutDirection() != Qt::RightToLeft)
        return;
    for (QWidget* child : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow())
            child->move(form->width() - child->x() - child->width(), child->y());
}

QIcon CommonIcon(const QString& name) { return QIcon(QStringLiteral(":/common/icons/%1.svg").arg(name)); }

} // namespace scn
