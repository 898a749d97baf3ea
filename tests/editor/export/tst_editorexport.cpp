// File > Export in the editor, through the real window: each item asks for a
// file name with the save dialog and writes that format; a failure is shown
// in an error box.

#include "editor/EditorWindow.h"

#include "settings/Registry.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "OpenWindow.h"
#include "WhenModal.h"

class TstEditorExport : public QObject {
    Q_OBJECT

    QTemporaryDir Dir;

    // Chooses fileName in the next save dialog, noting its title and the
    // name it offered.
    static void AnswerSave(const QString& fileName, QString* title, QString* offered) {
        WhenModal<QFileDialog>([=](QFileDialog* d) {
            *title = d->windowTitle();
            *offered = d->selectedFiles().value(0);
            // Typed into the name box as a whole path.
            if (auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                name->setText(fileName);
            static_cast<QDialog*>(d)->done(QDialog::Accepted);
        });
    }

private slots:
    void initTestCase() {
        TRegistry::SetStoreFile(Dir.filePath("registry.ini"));
        TRegistry reg;
        QVERIFY(reg.OpenKey(TEditorWindow::RegistryKey() + "\\StartUp", true));
        reg.WriteBool("NoShow", true); // no sample prompt
    }

    void exportMenu_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QByteArray>("start");
        QTest::newRow("web page") << "ExportWebPage" << "&Web page\u2026" << "html" << QByteArray("<!DOCTYPE html>");
        QTest::newRow("scorm") << "ExportScorm" << "&SCORM package\u2026" << "zip" << QByteArray("PK");
        QTest::newRow("moodle") << "ExportMoodle" << "&Moodle quiz\u2026" << "xml" << QByteArray("<?xml");
        QTest::newRow("h5p") << "ExportH5p" << "&H5P\u2026" << "h5p" << QByteArray("PK");
    }
    void exportMenu() {
        QFETCH(QString, action);
        QFETCH(QString, text);
        QFETCH(QString, extension);
        QFETCH(QByteArray, start);
        auto window = OpenWindow<TEditorWindow>(QStringLiteral(SAMPLES_DIR "/The water cycle.pq"), {.Size = {}});
        QVERIFY(window);
        TEditorWindow& w = *window;

        auto* menu = w.findChild<QMenu*>("ExportMenu");
        QVERIFY(menu);
        QCOMPARE(menu->title(), QStringLiteral("&Export"));
        auto* item = w.findChild<QAction*>(action);
        QVERIFY(item);
        QCOMPARE(item->text(), text);
        QVERIFY(menu->actions().contains(item));

        const QString out = Dir.filePath("exported." + extension);
        QString title, offered;
        AnswerSave(out, &title, &offered);
        item->trigger();
        QVERIFY(title.startsWith("Export as "));
        QVERIFY2(offered.endsWith("The water cycle." + extension), qPrintable(offered));
        QFile file(out);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.read(start.size()) == start);

        // A folder that does not exist: the error is shown, nothing written.
        const QString bad = Dir.filePath("missing/folder/x." + extension);
        QString shown;
        AnswerSave(bad, &title, &offered);
        WhenModal<QMessageBox>([&shown](QMessageBox* box) {
            shown = box->text();
            box->button(QMessageBox::Ok)->click();
        });
        item->trigger();
        QVERIFY2(shown.contains("Cannot"), qPrintable(shown));
        QVERIFY(!QFile::exists(bad));
    }
};

QTEST_MAIN(TstEditorExport)
#include "tst_editorexport.moc"
