// The programs in the teacher's language: the catalogues of translations are
// complete and hold every text of the sources, every menu and dialog of both
// programs shows translated texts (Arabic laid out right to left), and the
// exports and pqtool write their texts in the chosen language.

#include "EditorWindow.h"
#include "MarginsDialog.h"
#include "PqFixtures.h"
#include "Pqtool.h"
#include "SamplePrompt.h"
#include "TextDialog.h"
#include "Ui.h"
#include "WhenModal.h"
#include "common/AboutBox.h"
#include "common/HelpWindow.h"
#include "common/LanguageMenu.h"
#include "common/SkinManager.h"
#include "editor/PrintPreviewDialog.h"
#include "export/Export.h"
#include "platform/Canvas.h"
#include "platform/Languages.h"
#include "questions/Question.h"
#include "settings/Registry.h"
#include "viewer/ViewerWindow.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QXmlStreamReader>
#include <QtTest>
#include <map>
#include <memory>
#include <zip.h>

namespace {

const QStringList kTranslated = {"de", "fr", "es", "pl", "ru", "ar"};

struct TMessage {
    QString Context;
    QString Source;
    QString Comment;
    QString Translation;
    QString Type; // "unfinished", "vanished", "obsolete" or empty
    bool operator<(const TMessage& o) const {
        return std::tie(Context, Source, Comment) < std::tie(o.Context, o.Source, o.Comment);
    }
};

// The messages of a .ts file; <byte value="xd"/> stands for a carriage return.
QList<TMessage> ReadCatalogue(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<TMessage> out;
    QXmlStreamReader xml(&file);
    QString context;
    TMessage m;
    QString* text = nullptr;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("message"))
                m = TMessage{context, {}, {}, {}, {}};
            else if (name == QLatin1String("source"))
                text = &m.Source;
            else if (name == QLatin1String("comment"))
                text = &m.Comment;
            else if (name == QLatin1String("translation")) {
                text = &m.Translation;
                m.Type = xml.attributes().value(QLatin1String("type")).toString();
            } else if (name == QLatin1String("byte") && text)
                *text += QChar(xml.attributes().value(QLatin1String("value")).toString().toUInt(nullptr, 16));
            else if (name == QLatin1String("name"))
                text = &context;
        } else if (xml.isCharacters() && text) {
            *text += xml.text();
        } else if (xml.isEndElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("message"))
                out << m;
            if (name != QLatin1String("byte"))
                text = nullptr;
            if (name == QLatin1String("name"))
                m.Context = context;
        }
        if (xml.isStartElement() && xml.name() == QLatin1String("name"))
            context.clear();
    }
    return out;
}

QString CataloguePath(const QString& language) {
    return QStringLiteral(TRANSLATIONS_DIR "/scenara_%1.ts").arg(language);
}

