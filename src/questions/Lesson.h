#pragma once
// A lesson: several questions handed out as one activity, in order, under a
// title. It is kept in a small UTF-8 text file beside its questions, which
// names each question file by its path relative to the lesson file, so that a
// folder holding the lesson and its questions can be copied anywhere:
//
//     Scenara lesson 1
//     Title: Plants
//     Question: Parts of a flower.pq
//     Question: leaves/The leaf.pq
//
// The first line says what the file is (and the layout's number); then one
// "Key: value" line each, keys in any case; lines end in LF, CR LF or CR. Blank lines and lines
// starting with '#' are skipped, and keys this version does not know are passed over, so that a
// later version may add some. The .pq files themselves are not changed. The viewer, the editor's
// lesson window, pqtool and every exporter read lessons through this class.

#include "Question.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

// The extension of lesson files (without the dot) and their MIME type, as the
// desktop knows them (data/mime/scenara.xml).
inline constexpr const char* kLessonExtension = "pqlesson";
inline constexpr const char* kLessonMimeType = "application/x-scenara-lesson";

class TLesson {
public:
    // The lesson's title; "" names the lesson after its file (DisplayTitle).
    QString Title;
    // The question files in order, as absolute paths with '/' separators.
    QStringList Questions;
    // The file the lesson was last read from or saved to ("" for a new one).
    QString FileName;

    // Reads the lesson file. Raises EFOpenError when it cannot be read and
    // EBadFile when it is not a lesson file (with what is wrong and where);
    // the lesson is unchanged then. The questions' files are not opened here
    // (see LoadLessonQuestions).
    void LoadFromFile(const QString& fileName);
    // Writes the lesson file, naming the questions relative to its folder.
    // Atomic where the folder allows it: a failure leaves the old file as it
    // was. Raises EFCreateError or EWriteError.
    void SaveToFile(const QString& fileName);

    // The file's contents for a lesson file in folder, and back. FromText
    // raises EBadFile as LoadFromFile does; name is the file's name in the
    // messages.
    QByteArray ToText(const QString& folder) const;
    static TLesson FromText(const QByteArray& text, const QString& folder,
                            const QString& name = QString());

    // The title, or the lesson file's name without its extension when the
    // title is empty ("Lesson" for a new lesson without either).
    QString DisplayTitle() const;
    // The path of question i as the file names it (relative to the lesson's
    // folder when it has one); "" past the end.
    QString RelativePath(int index) const;

    // Editing, as the lesson window needs it; indexes out of range do nothing.
    void Add(const QString& questionFile);
    void Insert(int index, const QString& questionFile);
    void Remove(int index);
    void Move(int from, int to);

    // True for a file named *.pqlesson or starting with the lesson signature:
    // the programs open it as a lesson rather than as a question.
    static bool IsLessonFile(const QString& fileName);
};

// One question of a lesson as read from its file. A question that cannot be
// read keeps its place, with the reason, so that a viewer can still show the
// others and an export can say which one failed.
struct TLessonQuestion {
    int Index = 0;                        // its place in the lesson, from 0
    QString FileName;                     // absolute path
    QString Name;                         // the file's name without extension: what exports call it
    std::unique_ptr<TQuestion> Question;  // null when the file could not be read
    QString Error;                        // why it could not be read

    // "Question 2 of 5, leaf.pq: Not a valid picture question file"
    QString Problem(int count) const;
};

// Progress of a long piece of work: called with the steps done and the steps
// in all, and a short text of what comes next; returns false to stop it.
using TWorkProgress = std::function<bool(int done, int total, const QString& what)>;

// The work was stopped by its progress callback. Nothing half-made is left.
class ECancelled : public Exception {
public:
    ECancelled();
};

// Reads every question of the lesson in order (texts in codePage; 0: the code
// page chosen for files). progress, when given, is called before each
// question; ECancelled when it returns false.
std::vector<TLessonQuestion> LoadLessonQuestions(const TLesson& lesson, int codePage = 0,
                                                 const TWorkProgress& progress = {});

// The same for question files named one by one (pqtool export A.pq B.pq).
std::vector<TLessonQuestion> LoadQuestionFiles(const QStringList& files, int codePage = 0,
                                               const TWorkProgress& progress = {});

// Raises EBadFile naming every question that could not be read, one a line;
// nothing when all were read.
void RequireEveryQuestion(const std::vector<TLessonQuestion>& questions);
