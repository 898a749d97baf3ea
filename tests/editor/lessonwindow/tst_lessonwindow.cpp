// The editor's Lesson window through the real windows: making a lesson
// (title, adding, removing, reordering by keys and by a drag, saving), opening
// a question for editing, exporting with a progress dialog that can stop, and
// printing every question's worksheets as one job.

#include "editor/EditorWindow.h"
#include "editor/LessonWindow.h"
#include "editor/PrintPreviewDialog.h"
#include "export/Export.h"
#include "questions/Lesson.h"
#include "questions/Question.h"
#include "settings/Registry.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPrinter>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "OpenWindow.h"
#include "PqFixtures.h"
#include "Ui.h"
#include "WhenModal.h"

namespace {

// A question with one label per word, on a green 300 x 200 picture.
void WriteQuestion(const QString& path, const QStringList& words) {
    fixtures::WriteQuestion(path, {.Labels = fixtures::WordColumn(words), .Picture = {300, 200}, .PictureColour = QColor(90, 160, 90)});
}

QStringList ListedFiles(const TLessonWindow& lesson) {
    QStringList files;
    for (int i = 0; i < Ui<QListWidget>(lesson, "QuestionList")->count(); ++i)
        files << Ui<QListWidget>(lesson, "QuestionList")->item(i)->data(Qt::UserRole).toString();
    return files;
}

QByteArray ReadAll(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Presses Cancel in the export's progress dialog as soon as it shows.
class TCancelOnShow : public QObject {
public:
    bool Cancelled = false;
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* dialog = qobject_cast<QProgressDialog*>(watched);
        if (dialog && event->type() == QEvent::Show && dialog->objectName() == QLatin1String("ExportProgress")) {
            dialog->cancel();
            Cancelled = true;
        }
        return false;
    }
};

} // namespace

class TestLessonWindow : public QObject {
    Q_OBJECT

    QTemporaryDir Dir;
    QString Flower, Leaf, Root;

    // The editor with its Lesson window up (no sample prompt).
    std::unique_ptr<TEditorWindow> Editor() {
        auto w = OpenWindow<TEditorWindow>({}, {.Size = {}});
        if (!w)
            return nullptr;
        Ui<QAction>(*w, "LessonAction")->trigger();
        auto* lesson = w->findChild<TLessonWindow*>(QStringLiteral("LessonWindow"));
        if (!lesson || !QTest::qWaitForWindowExposed(lesson))
            return nullptr;
        lesson->activateWindow();
        if (!QTest::qWaitForWindowActive(lesson))
            return nullptr;
        return w;
    }

private slots:
    void initTestCase() {
        whenmodal::CloseDialogsLeftUp();
        QVERIFY(Dir.isValid());
        TRegistry::SetStoreFile(Dir.filePath(QStringLiteral("registry.ini")));
        TRegistry reg;
        QVERIFY(reg.OpenKey(TEditorWindow::RegistryKey() + QStringLiteral("\\StartUp"), true));
        reg.WriteBool(QStringLiteral("NoShow"), true);
        Flower = Dir.filePath(QStringLiteral("flower.pq"));
        Leaf = Dir.filePath(QStringLiteral("leaf.pq"));
        Root = Dir.filePath(QStringLiteral("root.pq"));
        WriteQuestion(Flower, {QStringLiteral("petal"), QStringLiteral("stem")});
        WriteQuestion(Leaf, {QStringLiteral("vein")});
        WriteQuestion(Root, {QStringLiteral("root hair"), QStringLiteral("tip"), QString()});
    }