// %1, %2 ...; H5P's {num}, {total}, :num and :total.
QStringList Placeholders(const QString& text) {
    static const QRegularExpression re(QStringLiteral("%\\d|\\{num\\}|\\{total\\}|:num\\b|:total\\b"));
    QStringList found;
    for (auto it = re.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    found.sort();
    return found;
}

// The accelerator letter of a caption ('&' before it, "&&" is a plain '&'),
// or a null character.
QChar Mnemonic(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&'))
            continue;
        if (caption[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return caption[i + 1].toLower();
    }
    return {};
}

int MnemonicCount(const QString& caption) {
    int n = 0;
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&'))
            continue;
        if (caption[i + 1] == QLatin1Char('&'))
            ++i;
        else
            ++n;
    }
    return n;
}

// Every text a person can see or hear of a widget tree: window titles,
// captions, tips, accessible names, menu and action texts, list entries.
void CollectTexts(QWidget* root, QSet<QString>& out) {
    auto add = [&out](const QString& text) {
        if (!text.trimmed().isEmpty())
            out.insert(text.trimmed());
    };
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* w : widgets) {
        if (w->isWindow())
            add(w->windowTitle());
        add(w->toolTip());
        add(w->statusTip());
        add(w->accessibleName());
        if (auto* label = qobject_cast<QLabel*>(w))
            add(label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            add(button->text());
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            add(edit->placeholderText());
        if (auto* combo = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < combo->count(); ++i)
                add(combo->itemText(i));
        if (auto* tabs = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < tabs->count(); ++i)
                add(tabs->tabText(i));
        if (auto* group = qobject_cast<QGroupBox*>(w))
            add(group->title());
        if (auto* menu = qobject_cast<QMenu*>(w))
            add(menu->title());
        if (auto* bar = qobject_cast<QToolBar*>(w))
            add(bar->windowTitle());
        for (QAction* a : w->actions()) {
            add(a->text());
            add(a->toolTip());
            add(a->statusTip());
        }
    }
}

// Names, which stay as they are in every language: the programs, the
// formats, the skins, the languages in their own names, addresses.
bool IsName(const QString& text) {
    static const QSet<QString> names = [] {
        QSet<QString> set{QStringLiteral("\"Scenara\""), QStringLiteral("Scenara"), QStringLiteral("LabelPlay"),
                          QStringLiteral("LabelAuth")};
        for (const QString& skin : TSkinManager::SkinNames())
            set.insert(skin);
        for (const scn::TLanguage& language : scn::ShippedLanguages())
            set.insert(language.Name);
        set.insert(TAboutBox::WebAddress());
        return set;
    }();
    // Words that are names inside longer texts ("H5P…"), the code pages'
    // names ("Windows-1252") and the colour swatches' "#rrggbb".
    static const QRegularExpression nameWords(QStringLiteral(
        "\\b(H5P|SCORM|Moodle|Scenara|LabelPlay|LabelAuth)\\b|\\bWindows-[0-9]+\\b|#[0-9a-fA-F]{6}\\b"));
    static const QRegularExpression noWords(QStringLiteral("^[^\\p{L}]*$"));
    return names.contains(text) || noWords.match(QString(text).remove(nameWords)).hasMatch();
}

// The texts every menu and dialog of both programs shows, in the language in use.
QSet<QString> ProgramTexts(const QString& folder) {
    QSet<QString> texts;
    {
        TEditorWindow editor;
        CollectTexts(&editor, texts);
        // The program's own text dialog lives as long as the program, in the
        // language it started in: a new one for each language here.
        TTextDialog text(&editor);
        text.SetInstructionsMode(false);
        CollectTexts(&text, texts);
        text.SetInstructionsMode(true);
        CollectTexts(&text, texts);
        TSamplePrompt prompt(&editor);
        CollectTexts(&prompt, texts);
        TMarginsDialog margins(&editor, *editor.Question);
        CollectTexts(&margins, texts);
        TAboutBox about(&editor, QString(), QStringLiteral("1.0"));
        CollectTexts(&about, texts);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(folder + QStringLiteral("/sheet.pdf"));
        TPrintPreviewDialog preview(&editor, *editor.Question, &printer);
        CollectTexts(&preview, texts);
        THelpWindow help(folder, editor.windowTitle());
        CollectTexts(&help, texts);
    }
    {
        TViewerWindow viewer;
        CollectTexts(&viewer, texts);
    }
    return texts;
}

// One file of a zip archive, empty when it is missing.
QByteArray ZipEntry(const QString& archiveName, const char* name) {
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(archiveName).constData(), ZIP_RDONLY, &error);
    if (!archive)
        return {};
    QByteArray bytes;
    zip_stat_t st;
    if (zip_stat(archive, name, 0, &st) == 0) {
        if (zip_file_t* file = zip_fopen(archive, name, 0)) {
            bytes.resize(qsizetype(st.size));
            if (zip_fread(file, bytes.data(), st.size) != zip_int64_t(st.size))
                bytes.clear();
            zip_fclose(file);
        }
    }
    zip_close(archive);
    return bytes;
}

