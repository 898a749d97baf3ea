/*
 * Keeps the language in use and the two installed translators in function-local statics.
 * UseLanguage settles on a shipped code, falling back to the system locale through
 * LanguageForLocale. It then takes out the translators installed before, loads and installs new
 * ones, and records the language. Last, when a GUI application runs, it sets the layout direction.
 * CurrentLanguage only reads what UseLanguage recorded, and IsShippedLanguage checks codes against
 * the single list in ShippedLanguages.
 */
#include "Languages.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace scn {

namespace {

QString& Current() {
    static QString current = QStringLiteral("en");
    return current;
}

// The two translators in use: ours and Qt's own. Kept for the program's life
// so that a later choice can take them out again.
std::unique_ptr<QTranslator>& OwnTranslator() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}
std::unique_ptr<QTranslator>& QtTranslator() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

// The translator is taken out of the application before it is destroyed, so the application is
// never left pointing at a deleted object.
void Remove(std::unique_ptr<QTranslator>& translator) {
    if (translator) {
        QCoreApplication::removeTranslator(translator.get());
        translator.reset();
    }
}

// Qt lays the windows out by this text of the translation in use, also when
// its own translations are not installed.
struct TSourceText {
    const char* Source;
    const char* Comment;
};
// The macro only marks the text so that translation tools extract it; nothing reads the variable.
[[maybe_unused]] const TSourceText kLayoutDirection =
    QT_TRANSLATE_NOOP3("QGuiApplication", "QT_LAYOUT_DIRECTION",
                       "Translate this string to the string 'LTR' in left-to-right languages or to 'RTL' in "
                       "right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.");

} // namespace

QList<TLanguage> ShippedLanguages() {
    return {
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("fr"), QStringLiteral("Français")},
        {QStringLiteral("es"), QStringLiteral("Español")},
        {QStringLiteral("pl"), QStringLiteral("Polski")},
        {QStringLiteral("ru"), QStringLiteral("Русский")},
        {QStringLiteral("ar"), QStringLiteral("العربية")},
    };
}

bool IsShippedLanguage(const QString& code) {
    for (const TLanguage& language : ShippedLanguages())
        if (language.Code == code)
            return true;
    return false;
}

QString LanguageForLocale(const QLocale& locale) {
    // "de-AT", "pt-BR", "C": the language part decides.
    for (const QString& name : locale.uiLanguages()) {
        // "de-AT" gives "de"; "C" gives "c", which is not shipped, so the loop goes on.
        const QString code = name.section(QLatin1Char('-'), 0, 0).toLower();
        if (IsShippedLanguage(code))
            return code;
    }
    return QStringLiteral("en");
}

QString UseLanguage(const QString& code) {
    // Both an empty and an unknown code go to the system locale's best match.
    const QString chosen = IsShippedLanguage(code) ? code : LanguageForLocale(QLocale::system());
    Remove(OwnTranslator());
    Remove(QtTranslator());
    // English needs no translator, since the code's own texts are English; the translators removed
    // above stay out.
    if (chosen != QLatin1String("en")) {
        auto own = std::make_unique<QTranslator>();
        if (own->load(QStringLiteral(":/translations/scenara_%1.qm").arg(chosen)) &&
            QCoreApplication::installTranslator(own.get()))
            OwnTranslator() = std::move(own);
        auto qt = std::make_unique<QTranslator>();
        if (qt->load(QStringLiteral("qtbase_%1").arg(chosen), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
            QCoreApplication::installTranslator(qt.get()))
            QtTranslator() = std::move(qt);
    }
    // When our own translation fails to load or install, the language reported is "en", even if
    // Qt's translation did install.
    Current() = OwnTranslator() ? chosen : QStringLiteral("en");
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QGuiApplication::setLayoutDirection(QLocale(Current()).textDirection());
    return Current();
}

QString CurrentLanguage() { return Current(); }

} // namespace scn
