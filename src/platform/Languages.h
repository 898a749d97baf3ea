#pragma once
// The language the programs speak: English as written in the code, or one of
// the translations built into the programs (translations/*.ts). Qt's own
// translations of its standard buttons and dialogs are loaded beside ours
// when the system has them.

#include <QList>
#include <QLocale>
#include <QString>

namespace scn {

struct TLanguage {
    QString Code; // "de", "ar", ...: the suffix of the translation file
    QString Name; // the language's name in that language: "Deutsch"
};

// English first, then the translations shipped with the programs.
QList<TLanguage> ShippedLanguages();

// Whether code names a shipped language ("en" included).
bool IsShippedLanguage(const QString& code);

// The shipped language that suits a locale best: the first of its user
// interface languages that is shipped, else English.
QString LanguageForLocale(const QLocale& locale);

// Puts the programs into a language: code is a shipped language's code, or
// empty (or unknown) for the system's choice. Loads our translation and Qt's,
// replacing those loaded before, and lays out right to left for Arabic when a
// GUI application is running. Returns the code of the language now in use.
QString UseLanguage(const QString& code);

// The code of the language in use ("en" until UseLanguage is called).
QString CurrentLanguage();

} // namespace scn
