// The question document on its own, without a window: the changed state
// comes back to unchanged at the saved step; New, Open and Save keep the
// document whole when they fail.

#include "editor/QuestionDocument.h"

#include "platform/Canvas.h"
#include "questions/Question.h"

#include <QFile>
#include <QFileInfo>
#include <QMetaEnum>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>
#include <utility>

#include "PqFixtures.h"

namespace {

QByteArray FileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What the document told its listeners, one line per signal, each with what
// the question held when it was told (so a signal sent before the change
// shows).
class TListener {
public:
    explicit TListener(TQuestionDocument& doc) {
        QObject::connect(&doc, &TQuestionDocument::LabelChanged, &Context, [this, &doc](int i) {
            const TLabel* label = doc.Question().Label(i);
            Heard << QStringLiteral("label %1 changed: %2").arg(i).arg(label ? label->Text : QStringLiteral("none"));
        });
        QObject::connect(&doc, &TQuestionDocument::LabelAdded, &Context, [this, &doc](int i, bool putBack) {
            Heard << QStringLiteral("label %1 %2, %3 labels")
                         .arg(i)
                         .arg(putBack ? QStringLiteral("put back") : QStringLiteral("added"))
                         .arg(doc.Question().LabelCount());
        });
        QObject::connect(&doc, &TQuestionDocument::LabelRemoved, &Context, [this, &doc](int i) {
            Heard << QStringLiteral("label %1 removed, %2 labels").arg(i).arg(doc.Question().LabelCount());
        });
        QObject::connect(&doc, &TQuestionDocument::PictureChanged, &Context, [this, &doc] {
            Heard << QStringLiteral("picture changed: %1 x %2")
                         .arg(doc.Question().CanvasWidth)
                         .arg(doc.Question().CanvasHeight);
        });
        QObject::connect(&doc, &TQuestionDocument::QuestionChanged, &Context,
                         [this](TQuestionDocument::TAspect aspect) {
                             Heard << QStringLiteral("question changed: %1")
                                          .arg(QString::fromLatin1(
                                              QMetaEnum::fromType<TQuestionDocument::TAspect>().valueToKey(aspect)));
                         });
        QObject::connect(&doc, &TQuestionDocument::QuestionReplaced, &Context,
                         [this] { Heard << QStringLiteral("question replaced"); });
        QObject::connect(&doc, &TQuestionDocument::ModificationChanged, &Context, [this](bool changed) {
            Heard << (changed ? QStringLiteral("changed") : QStringLiteral("unchanged"));
        });
        QObject::connect(&doc, &TQuestionDocument::FileNameChanged, &Context, [this](const QString& name) {
            Heard << QStringLiteral("named ") + QFileInfo(name).fileName();
        });
    }
    // What was heard since the last call.
    QStringList Take() { return std::exchange(Heard, {}); }

private:
    QObject Context;
    QStringList Heard;
};

// A step that changes nothing: whether the document counts as changed
// follows the stack, not what its steps do.
class TNoChange : public QUndoCommand {
public:
    TNoChange() : QUndoCommand(QStringLiteral("Nothing")) {}
    void undo() override {}
    void redo() override {}
};

} // namespace

class TestQuestionDocument : public QObject {
    Q_OBJECT
    QTemporaryDir Dir;
    QString QuestionFile; // a 400 x 300 bitmap, three labels, instructions

    // The bytes the question saves as it stands (the document's name and
    // state stay as they are).
    QByteArray Saved(TQuestionDocument& doc) {
        const QString path = Dir.filePath(QStringLiteral("state.pq"));
        doc.Question().SaveToFile(path);
        return FileBytes(path);
    }

private slots:
    void initTestCase() {
        TImageCanvas canvas;
        canvas.Font.Name = QStringLiteral("Liberation Sans");
        TQuestion q;
        q.Canvas = &canvas;
        q.Picture.Graphic = TBitmap::FromBytes(fixtures::BmpBytes(400, 300));
        q.UpdateCanvasSize();
        q.SetInstructions(QStringLiteral("Label the flower."));
        q.AppendLabel({60, 70, 110, 90}, QStringLiteral("Petal"), {150, 160});
        q.AppendLabel({300, 40, 350, 60}, QStringLiteral("Stem"), {320, 200});
        q.AppendLabel({200, 300, 250, 320}, QStringLiteral("Leaf"), {230, 250});
        QuestionFile = Dir.filePath(QStringLiteral("flower.pq"));
        q.SaveToFile(QuestionFile);
    }