    void makeReorderAndSave() {
        auto w = Editor();
        QVERIFY(w);
        TLessonWindow& lesson = *Ui<TLessonWindow>(*w, "LessonWindow");
        QTest::keyClicks(Ui<QLineEdit>(lesson, "TitleEdit"), QStringLiteral("Plants"));
        lesson.AddQuestionFiles({Flower, Leaf, Root});
        QCOMPARE(ListedFiles(lesson), (QStringList{Flower, Leaf, Root}));
        QCOMPARE(Ui<QListWidget>(lesson, "QuestionList")->currentRow(), 2);

        // Keys: the last one up a place, then the first removed.
        QTest::keyClick(Ui<QListWidget>(lesson, "QuestionList"), Qt::Key_Up, Qt::ControlModifier);
        QCOMPARE(lesson.Lesson().Questions, (QStringList{Flower, Root, Leaf}));
        QCOMPARE(Ui<QListWidget>(lesson, "QuestionList")->currentRow(), 1);
        QVERIFY(Ui<QAction>(lesson, "MoveUp")->isEnabled());
        Ui<QListWidget>(lesson, "QuestionList")->setCurrentRow(0);
        QVERIFY(!Ui<QAction>(lesson, "MoveUp")->isEnabled());
        QTest::keyClick(Ui<QListWidget>(lesson, "QuestionList"), Qt::Key_Delete);
        QCOMPARE(lesson.Lesson().Questions, (QStringList{Root, Leaf}));

        // A drag moves the rows of the list; the lesson follows it.
        lesson.AddQuestionFiles({Flower});
        QVERIFY(Ui<QListWidget>(lesson, "QuestionList")
                    ->model()
                    ->moveRow(QModelIndex(), 2, QModelIndex(), 0));
        QCOMPARE(lesson.Lesson().Questions, (QStringList{Flower, Root, Leaf}));
        QVERIFY(lesson.IsModified());

        const QString file = Dir.filePath(QStringLiteral("plants.pqlesson"));
        QVERIFY(lesson.SaveLesson(file));
        QVERIFY(!lesson.IsModified());
        TLesson saved;
        saved.LoadFromFile(file);
        QCOMPARE(saved.Title, QStringLiteral("Plants"));
        QCOMPARE(saved.Questions, (QStringList{Flower, Root, Leaf}));
        QVERIFY(ReadAll(file).contains("Question: flower.pq"));

        // Read back into a new lesson window state.
        Ui<QAction>(lesson, "NewLesson")->trigger();
        QCOMPARE(Ui<QListWidget>(lesson, "QuestionList")->count(), 0);
        QVERIFY(!Ui<QAction>(lesson, "PrintWorksheets")->isEnabled());
        lesson.LoadLesson(file);
        QCOMPARE(Ui<QLineEdit>(lesson, "TitleEdit")->text(), QStringLiteral("Plants"));
        QCOMPARE(ListedFiles(lesson), (QStringList{Flower, Root, Leaf}));
    }