// A question with two labels, saved as a file.
QString WriteQuestion(const QString& folder) {
    return fixtures::WriteQuestion(folder + QStringLiteral("/q.pq"),
                                   {.Labels = {{QStringLiteral("heart"), {10, 10, 60, 30}, {70, 60}},
                                               {QStringLiteral("lung"), {10, 40, 60, 60}, {80, 70}}},
                                    .Picture = {60, 40},
                                    .PictureColour = QColor(Qt::darkGreen)});
}

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { whenmodal::CloseDialogsLeftUp(); }
    void cleanup() { scn::UseLanguage(QStringLiteral("en")); }

    void languageForLocale_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("language");
        QTest::newRow("German, Austria") << "de_AT" << "de";
        QTest::newRow("French, Canada") << "fr_CA" << "fr";
        QTest::newRow("Arabic, Egypt") << "ar_EG" << "ar";
        QTest::newRow("Russian") << "ru_RU" << "ru";
        QTest::newRow("not shipped: Portuguese") << "pt_BR" << "en";
        QTest::newRow("C locale") << "C" << "en";
    }
    void languageForLocale() {
        QFETCH(QString, locale);
        QFETCH(QString, language);
        QCOMPARE(scn::LanguageForLocale(QLocale(locale)), language);
    }

    // A chosen language is loaded with Qt's own texts beside ours and lays
    // the windows out in its direction; an unknown code falls back to the
    // system's language, and English takes every translation out again.
    void usingALanguage() {
        QCOMPARE(scn::UseLanguage(QStringLiteral("de")), QStringLiteral("de"));
        QCOMPARE(scn::CurrentLanguage(), QStringLiteral("de"));
        QCOMPARE(QCoreApplication::translate("TEditorWindow", "&File"), QStringLiteral("&Datei"));
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);

        QCOMPARE(scn::UseLanguage(QStringLiteral("ar")), QStringLiteral("ar"));
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
        QCoreApplication::processEvents(); // the language change event must not undo it
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
        TViewerWindow viewer;
        QCOMPARE(viewer.layoutDirection(), Qt::RightToLeft);

        QCOMPARE(scn::UseLanguage(QStringLiteral("en")), QStringLiteral("en"));
        QCOMPARE(QCoreApplication::translate("TEditorWindow", "&File"), QStringLiteral("&File"));
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);

        QCOMPARE(scn::UseLanguage(QStringLiteral("xx")), scn::LanguageForLocale(QLocale::system()));
    }

    // The Language menu remembers the choice in the program's settings key,
    // says that it shows from the next start, and the next start uses it;
    // Automatic, and a setting naming no shipped language, mean the system's.
    void languageMenuRemembersTheChoice() {
        const QString key = QStringLiteral("SOFTWARE\\Brightwell\\LanguageTest");
        TLanguageMenu menu(key, QStringLiteral("Test"));
        QVERIFY(menu.LanguageAction(QString())->isChecked()); // nothing kept yet: automatic
        QCOMPARE(menu.actions().size(), int(scn::ShippedLanguages().size()) + 2); // and a separator

        QString told;
        WhenModal<QMessageBox>([&](QMessageBox* box) {
            told = box->text();
            box->accept();
        });
        menu.LanguageAction(QStringLiteral("pl"))->trigger();
        QVERIFY(!told.isEmpty());
        QCOMPARE(scn::LanguageSetting(key), QStringLiteral("pl"));
        QCOMPARE(scn::StartInLanguage(key), QStringLiteral("pl"));
        QCOMPARE(TLanguageMenu(key, QStringLiteral("Test")).LanguageAction(QStringLiteral("pl"))->isChecked(), true);

        {
            TModalWatch watch; // choosing the language in use again tells nothing
            menu.LanguageAction(QStringLiteral("pl"))->trigger(); // a message box would be up within
            QCOMPARE(watch.Seen(), QString());
        }

        WhenModal<QMessageBox>([](QMessageBox* box) { box->accept(); });
        menu.LanguageAction(QString())->trigger();
        QCOMPARE(scn::LanguageSetting(key), QString());
        QCOMPARE(scn::StartInLanguage(key), scn::LanguageForLocale(QLocale::system()));

        {
            TRegistry reg;
            QVERIFY(reg.OpenKey(key, true));
            reg.WriteString(QStringLiteral("Language"), QStringLiteral("xx"));
        }
        QCOMPARE(scn::LanguageSetting(key), QString());
    }

    // Every message translated, with the same placeholders, and one
    // accelerator where the source has one.
    void catalogueComplete_data() {
        QTest::addColumn<QString>("language");
        for (const QString& language : kTranslated)
            QTest::newRow(qPrintable(language)) << language;
    }
    void catalogueComplete() {
        QFETCH(QString, language);
        const QList<TMessage> messages = ReadCatalogue(CataloguePath(language));
        QVERIFY2(messages.size() > 200, qPrintable(CataloguePath(language)));
        QStringList faults;
        for (const TMessage& m : messages) {
            const QString where = m.Context + QStringLiteral(" \"") + m.Source + QStringLiteral("\": ");
            if (!m.Type.isEmpty() || m.Translation.isEmpty()) {
                faults << where + QStringLiteral("not translated (%1)").arg(m.Type);
                continue;
            }
            if (Placeholders(m.Source) != Placeholders(m.Translation))
                faults << where + QStringLiteral("placeholders differ in \"%1\"").arg(m.Translation);
            if (MnemonicCount(m.Translation) != MnemonicCount(m.Source))
                faults << where + QStringLiteral("accelerators differ in \"%1\"").arg(m.Translation);
            if (m.Source == QLatin1String("QT_LAYOUT_DIRECTION") &&
                m.Translation != (language == QLatin1String("ar") ? QLatin1String("RTL") : QLatin1String("LTR")))
                faults << where + QStringLiteral("wrong direction \"%1\"").arg(m.Translation);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The catalogues hold exactly the texts of the sources: a text added
    // without running lupdate, or one left behind, is found here.
    void catalogueHoldsEverySourceText() {
        if (!QFileInfo(QStringLiteral(LUPDATE_PROGRAM)).isExecutable())
            QSKIP("lupdate is not installed");
        QTemporaryDir dir;
        const QString fresh = dir.filePath(QStringLiteral("fresh_de.ts"));
        QProcess lupdate;
        lupdate.start(QStringLiteral(LUPDATE_PROGRAM),
                      {QStringLiteral("-locations"), QStringLiteral("none"), QStringLiteral("-extensions"),
                       QStringLiteral("cpp,h"), QStringLiteral(SOURCES_DIR), QStringLiteral("-ts"), fresh});
        QVERIFY(lupdate.waitForFinished(120000));
        QCOMPARE(lupdate.exitCode(), 0);
        auto keys = [](const QList<TMessage>& messages) {
            QStringList out;
            for (const TMessage& m : messages)
                if (m.Type != QLatin1String("vanished") && m.Type != QLatin1String("obsolete"))
                    out << m.Context + QLatin1Char('|') + m.Source + QLatin1Char('|') + m.Comment;
            out.sort();
            return out;
        };
        const QStringList expected = keys(ReadCatalogue(fresh));
        QVERIFY(!expected.isEmpty());
        for (const QString& language : kTranslated) {
            const QStringList held = keys(ReadCatalogue(CataloguePath(language)));
            QStringList missing, stale;
            for (const QString& k : expected)
                if (!held.contains(k))
                    missing << k;
            for (const QString& k : held)
                if (!expected.contains(k))
                    stale << k;
            QVERIFY2(missing.isEmpty() && stale.isEmpty(),
                     qPrintable(QStringLiteral("%1: run the update_translations target and translate.\nmissing: %2\n"
                                               "no longer in the sources: %3")
                                    .arg(language, missing.join(QStringLiteral("; ")), stale.join(QStringLiteral("; ")))));
        }
    }

    // Both programs' windows and dialogs in each language: no text they show
    // in English is left as it is, unless it is a name or the catalogue
    // translates it to itself (such as "Format" in German).
    void windowsAndDialogsTranslated_data() { catalogueComplete_data(); }
    void windowsAndDialogsTranslated() {
        QFETCH(QString, language);
        QTemporaryDir dir;
        scn::UseLanguage(QStringLiteral("en"));
        const QSet<QString> english = ProgramTexts(dir.path());
        QVERIFY(english.contains(QStringLiteral("&File")));
        QVERIFY(english.contains(QStringLiteral("Print preview")));

        QCOMPARE(scn::UseLanguage(language), language);
        const QSet<QString> translated = ProgramTexts(dir.path());
        // Texts the catalogue keeps as they are (accelerators aside), as
        // patterns: "version %1" stands for "version 1.0".
        QList<QRegularExpression> keptOnPurpose;
        auto plain = [](QString text) { return text.remove(QLatin1Char('&')).trimmed(); };
        // Texts without words ("%1: %2") are left out: their pattern would
        // match almost any text.
        for (const TMessage& m : ReadCatalogue(CataloguePath(language)))
            if (plain(m.Translation) == plain(m.Source) && !IsName(m.Source))
                keptOnPurpose << QRegularExpression(
                    QRegularExpression::anchoredPattern(QRegularExpression::escape(plain(m.Source))
                                                            .replace(QRegularExpression(QStringLiteral("\\\\?%\\d")),
                                                                     QStringLiteral(".*"))));
        auto kept = [&](const QString& text) {
            return std::any_of(keptOnPurpose.begin(), keptOnPurpose.end(),
                               [&](const QRegularExpression& re) { return re.match(plain(text)).hasMatch(); });
        };
        QStringList untranslated;
        for (const QString& text : translated)
            if (english.contains(text) && !IsName(text) && !kept(text))
                untranslated << text;
        untranslated.sort();
        QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QStringLiteral("\n"))));
    }

    // The dialogs placed control by control are mirrored in Arabic: each
    // button stands where its mirror image stood in English.
    void fixedDialogsMirroredForArabic() {
        TQuestion question;
        question.UpdateCanvasSize();
        // the buttons' places in each language: (left button, right button, form width)
        auto places = [&] {
            QList<std::tuple<QRect, QRect, int>> out;
            TMarginsDialog margins(nullptr, question);
            out << std::make_tuple(Ui<QPushButton>(margins, "OKBtn")->geometry(),
                                   Ui<QPushButton>(margins, "CancelBtn")->geometry(),
                                   margins.width());
            TSamplePrompt prompt(nullptr);
            out << std::make_tuple(Ui<QPushButton>(prompt, "YesBtn")->geometry(),
                                   Ui<QPushButton>(prompt, "NoBtn")->geometry(), prompt.width());
            TTextDialog text(nullptr);
            out << std::make_tuple(Ui<QPushButton>(text, "OKBtn")->geometry(),
                                   Ui<QPushButton>(text, "CancelBtn")->geometry(), text.width());
            return out;
        };
        scn::UseLanguage(QStringLiteral("en"));
        const auto english = places();
        scn::UseLanguage(QStringLiteral("ar"));
        const auto arabic = places();
        for (int i = 0; i < english.size(); ++i) {
            const auto& [ok, cancel, width] = english[i];
            const auto& [okAr, cancelAr, widthAr] = arabic[i];
            QCOMPARE(widthAr, width);
            QVERIFY(ok.x() < cancel.x());
            QCOMPARE(okAr.x(), width - ok.x() - ok.width());
            QCOMPARE(cancelAr.x(), width - cancel.x() - cancel.width());
            QCOMPARE(okAr.y(), ok.y());
        }
    }

    // No two items of one menu, and no two controls of the print preview,
    // share an accelerator in any language.
    void acceleratorsUnique_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << QStringLiteral("en");
        for (const QString& language : kTranslated)
            QTest::newRow(qPrintable(language)) << language;
    }
    void acceleratorsUnique() {
        QFETCH(QString, language);
        scn::UseLanguage(language);
        QStringList clashes;
        auto check = [&clashes](const QString& where, const QStringList& captions) {
            std::map<QChar, QString> seen;
            for (const QString& caption : captions) {
                const QChar key = Mnemonic(caption);
                if (key.isNull())
                    continue;
                if (seen.count(key))
                    clashes << where + QStringLiteral(": \"%1\" and \"%2\"").arg(seen[key], caption);
                seen[key] = caption;
            }
        };
        auto checkMenus = [&check](QMainWindow& window) {
            QStringList bar;
            for (QAction* a : window.menuBar()->actions())
                bar << a->text();
            check(window.objectName(), bar);
            for (QMenu* menu : window.findChildren<QMenu*>()) {
                QStringList items;
                for (QAction* a : menu->actions())
                    items << a->text();
                check(menu->title(), items);
            }
        };
        {
            TEditorWindow editor;
            checkMenus(editor);
            QTemporaryDir dir;
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(dir.filePath(QStringLiteral("sheet.pdf")));
            TPrintPreviewDialog preview(&editor, *editor.Question, &printer);
            QStringList controls;
            for (QAbstractButton* b : preview.findChildren<QAbstractButton*>())
                controls << b->text();
            for (QLabel* l : preview.findChildren<QLabel*>())
                controls << l->text();
            check(QStringLiteral("print preview"), controls);
        }
        TViewerWindow viewer;
        checkMenus(viewer);
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QLatin1Char('\n'))));
    }

    // The web page's own texts and its language follow the language in use;
    // pqtool's --lang chooses it, and refuses one it does not know.
    void exportsInTheLanguage() {
        QTemporaryDir dir;
        const QString question = WriteQuestion(dir.path());
        struct TRun {
            QString Language;
            QString Reset;
            QString Words;
        };
        const QList<TRun> runs = {
            {"en", "Reset", "Label the diagram using the following words:"},
            {"de", "Zurücksetzen", "Beschrifte die Abbildung mit den folgenden Wörtern:"},
            {"ar", "إعادة تعيين", "سمِّ أجزاء الرسم مستخدمًا الكلمات التالية:"},
        };
        for (const TRun& run : runs) {
            const QString page = dir.filePath(run.Language + QStringLiteral(".html"));
            const TPqtoolRun pqtool =
                RunPqtool({QStringLiteral("export"), question, page, QStringLiteral("--lang"), run.Language});
            QVERIFY2(pqtool.Status == 0, pqtool.Err.constData());
            QFile file(page);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString html = QString::fromUtf8(file.readAll());
            QVERIFY2(html.contains(QStringLiteral("<html lang=\"%1\">").arg(run.Language)), qPrintable(run.Language));
            QVERIFY2(html.contains(QStringLiteral(">%1</button>").arg(run.Reset)), qPrintable(run.Language));
            QVERIFY2(html.contains(QStringLiteral("<h2>%1</h2>").arg(run.Words)), qPrintable(run.Language));
        }
        // The screen readers' box names go to the script in the language.
        QFile german(dir.filePath(QStringLiteral("de.html")));
        QVERIFY(german.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromUtf8(german.readAll()).contains(QStringLiteral("\"box\":\"Feld %1 von %2\"")));

        QCOMPARE(RunPqtool({QStringLiteral("export"), question, dir.filePath(QStringLiteral("x.html")),
                            QStringLiteral("--lang"), QStringLiteral("tlh")})
                     .Status,
                 2);
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("x.html"))));
    }

    // The editor's exports come in the editor's language: the H5P content's
    // button texts too.
    void h5pButtonsInTheLanguage() {
        QTemporaryDir dir;
        const QString question = WriteQuestion(dir.path());
        scn::UseLanguage(QStringLiteral("fr"));
        TQuestion q;
        q.LoadFromFile(question);
        const QString out = dir.filePath(QStringLiteral("q.h5p"));
        ExportQuestions(TExportFormat::H5p, {{QStringLiteral("q"), &q}}, out);
        const QJsonObject content = QJsonDocument::fromJson(ZipEntry(out, "content/content.json")).object();
        QCOMPARE(content.value(QStringLiteral("scoreShow")).toString(), QStringLiteral("Vérifier"));
        QCOMPARE(content.value(QStringLiteral("tryAgain")).toString(), QStringLiteral("Recommencer"));
        QCOMPARE(content.value(QStringLiteral("dropzonePrefix")).toString(), QStringLiteral("Case {num} sur {total}."));
        QCOMPARE(content.value(QStringLiteral("localize")).toObject().value(QStringLiteral("fullscreen")).toString(),
                 QStringLiteral("Plein écran"));
    }
};

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
