#pragma once
// The "Language" menu: "Automatic" (the system's language) and one radio item
// per shipped language, each named in its own language. The choice is kept in
// the program's settings key (value "Language": a language code, empty for
// automatic) and takes effect when the program is started again.

#include <QMenu>

class QActionGroup;

class TLanguageMenu : public QMenu {
    Q_OBJECT
public:
    // registryKey: the program's settings key; title: the program's title for
    // the message that the choice takes effect after a restart.
    TLanguageMenu(const QString& registryKey, const QString& title, QWidget* parent = nullptr);
    // The item of a language code ("" for automatic), or null.
    QAction* LanguageAction(const QString& code) const;

signals:
    // A language was chosen and remembered.
    void Chosen(const QString& code);

private:
    void Choose(const QString& code);
    QString RegistryKey_;
    QString Title_;
    QActionGroup* Group_;
};

namespace scn {

// The language kept in a program's settings key: a code, or empty for the
// system's language (also when nothing or something unknown is kept).
QString LanguageSetting(const QString& registryKey);

// Puts the program into the language its settings name (or the system's).
// Returns the code in use.
QString StartInLanguage(const QString& registryKey);

} // namespace scn
