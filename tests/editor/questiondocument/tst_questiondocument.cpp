// The question document on its own, without a window: every kind of step
// done, undone and done again gives the bytes saved before and after it and
// tells the document's listeners once, with the right label; the changed
// state comes back to unchanged at the saved step; New, Open and Save keep
// the document whole when they fail.

#include "editor/undo/QuestionDocument.h"
#include "editor/undo/AddRemoveLabel.h"
#include "editor/undo/ChangeLabel.h"
#include "editor/undo/ChangePicture.h"
#include "editor/undo/ChangeQuestion.h"

#include "platform/Canvas.h"
#include "questions/Question.h"

#include <QFile>
#include <QFileInfo>
#include <QMetaEnum>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>
#include <functional>
#include <utility>

#include "PqFixtures.h"

namespace {

using TStep = std::function<QUndoCommand*(TQuestionDocument&)>;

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

Q_DECLARE_METATYPE(TStep)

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
        TQuestion q;
        q.LabelFont.Name = QStringLiteral("Liberation Sans");
        q.Picture.Graphic = TBitmap::FromBytes(fixtures::BmpBytes(400, 300));
        q.UpdateCanvasSize();
        q.SetInstructions(QStringLiteral("Label the flower."));
        q.AppendLabel({60, 70, 110, 90}, QStringLiteral("Petal"), {150, 160});
        q.AppendLabel({300, 40, 350, 60}, QStringLiteral("Stem"), {320, 200});
        q.AppendLabel({200, 300, 250, 320}, QStringLiteral("Leaf"), {230, 250});
        QuestionFile = Dir.filePath(QStringLiteral("flower.pq"));
        q.SaveToFile(QuestionFile);
    }

    // Each step, undone, gives the bytes saved before it and, done again,
    // the bytes saved after it; each time the document says once what
    // changed, after the change, and that the question is changed or back to
    // the opened state.
    void stepsDoUndoRedo_data() {
        QTest::addColumn<TStep>("step");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("done");
        QTest::addColumn<QString>("undone");

        QTest::newRow("move box") << TStep([](TQuestionDocument& d) {
            return new TMoveLabelBox(d, 1, d.Question().GetLabelBox(1), TRect{263, 94, 313, 114});
        }) << "Move label" << "label 1 changed: Stem" << "label 1 changed: Stem";
        QTest::newRow("move line end") << TStep([](TQuestionDocument& d) {
            return new TMoveLabelTarget(d, 2, d.Question().Label(2)->Target, TPoint{-20, 400});
        }) << "Move line end" << "label 2 changed: Leaf" << "label 2 changed: Leaf";
        QTest::newRow("edit text") << TStep([](TQuestionDocument& d) {
            return new TChangeLabelText(d, 0, QStringLiteral("Petals of the flower"));
        }) << "Edit label" << "label 0 changed: Petals of the flower" << "label 0 changed: Petal";
        QTest::newRow("add label") << TStep([](TQuestionDocument& d) {
            return new TAddLabel(d, QStringLiteral("Sepal"), TPoint{330, 280}, TPoint{120, 250});
        }) << "Add label" << "label 3 added, 4 labels" << "label 3 removed, 3 labels";
        QTest::newRow("delete the middle label")
            << TStep([](TQuestionDocument& d) { return new TDeleteLabel(d, 1); }) << "Delete label"
            << "label 1 removed, 2 labels" << "label 1 put back, 3 labels";
        QTest::newRow("insert picture") << TStep([](TQuestionDocument& d) {
            return new TChangePicture(d, QStringLiteral("Insert picture"), TBitmap::FromBytes(fixtures::BmpBytes(260, 180)));
        }) << "Insert picture" << "picture changed: 360 x 280" << "picture changed: 500 x 400";
        // 55 % scales every place with rounding: undo must not scale back.
        QTest::newRow("picture size") << TStep([](TQuestionDocument& d) { return new TChangePictureSize(d, 0.55f); })
                                      << "Picture size" << "question changed: PictureSize"
                                      << "question changed: PictureSize";
        QTest::newRow("instructions") << TStep([](TQuestionDocument& d) {
            return new TChangeInstructions(d, QStringLiteral("Name every part."));
        }) << "Instructions text" << "question changed: Instructions" << "question changed: Instructions";
        QTest::newRow("margins") << TStep([](TQuestionDocument& d) {
            return new TChangeMargins(d, d.Question().Margins(), TMargins{90, 50, 50, 7});
        }) << "Margins" << "question changed: Margins" << "question changed: Margins";
        QTest::newRow("line colour") << TStep([](TQuestionDocument& d) {
            return new TChangeColour(d, TChangeColour::Line, RGBToColor(255, 0, 0));
        }) << "Line colour" << "question changed: Colours" << "question changed: Colours";
        QTest::newRow("fill colour") << TStep([](TQuestionDocument& d) {
            return new TChangeColour(d, TChangeColour::Fill, RGBToColor(255, 255, 0));
        }) << "Fill colour" << "question changed: Colours" << "question changed: Colours";
        QTest::newRow("label font") << TStep([](TQuestionDocument& d) {
            TFont font;
            font.Name = QStringLiteral("Liberation Serif");
            font.Size = 18;
            font.Style = fsItalic;
            return new TChangeLabelFont(d, font);
        }) << "Font" << "question changed: LabelFont" << "question changed: LabelFont";
    }
    void stepsDoUndoRedo() {
        QFETCH(TStep, step);
        QFETCH(QString, text);
        QFETCH(QString, done);
        QFETCH(QString, undone);
        TQuestionDocument doc;
        doc.Open(QuestionFile);
        TListener heard(doc);
        const QByteArray before = Saved(doc);

        doc.UndoStack()->push(step(doc));
        QCOMPARE(doc.UndoStack()->undoText(), text);
        const QByteArray after = Saved(doc);
        QVERIFY(after != before);
        QCOMPARE(heard.Take(), (QStringList{done, "changed"}));
        QCOMPARE(doc.State(), uint8_t(dsSavedModified));

        doc.UndoStack()->undo();
        QCOMPARE(Saved(doc), before);
        QCOMPARE(heard.Take(), (QStringList{undone, "unchanged"}));
        QCOMPARE(doc.State(), uint8_t(dsSaved));

        doc.UndoStack()->redo();
        QCOMPARE(Saved(doc), after);
        QCOMPARE(heard.Take(), (QStringList{done, "changed"}));
        QCOMPARE(doc.FileName(), QuestionFile);
    }

    // The saved step is the unchanged one, whichever way the stack gets there;
    // untitled stays untitled.
    void cleanStateFollowsTheSavedStep() {
        TQuestionDocument doc;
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

    // A run of arrow-key moves of one label is one step; a run that comes
    // back to where it started is no step at all.
    void keyRunsMerge() {
        TQuestionDocument doc;
        doc.Open(QuestionFile);
        const TRect box = doc.Question().GetLabelBox(0);
        const auto shifted = [&](int dx) { return TRect{box.Left + dx, box.Top, box.Right + dx, box.Bottom}; };
        doc.UndoStack()->push(new TMoveLabelBox(doc, 0, box, shifted(1), Qt::Key_Right));
        doc.UndoStack()->push(new TMoveLabelBox(doc, 0, shifted(1), shifted(2), Qt::Key_Right));
        QCOMPARE(doc.UndoStack()->count(), 1);
        doc.UndoStack()->push(new TMoveLabelBox(doc, 1, doc.Question().GetLabelBox(1), TRect{0, 0, 9, 9}, Qt::Key_Right));
        QCOMPARE(doc.UndoStack()->count(), 2); // another label, another step
        doc.UndoStack()->undo();
        doc.UndoStack()->push(new TMoveLabelBox(doc, 0, shifted(2), box, Qt::Key_Left)); // another key
        QCOMPARE(doc.UndoStack()->count(), 2);
        doc.UndoStack()->push(new TMoveLabelBox(doc, 0, box, shifted(2), Qt::Key_Left));
        QCOMPARE(doc.UndoStack()->count(), 1); // back where the run started: gone
        QCOMPARE(doc.Question().GetLabelBox(0), shifted(2));
        doc.UndoStack()->undo();
        QCOMPARE(doc.Question().GetLabelBox(0), box);
        QCOMPARE(doc.State(), uint8_t(dsSaved));
    }

    // A file without a picture opens without one, whatever question was open
    // before, and saving it writes it back as it was: no other question's
    // picture goes into it.
    void openWithoutPictureShowsNone() {
        const QString bare = Dir.filePath(QStringLiteral("bare.pq"));
        {
            TQuestion q;
            q.AppendLabel({10, 10, 60, 30}, QStringLiteral("Alone"), {100, 100});
            q.SaveToFile(bare);
        }
        TQuestionDocument doc;
        doc.Open(QuestionFile);
        QVERIFY(doc.Question().Picture.HasGraphic());
        doc.Open(bare);
        QVERIFY(!doc.Question().Picture.HasGraphic());
        QCOMPARE(QSize(doc.Question().CanvasWidth, doc.Question().CanvasHeight), QSize(400, 400));
        QCOMPARE(Saved(doc), FileBytes(bare));
    }

    // New and Open put another question in place with an empty stack; one that
    // fails leaves everything as it was, the label font included.
    void newAndOpen() {
        TQuestionDocument doc;
        TListener heard(doc);
        doc.UndoStack()->push(new TNoChange);
        heard.Take();
        doc.Open(QuestionFile);
        QCOMPARE(heard.Take(), (QStringList{"question replaced", "named flower.pq", "unchanged"}));
        QCOMPARE(doc.State(), uint8_t(dsSaved));
        QCOMPARE(doc.Question().LabelCount(), 3);
        QCOMPARE(doc.Question().LabelFont.Name, QStringLiteral("Liberation Sans"));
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
        doc.Question().LabelFont.Size = 13;
        for (const QString& bad : {bitmap, Dir.filePath(QStringLiteral("missing.pq"))}) {
            QVERIFY_THROWS_EXCEPTION(Exception, doc.Open(bad));
            QCOMPARE(&doc.Question(), before);
            QCOMPARE(doc.Question().LabelCount(), 3);
            QCOMPARE(doc.FileName(), QuestionFile);
            QCOMPARE(doc.State(), uint8_t(dsSavedModified));
            QCOMPARE(doc.UndoStack()->count(), 1);
            QCOMPARE(doc.Question().LabelFont.Size, 13);
        }
        QCOMPARE(heard.Take(), QStringList{});

        // A save that fails keeps the name and the changed mark.
        QVERIFY_THROWS_EXCEPTION(Exception, doc.SaveAs(Dir.filePath(QStringLiteral("no/such/folder/x.pq"))));
        QCOMPARE(doc.FileName(), QuestionFile);
        QCOMPARE(doc.State(), uint8_t(dsSavedModified));
        QCOMPARE(heard.Take(), QStringList{});

        // New: untitled, unchanged, Arial 10 plain in the colour the font had.
        doc.Question().LabelFont.Style = fsBold;
        doc.Question().LabelFont.Color = RGBToColor(0, 0, 200);
        doc.New();
        QCOMPARE(heard.Take(), (QStringList{"question replaced", "named untitled", "unchanged"}));
        QCOMPARE(doc.State(), uint8_t(dsNew));
        QCOMPARE(doc.Question().LabelCount(), 0);
        QVERIFY(!doc.Question().Picture.HasGraphic());
        QCOMPARE(doc.UndoStack()->count(), 0);
        QCOMPARE(doc.Question().LabelFont.Name, QStringLiteral("arial"));
        QCOMPARE(doc.Question().LabelFont.Size, 10);
        QCOMPARE(doc.Question().LabelFont.Style, uint8_t(0));
        QCOMPARE(doc.Question().LabelFont.Color, RGBToColor(0, 0, 200));
    }
};

QTEST_MAIN(TestQuestionDocument)
#include "tst_questiondocument.moc"
