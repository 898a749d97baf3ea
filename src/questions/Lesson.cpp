// The lesson file: a title and question files in order, as UTF-8 text.

#include "Lesson.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <algorithm>

namespace {

// A lesson's text must begin with these bytes. Only a UTF-8 byte order mark (kBom) may stand
// before them.
const QByteArray kSignature = "Scenara lesson";
const QByteArray kBom = "\xEF\xBB\xBF";
// The layout this version writes and the newest it reads.
constexpr int kLayout = 1;
// A lesson file is a few lines; anything far larger is some other file.
constexpr qint64 kMaxBytes = 1024 * 1024;

// Texts are marked with QT_TRANSLATE_NOOP in the context "Lesson".
QString Tr(const char* text) {
    // Looks up the text in the translations of the "Lesson" context. Without a translation the
    // text is returned as it stands.
    return QCoreApplication::translate("Lesson", text);
}

QString NativeName(const QString& fileName) {
    // Used only in messages, so names appear with the platform's separators.
    return QDir::toNativeSeparators(fileName);
}

// A path of the lesson file joined to the lesson's folder ("" for the current
// one). Only a path that starts with '/' stands alone: Qt would take a name
// starting with ':' for one of its own resources.
QString Absolute(const QString& folder, const QString& path) {
    // cleanPath folds "." and ".." away. For example, folder "/data/lessons" and path
    // "../q/one.pq" give "/data/q/one.pq".
    if (path.startsWith(QLatin1Char('/')))
        return QDir::cleanPath(path);
    // A relative folder is itself made absolute against the current directory.
    const QString base = folder.isEmpty() ? QDir::currentPath() : QDir(folder).absolutePath();
    return QDir::cleanPath(base + QLatin1Char('/') + path);
}

bool StartsWithSignature(QByteArray head) {
    // The head is taken by value, so removing the byte order mark leaves the caller's bytes
    // untouched.
    if (head.startsWith(kBom))
        head.remove(0, kBom.size());
    return head.startsWith(kSignature);
}

} // namespace

// This is the exception LoadQuestionFiles throws when the progress callback answers false.
ECancelled::ECancelled() : Exception(QCoreApplication::translate("Lesson", "Cancelled")) {}

// ---------------------------------------------------------------- reading

