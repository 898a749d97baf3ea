// Lesson files: what is written, what is read back (from another folder too),
// what is refused and how, questions that cannot be read, and the progress
// that counts only boxes a pupil can fill.

#include "questions/AnswerProgress.h"
#include "questions/Lesson.h"

#include "PqFixtures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Returns an empty array when the file can't be opened, so a missing file reads the same as an
// empty one; the callers use it only on files they expect to exist.
QByteArray ReadFile(const QString& fileName) {
    QFile f(fileName);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Creates the parent folders first, so row names with subfolders can be written directly; the
// result is true only when the whole buffer was written.
bool WriteFile(const QString& fileName, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    QFile f(fileName);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

// Each slot works on its own temporary folder or lesson, so no slot depends on another's files or
// on the order the slots run in.
class TstLesson : public QObject {
    Q_OBJECT

private slots:
    // The file names each question relative to the lesson; a copy of the
    // folder somewhere else reads as the same lesson there.
    void savedAndReadBackAnywhere() {
        // The lesson is saved two folders down in "class/unit", so that "../shared/Cell.pq" names
        // a file outside the lesson's own folder.
        QTemporaryDir dir;
        const QString root = dir.filePath("class/unit");
        QVERIFY(QDir().mkpath(root));
        TLesson lesson;
        // The expected bytes below show two rules: the line break in the title is written as a
        // space, so the title stays on one line, and the accented letter is written as the two
        // UTF-8 bytes C3 A9.
        lesson.Title = QStringLiteral("Plants:\nthe flower\u00e9");
        lesson.Add(root + "/Parts of a flower.pq");
        lesson.Add(root + "/leaves/The leaf.pq");
        lesson.Add(root + "/../shared/Cell.pq");
        lesson.SaveToFile(root + "/plants.pqlesson");
        QCOMPARE(lesson.FileName, root + "/plants.pqlesson");
        QCOMPARE(ReadFile(root + "/plants.pqlesson"),
                 QByteArray("Scenara lesson 1\n"
                            "Title: Plants: the flower\xc3\xa9\n"
                            "Question: Parts of a flower.pq\n"
                            "Question: leaves/The leaf.pq\n"
                            "Question: ../shared/Cell.pq\n"));
        // The relative name of the third question, index 2, keeps its leading "../"; it is not
        // resolved to an absolute path.
        QCOMPARE(lesson.RelativePath(2), QStringLiteral("../shared/Cell.pq"));

        QVERIFY(QDir().mkpath(dir.filePath("elsewhere/deep")));
        QVERIFY(
            QFile::copy(root + "/plants.pqlesson", dir.filePath("elsewhere/deep/copy.pqlesson")));
        // The copy sits one folder deeper under another parent, so "../shared/Cell.pq" now
        // resolves to elsewhere/shared rather than to class/shared; the names follow the lesson
        // file, not the folder it was first saved in.
        TLesson copy;
        copy.LoadFromFile(dir.filePath("elsewhere/deep/copy.pqlesson"));
        QCOMPARE(copy.Title, QStringLiteral("Plants: the flower\u00e9"));
        QCOMPARE(copy.Questions, (QStringList{dir.filePath("elsewhere/deep/Parts of a flower.pq"),
                                              dir.filePath("elsewhere/deep/leaves/The leaf.pq"),
                                              dir.filePath("elsewhere/shared/Cell.pq")}));
        QCOMPARE(copy.DisplayTitle(), copy.Title);
        // With an empty title, DisplayTitle falls back to the lesson file's base name: "copy" from
        // copy.pqlesson.
        copy.Title.clear();
        QCOMPARE(copy.DisplayTitle(), QStringLiteral("copy"));
    }

    // What a hand-written or other system's lesson may hold, and what is
    // refused with which words.
    void reading_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("questions");
        // The names in the questions column are relative; reading() prefixes each with the
        // temporary folder in which it writes the lesson.
        QTest::addColumn<QString>("error"); // a part of the message; "" when read
        QTest::newRow("plain")
            << QByteArray("Scenara lesson 1\nTitle: A\nQuestion: a.pq\nQuestion: b/c.pq\n") << "A"
            << QStringList{"a.pq", "b/c.pq"} << "";
        // A byte order mark, a signature with no layout number, a comment line, a blank line, an
        // upper-case key, and blanks around the colon and the value are all accepted; both the
        // title and "x y.pq" come back trimmed, and the inner space is kept.
        QTest::newRow("byte order mark, CR LF, comments, blank lines, any case")
            << QByteArray("\xEF\xBB\xBFScenara lesson\r\n# made by hand\r\n\r\n  TITLE :  Cells  "
                          "\r\nquestion:x y.pq\r\n")
            << "Cells" << QStringList{"x y.pq"} << "";
        QTest::newRow("lines ending in CR alone")
            << QByteArray("Scenara lesson 1\rTitle: A\rQuestion: a.pq\r") << "A"
            << QStringList{"a.pq"} << "";
        // The unknown "Shuffle" key is skipped without an error, and only the first Title counts:
        // the expected title is "T", not "second".
        QTest::newRow("keys of a later version passed over")
            << QByteArray(
                   "Scenara lesson 1\nShuffle: yes\nQuestion: a.pq\nTitle: T\nTitle: second\n")
            << "T" << QStringList{"a.pq"} << "";
        // Only the first colon separates the key from the value, so "10:30 lesson.pq" stays whole;
        // the last line also has no line break after it.
        QTest::newRow("a colon in a name")
            << QByteArray("Scenara lesson 1\nQuestion: 10:30 lesson.pq") << ""
            << QStringList{"10:30 lesson.pq"} << "";
        // Not one of Qt's own resources, which Qt names with a leading ':'.
        QTest::newRow("a name starting with a colon")
            << QByteArray("Scenara lesson 1\nQuestion: :/export/page.js\n") << ""
            << QStringList{":/export/page.js"} << "";
        QTest::newRow("no questions yet")
            << QByteArray("Scenara lesson 1\nTitle: New\n") << "New" << QStringList{} << "";
        // Raw bytes that do not begin with the text signature are refused with the full sentence,
        // which also covers binary data with no line breaks at all.
        QTest::newRow("a question file")
            << QByteArray("\x92\x1f\x00\x00\x10\x00", 6) << "" << QStringList{}
            << "is not a lesson file: it does not start with \"Scenara lesson\"";
        QTest::newRow("empty") << QByteArray() << "" << QStringList{} << "it does not start with";
        QTest::newRow("other text") << QByteArray("Title: A\nQuestion: a.pq\n") << ""
                                    << QStringList{} << "it does not start with";
        // The signature must end after "lesson": an extra "s" makes the first line fail the
        // signature check, not the layout check.
        QTest::newRow("signature run on")
            << QByteArray("Scenara lessons\n") << "" << QStringList{} << "it does not start with";
        // A lone E9 byte is not valid UTF-8, and the whole file is refused rather than the one
        // title being mangled.
        QTest::newRow("not UTF-8") << QByteArray("Scenara lesson 1\nTitle: caf\xe9\n") << ""
                                   << QStringList{} << "it is not UTF-8 text";
        // The length argument of 20 covers the 17 characters of the first line and then three zero
        // bytes, which the constructor would stop at without it.
        QTest::newRow("binary") << QByteArray("Scenara lesson 1\n\0\0\0", 20) << "" << QStringList{}
                                << "it holds binary data";
        // A layout number above the one this reader knows is refused, and the number is quoted in
        // the message.
        QTest::newRow("newer layout")
            << QByteArray("Scenara lesson 7\nQuestion: a.pq\n") << "" << QStringList{}
            << "was made by a newer version of Scenara (lesson layout 7)";
        QTest::newRow("bad layout") << QByteArray("Scenara lesson one\n") << "" << QStringList{}
                                    << "line 1 is not understood";
        QTest::newRow("line without a key")
            << QByteArray("Scenara lesson 1\nTitle: A\na.pq\n") << "" << QStringList{}
            << "line 3 is not understood: a.pq";
        // A Question key whose value is only blanks counts as naming no file once it is trimmed.
        QTest::newRow("question without a file")
            << QByteArray("Scenara lesson 1\nQuestion:  \n") << "" << QStringList{}
            << "line 2 names no question file";
    }
    void reading() {
        QFETCH(QByteArray, text);
        QFETCH(QString, title);
        QFETCH(QStringList, questions);
        QFETCH(QString, error);
        QTemporaryDir dir;
        const QString file = dir.filePath("lesson.pqlesson");
        QVERIFY(WriteFile(file, text));
        TLesson lesson;
        // The lesson is filled before loading so that the catch branch can show that a refused
        // file leaves the title and the questions as they were.
        lesson.Title = QStringLiteral("kept");
        lesson.Questions = QStringList{QStringLiteral("/kept.pq")};
        try {
            lesson.LoadFromFile(file);
            QVERIFY2(error.isEmpty(), "read although it should be refused");
            QCOMPARE(lesson.Title, title);
            QStringList expected;
            for (const QString& q : questions)
                expected << dir.path() + QLatin1Char('/') + q;
            QCOMPARE(lesson.Questions, expected);
        } catch (const EBadFile& e) {
            QVERIFY2(!error.isEmpty(), qPrintable(e.Message));
            QVERIFY2(e.Message.contains(error), qPrintable(e.Message));
            // Every refusal message must also name the file that was refused, and not only the
            // reason.
            QVERIFY2(e.Message.contains(QStringLiteral("lesson.pqlesson")), qPrintable(e.Message));
            // The lesson open before stays as it was.
            QCOMPARE(lesson.Title, QStringLiteral("kept"));
            QCOMPARE(lesson.Questions, QStringList{QStringLiteral("/kept.pq")});
        }
    }

    void largeFileRefusedUnread() {
        QTemporaryDir dir;
        const QString file = dir.filePath("big.pqlesson");
        // After the signature come 2 MiB of '#', which would read as comment lines; the refusal
        // can only come from the file's size, and it is an EBadFile, while a file that doesn't
        // exist raises EFOpenError instead.
        QVERIFY(WriteFile(file, "Scenara lesson 1\n" + QByteArray(2 * 1024 * 1024, '#')));
        TLesson lesson;
        QVERIFY_THROWS_EXCEPTION(EBadFile, lesson.LoadFromFile(file));
        QVERIFY_THROWS_EXCEPTION(EFOpenError,
                                 lesson.LoadFromFile(dir.filePath("missing.pqlesson")));
    }

    // A failed save leaves the file that was there, byte for byte.
    void failedSaveKeepsTheOldFile() {
        QTemporaryDir dir;
        const QString file = dir.filePath("lesson.pqlesson");
        QVERIFY(WriteFile(file, "Scenara lesson 1\nTitle: Old\n"));
        TLesson lesson;
        lesson.Title = QStringLiteral("New");
        // A line break inside a question name cannot be stored in a line-based file, so the save
        // throws EWriteError before the old lesson.pqlesson is replaced.
        lesson.Add(dir.filePath("line\nbreak.pq"));
        QVERIFY_THROWS_EXCEPTION(EWriteError, lesson.SaveToFile(file));
        QCOMPARE(ReadFile(file), QByteArray("Scenara lesson 1\nTitle: Old\n"));
        // A name ending in a blank would be read back without it.
        lesson.Questions = QStringList{dir.filePath("blank at the end.pq ")};
        QVERIFY_THROWS_EXCEPTION(EWriteError, lesson.SaveToFile(file));
        QCOMPARE(ReadFile(file), QByteArray("Scenara lesson 1\nTitle: Old\n"));
        // A failed save leaves FileName empty; the folder listing, hidden files included, shows
        // that no half-written or temporary file was left beside the lesson.
        QVERIFY(lesson.FileName.isEmpty());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"lesson.pqlesson"});
        // A save into a folder that doesn't exist fails when the file is created, with
        // EFCreateError rather than EWriteError.
        QVERIFY_THROWS_EXCEPTION(EFCreateError,
                                 TLesson().SaveToFile(dir.filePath("no/such/folder/x.pqlesson")));
    }

    void recognised_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("lesson");
        // The extension alone decides, and in any case, so even content that is not a lesson
        // counts as a lesson file.
        QTest::newRow("by extension") << "a.PQLesson" << QByteArray("anything") << true;
        QTest::newRow("by signature") << "a.txt" << QByteArray("Scenara lesson 1\n") << true;
        // A file named "a", with no extension, is recognised only by its signature, found after
        // the byte order mark.
        QTest::newRow("signature after a byte order mark")
            << "a" << QByteArray("\xEF\xBB\xBFScenara lesson\n") << true;
        QTest::newRow("a question") << "a.pq" << QByteArray("\x92\x1f\x00\x00", 4) << false;
    }
    void recognised() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, lesson);
        QTemporaryDir dir;
        QVERIFY(WriteFile(dir.filePath(name), bytes));
        QCOMPARE(TLesson::IsLessonFile(dir.filePath(name)), lesson);
    }

    void editing() {
        TLesson lesson;
        for (const char* name : {"/a.pq", "/b.pq", "/c.pq"})
            lesson.Add(QString::fromLatin1(name));
        // Traced step by step: [a, b, c] becomes [b, c, a] after Move(0, 2), [b, d, c, a] after
        // Insert(1, d), and [b, d, c] after Remove(3); the last two calls are out of range and
        // change nothing.
        lesson.Move(0, 2);
        lesson.Insert(1, QStringLiteral("/d.pq"));
        lesson.Remove(3);
        lesson.Move(5, 0); // out of range: nothing
        lesson.Remove(-1);
        QCOMPARE(lesson.Questions, (QStringList{"/b.pq", "/d.pq", "/c.pq"}));
    }

    // Every question is read; those that cannot be keep their place with the
    // reason, and an export refuses naming each of them.
    void questionsThatCannotBeRead() {
        QTemporaryDir dir;
        fixtures::WriteQuestion(dir.filePath("flower.pq"), {.Labels = fixtures::WordColumn({"petal", "stem"}), .Picture = {}});
        fixtures::WriteQuestion(dir.filePath("cell.pq"), {.Labels = fixtures::WordColumn({"nucleus"}), .Picture = {}});
        // The bytes are written under a .pq name so that the loader tries them as a question and
        // must report them as unreadable.
        QVERIFY(
            WriteFile(dir.filePath("damaged.pq"), QByteArray("\x92\x1f\x00\x00\x40\x00\x00", 7)));
        TLesson lesson;
        for (const char* name : {"flower.pq", "missing.pq", "damaged.pq", "cell.pq"})
            lesson.Add(dir.filePath(QString::fromLatin1(name)));
        QStringList steps;
        const std::vector<TLessonQuestion> questions =
            LoadLessonQuestions(lesson, 0, [&steps](int done, int total, const QString& what) {
                steps << QStringLiteral("%1/%2 %3").arg(done).arg(total).arg(what);
                return true;
            });
        QCOMPARE(steps,
                 (QStringList{"0/4 flower.pq", "1/4 missing.pq", "2/4 damaged.pq", "3/4 cell.pq"}));
        // Unreadable questions keep their slot with a null Question, so the indexes still match
        // the lesson's order.
        QCOMPARE(questions.size(), size_t(4));
        QVERIFY(questions[0].Question && questions[3].Question);
        QCOMPARE(questions[0].Question->LabelCount(), 2);
        QCOMPARE(questions[3].Name, QStringLiteral("cell"));
        QVERIFY(!questions[1].Question && !questions[2].Question);
        // Problem numbers the question from 1 against the total passed in: index 1 of 4 becomes
        // "Question 2 of 4".
        QVERIFY2(questions[1].Problem(4).startsWith(
                     QStringLiteral("Question 2 of 4, missing.pq: Cannot open file")),
                 qPrintable(questions[1].Problem(4)));
        QVERIFY2(
            questions[2].Problem(4).startsWith(QStringLiteral("Question 3 of 4, damaged.pq: ")),
            qPrintable(questions[2].Problem(4)));
        try {
            RequireEveryQuestion(questions);
            QFAIL("a lesson with unreadable questions was taken");
        } catch (const EBadFile& e) {
            // The refusal has one line for each unreadable question, in lesson order: missing.pq
            // first and then damaged.pq.
            const QStringList lines = e.Message.split('\n');
            QCOMPARE(lines.size(), 2);
            QVERIFY(lines[0].contains("missing.pq") && lines[1].contains("damaged.pq"));
        }
        // Stopped by its progress callback before the second question.
        QVERIFY_THROWS_EXCEPTION(
            ECancelled,
            LoadLessonQuestions(lesson, 0, [](int done, int, const QString&) { return done < 1; }));
    }

    // A box whose label has no text can never be filled: it does not count,
    // and a question holding one can be completed.
    void progressCountsOnlyAnswerableBoxes() {
        TQuestion q;
        q.AppendLabel({0, 0, 10, 10}, QStringLiteral("sun"), {50, 50});
        // The empty-text label at index 1 is left out of Answerable, so two of the three boxes
        // count.
        q.AppendLabel({0, 20, 10, 30}, QString(), {50, 50});
        q.AppendLabel({0, 40, 10, 50}, QStringLiteral("tree"), {50, 50});
        TAnswerProgress p = AnswerProgress(q);
        QCOMPARE(p.Answerable, 2);
        QCOMPARE(p.Filled, 0);
        QVERIFY(!p.Complete());
        q.SetAnswered(0, true);
        q.SetAnswered(2, true);
        p = AnswerProgress(q);
        QCOMPARE(p.Filled, 2);
        QVERIFY(p.Complete());
        TAnswerProgress lesson;
        // Adding a question with no labels adds 0 to both counts, so the total of 2 of 2 stays
        // complete.
        lesson += p;
        lesson += AnswerProgress(TQuestion());
        QCOMPARE(lesson.Answerable, 2);
        QVERIFY(lesson.Complete());
    }
};

QTEST_MAIN(TstLesson)
#include "tst_lesson.moc"