    // The open question is added; a listed one opens in the editor.
    void openQuestionAndEditOne() {
        auto w = Editor();
        QVERIFY(w);
        TLessonWindow& lesson = *Ui<TLessonWindow>(*w, "LessonWindow");
        // Nothing saved is open yet: the window says so and adds nothing.
        QString message;
        WhenModal<QMessageBox>([&](QMessageBox* box) {
            message = box->text();
            box->button(QMessageBox::Ok)->click();
        });
        QVERIFY(Ui<QAction>(lesson, "AddOpenQuestion")->isEnabled());
        Ui<QAction>(lesson, "AddOpenQuestion")->trigger();
        QVERIFY2(message.contains(QStringLiteral("Save the question first")), qPrintable(message));
        QCOMPARE(Ui<QListWidget>(lesson, "QuestionList")->count(), 0);
        w->OpenQuestionFile(Leaf);
        lesson.AddQuestionFiles({Flower});
        Ui<QAction>(lesson, "AddOpenQuestion")->trigger();
        QCOMPARE(ListedFiles(lesson), (QStringList{Flower, Leaf}));
        Ui<QListWidget>(lesson, "QuestionList")->setCurrentRow(0);
        Ui<QAction>(lesson, "OpenQuestion")->trigger();
        QCOMPARE(QFileInfo(w->FileName).fileName(), QStringLiteral("flower.pq"));
        QCOMPARE(w->Question->LabelCount(), 2);
        // Unsaved lesson changes are asked about when the window closes.
        WhenModal<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Discard)->click(); });
        QVERIFY(lesson.close());
    }

    // Exports write the whole lesson; Cancel in the progress dialog leaves no
    // file and an older one as it was; a missing question is named.
    void exportsAndCancel() {
        auto w = Editor();
        QVERIFY(w);
        TLessonWindow& lesson = *Ui<TLessonWindow>(*w, "LessonWindow");
        lesson.AddQuestionFiles({Flower, Leaf, Root});
        QCOMPARE(lesson.ExportActions.size(), int(ExportFormats().size()));
        for (const TExportFormatInfo& info : ExportFormats()) {
            const QString out = Dir.filePath(QStringLiteral("plants.") + ExportFormatExtension(info.Format));
            QVERIFY2(lesson.ExportTo(info.Format, out), info.Key);
            QVERIFY2(QFileInfo(out).size() > 0, info.Key);
        }
        QVERIFY(ReadAll(Dir.filePath(QStringLiteral("plants.html"))).contains("vein"));

        const QString kept = Dir.filePath(QStringLiteral("kept.html"));
        QFile old(kept);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("older page");
        old.close();
        TCancelOnShow cancel;
        qApp->installEventFilter(&cancel);
        QVERIFY(!lesson.ExportTo(TExportFormat::Html, kept));
        qApp->removeEventFilter(&cancel);
        QVERIFY(cancel.Cancelled);
        QCOMPARE(ReadAll(kept), QByteArray("older page"));
        QVERIFY(!QFileInfo::exists(Dir.filePath(QStringLiteral("never.zip"))));

        lesson.AddQuestionFiles({Dir.filePath(QStringLiteral("gone.pq"))});
        QVERIFY(Ui<QListWidget>(lesson, "QuestionList")
                    ->item(3)
                    ->text()
                    .contains(QStringLiteral("missing")));
        QString message;
        WhenModal<QMessageBox>([&](QMessageBox* box) {
            message = box->text();
            box->button(QMessageBox::Ok)->click();
        });
        QVERIFY(!lesson.ExportTo(TExportFormat::Scorm, Dir.filePath(QStringLiteral("never.zip"))));
        QVERIFY2(message.contains(QStringLiteral("gone.pq")), qPrintable(message));
        QVERIFY(!QFileInfo::exists(Dir.filePath(QStringLiteral("never.zip"))));
    }

    // Every question's class set in one job: one sheet each, then with the
    // answer key a second page each.
    void printsEveryQuestionInOneJob_data() {
        QTest::addColumn<bool>("answerKey");
        QTest::addColumn<int>("pages");
        QTest::newRow("sheets") << false << 3;
        QTest::newRow("with the key") << true << 6;
    }
    void printsEveryQuestionInOneJob() {
        QFETCH(bool, answerKey);
        QFETCH(int, pages);
        TQuestion flower, leaf, root;
        flower.LoadFromFile(Flower);
        leaf.LoadFromFile(Leaf);
        root.LoadFromFile(Root);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString pdf = Dir.filePath(QStringLiteral("sheets.pdf"));
        printer.setOutputFileName(pdf);
        TPrintPreviewDialog frm(nullptr, flower, &printer);
        frm.SetLessonQuestions({&flower, &leaf, &root});
        Ui<QCheckBox>(frm, "AnswerKeyChk")->setChecked(answerKey);
        QCOMPARE(frm.PrintSheet(QPageLayout::Portrait), QString());
        const QByteArray bytes = ReadAll(pdf);
        // Page objects of the PDF (not the page tree, /Type /Pages).
        const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
        QCOMPARE(int(QString::fromLatin1(bytes).count(page)), pages);
    }
};

QTEST_MAIN(TestLessonWindow)
#include "tst_lessonwindow.moc"