TLesson TLesson::FromText(const QByteArray& bytes, const QString& folder, const QString& name) {
    // The subject of every message is the quoted native file name, or a generic "The text" when no
    // name is given.
    const QString file = name.isEmpty() ? Tr(QT_TRANSLATE_NOOP("Lesson", "The text"))
                                        : QStringLiteral("\"%1\"").arg(NativeName(name));
    const auto notALesson = [&file](const QString& why) {
        return EBadFile(
            Tr(QT_TRANSLATE_NOOP("Lesson", "%1 is not a lesson file: %2")).arg(file, why));
    };
    QByteArray text = bytes;
    if (text.startsWith(kBom))
        text.remove(0, kBom.size());
    // The signature is checked before the binary and UTF-8 checks. A file of some other kind is
    // therefore reported by what it lacks.
    if (!text.startsWith(kSignature))
        throw notALesson(
            Tr(QT_TRANSLATE_NOOP("Lesson", "it does not start with \"Scenara lesson\"")));
    if (text.contains('\0'))
        throw notALesson(Tr(QT_TRANSLATE_NOOP("Lesson", "it holds binary data")));
    // The decoder is strict enough that any invalid byte sequence sets hasError.
    QStringDecoder decode(QStringDecoder::Utf8);
    const QString all = decode(text);
    if (decode.hasError())
        throw notALesson(Tr(QT_TRANSLATE_NOOP("Lesson", "it is not UTF-8 text")));

    // Lines end in LF, CR LF or CR.
    QString unified = all;
    // CR LF is replaced before lone CR, so that each CR LF pair becomes one line break rather than
    // two.
    unified.replace(QLatin1String("\r\n"), QLatin1String("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // The text starts with the signature, so lines always has a first element. Blank lines remain
    // as empty elements.
    const QStringList lines = unified.split(QLatin1Char('\n'));

    // "Scenara lesson 1": the layout's number, 1 when none is given.
    const QString first = lines.constFirst().mid(kSignature.size()).trimmed();
    // The signature must end the line or be followed by a blank, which rejects a line such as
    // "…lessons". With "…lesson 3", first is "3". With nothing after it, layout 1 is taken.
    if (!lines.constFirst().mid(kSignature.size()).isEmpty() &&
        !lines.constFirst().at(kSignature.size()).isSpace())
        throw notALesson(
            Tr(QT_TRANSLATE_NOOP("Lesson", "it does not start with \"Scenara lesson\"")));
    if (!first.isEmpty()) {
        bool number = false;
        const int layout = first.toInt(&number);
        // A value that is not a number, or a value of 0 or less, is rejected as not understood.
        if (!number || layout < 1)
            throw notALesson(Tr(QT_TRANSLATE_NOOP("Lesson", "line 1 is not understood")));
        // A layout newer than kLayout gets its own message rather than "not a lesson file".
        if (layout > kLayout)
            throw EBadFile(
                Tr(QT_TRANSLATE_NOOP("Lesson", "%1 was made by a newer version of Scenara (lesson "
                                               "layout %2); this version reads layout %3"))
                    .arg(file)
                    .arg(layout)
                    .arg(kLayout));
    }

    TLesson lesson;
    bool titled = false;
    // Reading starts after the signature line. Lines are trimmed, and blank lines and lines
    // starting with '#' are skipped.
    for (qsizetype n = 1; n < lines.size(); ++n) {
        const QString line = lines[n].trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        // A line with no colon, or with the colon first (an empty key), is an error. The line
        // number is 1-based and the text is cut to 80 characters.
        if (colon <= 0)
            throw notALesson(Tr(QT_TRANSLATE_NOOP("Lesson", "line %1 is not understood: %2"))
                                 .arg(n + 1)
                                 .arg(line.left(80)));
        // Keys ignore case, so "TITLE:" and "title:" are the same. Values lose their outer blanks.
        const QString key = line.left(colon).trimmed().toLower();
        const QString value = line.mid(colon + 1).trimmed();
        if (key == QLatin1String("title")) {
            // The first Title line wins. Later ones are read but ignored.
            if (!titled)
                lesson.Title = value;
            titled = true;
        } else if (key == QLatin1String("question")) {
            if (value.isEmpty())
                throw notALesson(
                    Tr(QT_TRANSLATE_NOOP("Lesson", "line %1 names no question file")).arg(n + 1));
            // Each question path is made absolute against the lesson's folder. Duplicates and
            // order are kept as written.
            lesson.Questions << Absolute(folder, value);
        }
        // Other keys belong to later versions and are passed over.
    }
    return lesson;
}

void TLesson::LoadFromFile(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EFOpenError(Tr(QT_TRANSLATE_NOOP("Lesson", "Cannot open file \"%1\". %2"))
                              .arg(NativeName(fileName), file.errorString()));
    // The size is checked before reading, so a huge file is refused without reading it.
    if (file.size() > kMaxBytes)
        throw EBadFile(Tr(QT_TRANSLATE_NOOP("Lesson", "%1 is not a lesson file: %2"))
                           .arg(QStringLiteral("\"%1\"").arg(NativeName(fileName)),
                                Tr(QT_TRANSLATE_NOOP("Lesson", "it is far too large for one"))));
    // Reading one byte past the limit catches a file that holds more than its reported size.
    const QByteArray bytes = file.read(kMaxBytes + 1);
    if (file.error() != QFileDevice::NoError)
        throw EReadError(Tr(QT_TRANSLATE_NOOP("Lesson", "Cannot read file \"%1\". %2"))
                             .arg(NativeName(fileName), file.errorString()));
    if (bytes.size() > kMaxBytes)
        throw EBadFile(Tr(QT_TRANSLATE_NOOP("Lesson", "%1 is not a lesson file: %2"))
                           .arg(QStringLiteral("\"%1\"").arg(NativeName(fileName)),
                                Tr(QT_TRANSLATE_NOOP("Lesson", "it is far too large for one"))));
    const QFileInfo info(fileName);
    // The file is parsed into a temporary first. If parsing throws, this lesson is left exactly as
    // it was.
    TLesson read = FromText(bytes, info.absolutePath(), fileName);
    read.FileName = info.absoluteFilePath();
    *this = std::move(read);
}

// ---------------------------------------------------------------- writing

QByteArray TLesson::ToText(const QString& folder) const {
    const QDir dir(folder);
    // The written header always names the current layout.
    QString text = QStringLiteral("Scenara lesson %1\n").arg(kLayout);
    text += QStringLiteral("Title: ") + OneLine(Title).trimmed() + QLatin1Char('\n');
    for (qsizetype i = 0; i < Questions.size(); ++i) {
        // Paths are written relative to the folder the lesson file will sit in. This is the same
        // folder FromText resolves them against when reading.
        const QString path = dir.relativeFilePath(Questions[i]);
        // A line of the file holds the name; its ends are trimmed when read.
        if (path.contains(QLatin1Char('\n')) || path.contains(QLatin1Char('\r')) ||
            path != path.trimmed())
            throw EWriteError(
                Tr(QT_TRANSLATE_NOOP("Lesson",
                                     "The file name of question %1 holds a line break or starts or "
                                     "ends with a blank, which a lesson file cannot keep: %2"))
                    .arg(i + 1)
                    .arg(NativeName(OneLine(Questions[i]).trimmed())));
        text += QStringLiteral("Question: ") + path + QLatin1Char('\n');
    }
    // The text is UTF-8 without a byte order mark.
    return text.toUtf8();
}

void TLesson::SaveToFile(const QString& fileName) {
    const QFileInfo info(fileName);
    // The text is built before the file is opened, so an unsavable name leaves the old file
    // untouched.
    const QByteArray bytes = ToText(info.absolutePath());
    // Written beside the old file and put in place when complete; where the
    // folder takes no new file, written in place.
    QSaveFile file(fileName);
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly))
        throw EFCreateError(Tr(QT_TRANSLATE_NOOP("Lesson", "Cannot create file \"%1\". %2"))
                                .arg(NativeName(fileName), file.errorString()));
    // On a short write, cancelWriting discards the partial output before the error is raised.
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        throw EWriteError(Tr(QT_TRANSLATE_NOOP("Lesson", "Cannot save file \"%1\". %2"))
                              .arg(NativeName(fileName), file.errorString()));
    }
    if (!file.commit())
        throw EWriteError(Tr(QT_TRANSLATE_NOOP("Lesson", "Cannot save file \"%1\". %2"))
                              .arg(NativeName(fileName), file.errorString()));
    // FileName changes only after a successful commit.
    FileName = info.absoluteFilePath();
}