    // The saved step is the unchanged one, whichever way the stack gets there;
    // untitled stays untitled.
    void cleanStateFollowsTheSavedStep() {
        TImageCanvas canvas; // its font is the label font
        TQuestionDocument doc(&canvas);
        TListener heard(doc);
        QCOMPARE(doc.State(), uint8_t(dsNew));
        QCOMPARE(doc.FileName(), QStringLiteral("untitled"));
        doc.UndoStack()->push(new TNoChange);
        QCOMPARE(doc.State(), uint8_t(dsNewModified));
        doc.UndoStack()->undo();
        QCOMPARE(doc.State(), uint8_t(dsNew));
        doc.UndoStack()->redo();
        QCOMPARE(heard.Take(), (QStringList{"changed", "unchanged", "changed"}));

        // Saved after the first step: one step back is changed, forward again not.
        const QString path = Dir.filePath(QStringLiteral("saved.pq"));
        doc.SaveAs(path);
        QCOMPARE(heard.Take(), (QStringList{"named saved.pq", "unchanged"}));
        QCOMPARE(FileBytes(path), Saved(doc));
        doc.UndoStack()->push(new TNoChange);
        QCOMPARE(doc.State(), uint8_t(dsSavedModified));
        doc.UndoStack()->undo();
        QCOMPARE(doc.State(), uint8_t(dsSaved));
        doc.UndoStack()->undo();
        QCOMPARE(doc.State(), uint8_t(dsSavedModified));
        doc.UndoStack()->redo();
        QCOMPARE(doc.State(), uint8_t(dsSaved));
        QCOMPARE(heard.Take(), (QStringList{"changed", "unchanged", "changed", "unchanged"}));

        // Saving an unchanged question under its own name says nothing.
        doc.SaveAs(path);
        QCOMPARE(heard.Take(), QStringList{});

        // A change that is no step: changed until saved, and no undo brings
        // the saved state back.
        doc.MarkModified();
        doc.MarkModified();
        QCOMPARE(heard.Take(), QStringList{"changed"});
        QCOMPARE(doc.UndoStack()->count(), 2);
        doc.UndoStack()->undo();
        doc.UndoStack()->redo();
        QCOMPARE(doc.State(), uint8_t(dsSavedModified));
        doc.SaveAs(path);
        QCOMPARE(doc.State(), uint8_t(dsSaved));
        QCOMPARE(heard.Take(), QStringList{"unchanged"});
    }

    // New and Open put another question in place with an empty stack; one that
    // fails leaves everything as it was, the label font included.
    void newAndOpen() {
        TImageCanvas canvas; // its font is the label font
        TQuestionDocument doc(&canvas);
        TListener heard(doc);
        doc.UndoStack()->push(new TNoChange);
        heard.Take();
        doc.Open(QuestionFile);
        QCOMPARE(heard.Take(), (QStringList{"question replaced", "named flower.pq", "unchanged"}));
        QCOMPARE(doc.State(), uint8_t(dsSaved));
        QCOMPARE(doc.Question().LabelCount(), 3);
        QCOMPARE(doc.Question().Canvas, static_cast<TCanvas*>(&canvas));
        QCOMPARE(doc.UndoStack()->count(), 0);

        // Not a question file, and a file that is not there.
        const QString bitmap = Dir.filePath(QStringLiteral("bitmap.pq"));
        {
            QFile f(bitmap);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(fixtures::BmpBytes(20, 20));
        }
        doc.UndoStack()->push(new TNoChange);
        heard.Take();
        const TQuestion* before = &doc.Question();
        canvas.Font.Size = 13;
        for (const QString& bad : {bitmap, Dir.filePath(QStringLiteral("missing.pq"))}) {
            QVERIFY_THROWS_EXCEPTION(Exception, doc.Open(bad));
            QCOMPARE(&doc.Question(), before);
            QCOMPARE(doc.Question().LabelCount(), 3);
            QCOMPARE(doc.FileName(), QuestionFile);
            QCOMPARE(doc.State(), uint8_t(dsSavedModified));
            QCOMPARE(doc.UndoStack()->count(), 1);
            QCOMPARE(canvas.Font.Size, 13);
        }
        QCOMPARE(heard.Take(), QStringList{});

        // A save that fails keeps the name and the changed mark.
        QVERIFY_THROWS_EXCEPTION(Exception, doc.SaveAs(Dir.filePath(QStringLiteral("no/such/folder/x.pq"))));
        QCOMPARE(doc.FileName(), QuestionFile);
        QCOMPARE(doc.State(), uint8_t(dsSavedModified));
        QCOMPARE(heard.Take(), QStringList{});

        // New: untitled, unchanged, Arial 10 plain in the colour the font had.
        canvas.Font.Style = fsBold;
        canvas.Font.Color = RGBToColor(0, 0, 200);
        doc.New();
        QCOMPARE(heard.Take(), (QStringList{"question replaced", "named untitled", "unchanged"}));
        QCOMPARE(doc.State(), uint8_t(dsNew));
        QCOMPARE(doc.Question().LabelCount(), 0);
        QVERIFY(!doc.Question().Picture.HasGraphic());
        QCOMPARE(doc.UndoStack()->count(), 0);
        QCOMPARE(canvas.Font.Name, QStringLiteral("arial"));
        QCOMPARE(canvas.Font.Size, 10);
        QCOMPARE(canvas.Font.Style, uint8_t(0));
        QCOMPARE(canvas.Font.Color, RGBToColor(0, 0, 200));
        QCOMPARE(doc.Question().Canvas, static_cast<TCanvas*>(&canvas));
    }
};

QTEST_MAIN(TestQuestionDocument)
#include "tst_questiondocument.moc"
