/*
 * Builds the Language menu as an exclusive group of checkable actions, each holding its language
 * code in its data, with an empty code for automatic. Choosing an item writes the code under the
 * program's settings key, tells the user when the choice differs from the stored one, and emits
 * Chosen. LanguageSetting reads the code back, returning empty for anything missing, unreadable or
 * not shipped, and StartInLanguage hands that code to UseLanguage.
 */
#include "LanguageMenu.h"

#include "platform/Errors.h"
#include "platform/Languages.h"
#include "settings/Registry.h"

#include <QActionGroup>
#include <QMessageBox>

namespace {
const QString kLanguageValue = QStringLiteral("Language");
}

TLanguageMenu::TLanguageMenu(const QString& registryKey, const QString& title, QWidget* parent)
    : QMenu(tr("&Language"), parent), RegistryKey_(registryKey), Title_(title) {
    setObjectName(QStringLiteral("LanguageMenu"));
    menuAction()->setStatusTip(tr("Choose the language of the program"));
    Group_ = new QActionGroup(this);
    Group_->setExclusive(true);
    auto add = [this](const QString& code, const QString& caption) {
        QAction* a = addAction(caption);
        a->setCheckable(true);
        a->setData(code);
        Group_->addAction(a);
        connect(a, &QAction::triggered, this, [this, code] { Choose(code); });
        return a;
    };
    add(QString(), tr("&Automatic (system language)"))
        ->setStatusTip(tr("Use the language of the system"));
    addSeparator();
    for (const scn::TLanguage& language : scn::ShippedLanguages())
        add(language.Code, language.Name)->setStatusTip(language.Name);
    // The stored choice is checked at start; an empty setting checks Automatic.
    if (QAction* a = LanguageAction(scn::LanguageSetting(RegistryKey_)))
        a->setChecked(true);
}

QAction* TLanguageMenu::LanguageAction(const QString& code) const {
    for (QAction* a : Group_->actions())
        if (a->data().toString() == code)
            return a;
    return nullptr;
}

void TLanguageMenu::Choose(const QString& code) {
    // Read before writing, so the restart message appears only for a real change; picking the
    // current language again just emits Chosen.
    const QString before = scn::LanguageSetting(RegistryKey_);
    try {
        TRegistry reg;
        // If the key cannot be opened, nothing is written, yet the message and Chosen still
        // follow.
        if (reg.OpenKey(RegistryKey_, true))
            reg.WriteString(kLanguageValue, code);
    } catch (const Exception& e) {
        // A failed write is reported and Chosen is not emitted, though Qt has already checked the
        // clicked item.
        QMessageBox::critical(parentWidget(), Title_, e.Message);
        return;
    }
    if (code != before)
        QMessageBox::information(parentWidget(), Title_,
                                 tr("The program will use the language you chose when you start it again."));
    emit Chosen(code);
}

namespace scn {

QString LanguageSetting(const QString& registryKey) {
    // A missing or unreadable setting means the system's language.
    try {
        TRegistry reg(false);
        if (reg.OpenKeyReadOnly(registryKey) && reg.ValueExists(kLanguageValue)) {
            const QString code = reg.ReadString(kLanguageValue);
            if (IsShippedLanguage(code))
                return code;
        }
    } catch (const Exception&) {
    }
    return {};
}

QString StartInLanguage(const QString& registryKey) { return UseLanguage(LanguageSetting(registryKey)); }

} // namespace scn