// ---------------------------------------------------------------- the rest

QString TLesson::DisplayTitle() const {
    // Fallback order: the trimmed title, then the file name without its last extension
    // ("unit.lesson" gives "unit"), then a generic "Lesson".
    if (!Title.trimmed().isEmpty())
        return Title.trimmed();
    if (!FileName.isEmpty())
        return QFileInfo(FileName).completeBaseName();
    return Tr(QT_TRANSLATE_NOOP("Lesson", "Lesson"));
}

QString TLesson::RelativePath(int index) const {
    // An out-of-range index gives an empty string. For a lesson that was never saved or loaded,
    // the stored absolute path is returned.
    if (index < 0 || index >= Questions.size())
        return {};
    if (FileName.isEmpty())
        return Questions[index];
    return QDir(QFileInfo(FileName).absolutePath()).relativeFilePath(Questions[index]);
}

void TLesson::Add(const QString& questionFile) {
    // Paths are resolved against the current directory, as the lesson has no folder until it is
    // saved.
    Questions << Absolute(QString(), questionFile);
}

void TLesson::Insert(int index, const QString& questionFile) {
    // index may equal the count, which appends. Any other index outside the range is ignored
    // without a word.
    if (index < 0 || index > Questions.size())
        return;
    Questions.insert(index, Absolute(QString(), questionFile));
}

void TLesson::Remove(int index) {
    if (index >= 0 && index < Questions.size())
        Questions.removeAt(index);
}

void TLesson::Move(int from, int to) {
    // Both indexes must name existing entries; otherwise nothing moves.
    if (from < 0 || from >= Questions.size() || to < 0 || to >= Questions.size())
        return;
    Questions.move(from, to);
}

bool TLesson::IsLessonFile(const QString& fileName) {
    // The extension alone, in any case, is enough, and then the file is not opened. Otherwise only
    // the few bytes that can hold the mark and signature are read. An unreadable file gives false.
    if (QFileInfo(fileName).suffix().compare(QLatin1String(kLessonExtension),
                                             Qt::CaseInsensitive) == 0)
        return true;
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) &&
           StartsWithSignature(file.read(kBom.size() + kSignature.size()));
}

// ---------------------------------------------------------------- questions

QString TLessonQuestion::Problem(int count) const {
    // Builds a 1-based message, such as "Question 2 of 5, b.pq: " followed by the error.
    return QCoreApplication::translate("Lesson", "Question %1 of %2, %3: %4")
        .arg(Index + 1)
        .arg(count)
        .arg(QFileInfo(FileName).fileName(), Error);
}

// Every file gets one entry, in order, even when it fails. A failed entry has no Question and
// carries the error's message in Error.
std::vector<TLessonQuestion> LoadQuestionFiles(const QStringList& files, int codePage,
                                               const TWorkProgress& progress) {
    std::vector<TLessonQuestion> questions;
    questions.reserve(size_t(files.size()));
    for (qsizetype i = 0; i < files.size(); ++i) {
        TLessonQuestion q;
        q.Index = int(i);
        q.FileName = QFileInfo(files[i]).absoluteFilePath();
        q.Name = QFileInfo(files[i]).completeBaseName();
        // The callback is asked before each load with the index, the count and the file name. If
        // it answers false, the whole load is abandoned and what was loaded so far is dropped.
        if (progress && !progress(int(i), int(files.size()), QFileInfo(files[i]).fileName()))
            throw ECancelled();
        q.Question = std::make_unique<TQuestion>();
        try {
            q.Question->LoadFromFile(q.FileName, codePage);
        } catch (const Exception& e) {
            q.Question.reset();
            q.Error = e.Message;
        }
        questions.push_back(std::move(q));
    }
    return questions;
}

std::vector<TLessonQuestion> LoadLessonQuestions(const TLesson& lesson, int codePage,
                                                 const TWorkProgress& progress) {
    return LoadQuestionFiles(lesson.Questions, codePage, progress);
}

void RequireEveryQuestion(const std::vector<TLessonQuestion>& questions) {
    // All failures are gathered and thrown as one EBadFile, one line per question. A list with no
    // failures passes.
    QStringList problems;
    for (const TLessonQuestion& q : questions)
        if (!q.Question)
            problems << q.Problem(int(questions.size()));
    if (!problems.isEmpty())
        throw EBadFile(problems.join(QLatin1Char('\n')));
}
