/*
 * Builds the two code-page menus of the File menu and the status-bar label, and loads and saves
 * the chosen code page in the registry. The encoding menu writes the choice through
 * SetCodePageChoice and reads it back through CodePageChoice each time it opens. The reopen menu
 * keeps no state of its own: it asks its current getter which item to tick and hands the chosen
 * number to the reopen callback.
 */
#include "EncodingMenus.h"

#include "platform/CodePage.h"
#include "settings/Registry.h"

#include <QActionGroup>

namespace {
const QString kValue = QStringLiteral("CodePage");
}

TEncodingMenu::TEncodingMenu(QWidget* parent) : QMenu(tr("E&ncoding of question files"), parent) {
    setObjectName(QStringLiteral("EncodingMenu"));
    menuAction()->setStatusTip(tr("The code page that question files are read and written in"));
    Group_ = new QActionGroup(this);
    Group_->setExclusive(true);
    // The Automatic item names the page that the text locale maps to, but its data is 0, not that
    // page's number, so 0 is what gets stored for it.
    const scn::TCodePage& automatic = scn::TCodePage::Get(scn::CodePageForLocale(scn::TextLocaleName()));
    QAction* item = addAction(tr("Automatic: %1").arg(automatic.Description()));
    item->setData(0);
    item->setCheckable(true);
    Group_->addAction(item);
    addSeparator();
    for (const int number : scn::TCodePage::Numbers()) {
        QAction* a = addAction(scn::TCodePage::Get(number).Description());
        a->setData(number);
        a->setCheckable(true);
        Group_->addAction(a);
    }
    connect(Group_, &QActionGroup::triggered, this, [this](QAction* a) {
        scn::SetCodePageChoice(a->data().toInt());
        // Emits the choice as read back, so listeners get whatever SetCodePageChoice kept, not
        // just the item's number.
        emit Chosen(scn::CodePageChoice());
    });
    // Rechecking on every show picks up a choice set outside the menu, such as one made by
    // LoadCodePageChoice after construction.
    connect(this, &QMenu::aboutToShow, this, &TEncodingMenu::UpdateChecks);
    UpdateChecks();
}

void TEncodingMenu::UpdateChecks() {
    for (QAction* a : Group_->actions())
        a->setChecked(a->data().toInt() == scn::CodePageChoice());
}

TReopenWithEncodingMenu::TReopenWithEncodingMenu(std::function<int()> current, std::function<void(int)> reopen,
                                                 QWidget* parent)
    : QMenu(tr("Reopen &with encoding"), parent) {
    setObjectName(QStringLiteral("ReopenWithEncodingMenu"));
    menuAction()->setStatusTip(tr("Read the open file again in another code page"));
    Group_ = new QActionGroup(this);
    Group_->setExclusive(true);
    for (const int number : scn::TCodePage::Numbers()) {
        QAction* a = addAction(scn::TCodePage::Get(number).Description());
        a->setData(number);
        a->setCheckable(true);
        Group_->addAction(a);
    }
    // current is called each time the menu opens, so the tick matches the question that is open at
    // that moment.
    connect(this, &QMenu::aboutToShow, this, [this, current] {
        for (QAction* a : Group_->actions())
            a->setChecked(a->data().toInt() == current());
    });
    connect(Group_, &QActionGroup::triggered, this, [reopen](QAction* a) { reopen(a->data().toInt()); });
}

TEncodingStatus::TEncodingStatus(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("EncodingStatus"));
    setAccessibleName(tr("Encoding"));
}

void TEncodingStatus::Show(int codePage, bool unreadable) {
    const QString name = scn::TCodePage::Get(codePage).Name();
    if (unreadable) {
        setText(tr("Some texts are not valid %1 and are shown as best they can be; try File > Reopen with encoding")
                    .arg(name));
        // Dark red marks the warning; the other branch clears the style sheet so the colour does
        // not stay.
        setStyleSheet(QStringLiteral("color: #a00000;"));
    } else {
        setText(name);
        setStyleSheet(QString());
    }
    setToolTip(tr("The texts of this question are read and written in %1")
                   .arg(scn::TCodePage::Get(codePage).Description()));
}

namespace scn {

void LoadCodePageChoice(const QString& key) {
    try {
        TRegistry reg(false);
        // A missing key or value leaves the current choice as it is.
        if (reg.OpenKeyReadOnly(key) && reg.ValueExists(kValue))
            SetCodePageChoice(reg.ReadInteger(kValue));
    } catch (const Exception&) {
        // a value of another type: automatic
    }
}

void SaveCodePageChoice(const QString& key) {
    try {
        TRegistry reg;
        // Writes 0 while the choice is automatic, matching what LoadCodePageChoice reads back.
        if (reg.OpenKey(key, true))
            reg.WriteInteger(kValue, CodePageChoice());
    } catch (const Exception&) {
        // not stored; nothing is reported at exit
    }
}

} // namespace scn
