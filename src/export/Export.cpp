// The table of export formats, and the one entry point that hands questions to
// the exporter of a format.

#include "Export.h"

#include "ExportCommon.h"
#include "platform/Errors.h"

#include <QCoreApplication>
#include <QFileInfo>


// The formats in the order the editor's Export menu lists them.
const std::vector<TExportFormatInfo>& ExportFormats() {
    // Each Write is a captureless lambda, which converts to the plain function pointer the row
    // holds. Through its parameter types, it also picks the overload that takes a vector of items,
    // where ExportHtml, ExportScorm and ExportH5p also have single-item overloads that would make
    // a bare name ambiguous.
    static const std::vector<TExportFormatInfo> formats = {
        {TExportFormat::Html, "html", {"html", "htm"}, QT_TRANSLATE_NOOP("Export", "web page"), QT_TRANSLATE_NOOP("Export", "Web pages (*.html *.htm)"),
         [](const std::vector<TExportItem>& items, const QString& fileName, const TExportOptions& options) {
             ExportHtml(items, fileName, options);
         },
         "ExportWebPage", QT_TRANSLATE_NOOP("ExportMenu", "&Web page…"), QT_TRANSLATE_NOOP("ExportMenu", "A web page that answers the question in any browser, offline")},
        {TExportFormat::Scorm, "scorm", {"zip"}, QT_TRANSLATE_NOOP("Export", "SCORM package"), QT_TRANSLATE_NOOP("Export", "SCORM packages (*.zip)"),
         [](const std::vector<TExportItem>& items, const QString& fileName, const TExportOptions& options) {
             ExportScorm(items, fileName, options);
         },
         "ExportScorm", QT_TRANSLATE_NOOP("ExportMenu", "&SCORM package…"), QT_TRANSLATE_NOOP("ExportMenu", "A SCORM 1.2 package that reports the score to a learning platform")},
        {TExportFormat::Moodle, "moodle", {"xml"}, QT_TRANSLATE_NOOP("Export", "Moodle quiz"), QT_TRANSLATE_NOOP("Export", "Moodle XML files (*.xml)"),
         [](const std::vector<TExportItem>& items, const QString& fileName, const TExportOptions& options) {
             ExportMoodle(items, fileName, options);
         },
         "ExportMoodle", QT_TRANSLATE_NOOP("ExportMenu", "&Moodle quiz…"), QT_TRANSLATE_NOOP("ExportMenu", "A Moodle XML file with a drag and drop onto image question")},
        {TExportFormat::H5p, "h5p", {"h5p"}, "H5P", QT_TRANSLATE_NOOP("Export", "H5P files (*.h5p)"),
         [](const std::vector<TExportItem>& items, const QString& fileName, const TExportOptions& options) {
             ExportH5p(items, fileName, options);
         },
         "ExportH5p", QT_TRANSLATE_NOOP("ExportMenu", "&H5P…"), QT_TRANSLATE_NOOP("ExportMenu", "H5P content for a drag and drop question")},
    };
    return formats;
}

const TExportFormatInfo& ExportFormatInfo(TExportFormat format) {
    for (const TExportFormatInfo& info : ExportFormats())
        if (info.Format == format)
            return info;
    // With Q_ASSERT compiled out, a format missing from the table would get the first row, the web
    // page.
    Q_ASSERT(false); // every format has its row
    return ExportFormats().front();
}

// The name is matched against the Key column regardless of case, so "HTML" and "Html" both give
// TExportFormat::Html. An unknown name gives nullopt rather than a default.
std::optional<TExportFormat> ExportFormatFromName(const QString& name) {
    for (const TExportFormatInfo& info : ExportFormats())
        if (name.compare(QLatin1String(info.Key), Qt::CaseInsensitive) == 0)
            return info.Format;
    return std::nullopt;
}

std::optional<TExportFormat> ExportFormatFromFileName(const QString& fileName) {
    // Only the text after the last dot counts, lowered. "Unit.3.HTM" gives Html and "pack.zip"
    // gives Scorm. A name without a dot has an empty suffix, which no row lists, so it gives
    // nullopt.
    const QString ext = QFileInfo(fileName).suffix().toLower();
    for (const TExportFormatInfo& info : ExportFormats())
        if (info.Extensions.contains(ext))
            return info.Format;
    return std::nullopt;
}

// The name and the filter are the sources of translations in the context
// "Export"; only "H5P" stays as it is in every language.
QString ExportFormatName(TExportFormat format) {
    return QCoreApplication::translate("Export", ExportFormatInfo(format).Name);
}

QString ExportFormatExtension(TExportFormat format) { return ExportFormatInfo(format).Extensions.constFirst(); }

QString ExportFormatFilter(TExportFormat format) {
    return QCoreApplication::translate("Export", ExportFormatInfo(format).Filter);
}

void ExportQuestions(TExportFormat format, const std::vector<TExportItem>& items, const QString& fileName,
                     const TExportOptions& options) {
    // The table's Write pointer does the work, so the format's own exporter decides between one
    // question and a lesson.
    ExportFormatInfo(format).Write(items, fileName, options);
}

void ExportLessonQuestions(TExportFormat format, const std::vector<TLessonQuestion>& questions, const QString& fileName,
                           const TExportOptions& options) {
    // An empty lesson is caught here with its own message, before any question is checked or any
    // file is opened.
    if (questions.empty())
        throw Exception(QCoreApplication::translate("Export", "The lesson holds no question to export"));
    RequireEveryQuestion(questions);
    // The items borrow raw pointers from the questions' owners. The questions vector outlives this
    // call, so the pointers stay valid while exporting.
    std::vector<TExportItem> items;
    for (const TLessonQuestion& q : questions)
        items.push_back({q.Name, q.Question.get()});
    TExportOptions lesson = options;
    // When no title was given, the file's base name is used instead. For example, "Unit 3.zip"
    // gives "Unit 3". Whenever that name is not blank, even a single question exports as a lesson.
    lesson.Title = exporting::LessonTitle(options, fileName);
    ExportQuestions(format, items, fileName, lesson);
}

void ExportLesson(TExportFormat format, const TLesson& lesson, const QString& fileName, const TExportOptions& options,
                  int codePage) {
    // Reading each question is a step as long as exporting it: the progress
    // runs over both, reading first.
    const int count = int(lesson.Questions.size());
    // The bar has 2 × count + 1 hundreds: one hundred for each question read, then the writer's
    // own progress added after them. For 3 questions the total is 700. Reading the second question
    // reports 200, and a writer at 150 reports 450.
    const int total = (2 * count + 1) * 100;
    const TWorkProgress& outer = options.Progress;
    TWorkProgress reading, writing;
    // With no outer progress, both callbacks stay empty, so reading and writing run without
    // reporting.
    if (outer) {
        // outer is captured by reference. The lambdas are only called while this function runs, so
        // the reference stays valid.
        reading = [&outer, total](int done, int, const QString& what) { return outer(done * 100, total, what); };
        writing = [&outer, total, count](int done, int, const QString& what) {
            return outer(count * 100 + done, total, what);
        };
    }
    const std::vector<TLessonQuestion> questions = LoadLessonQuestions(lesson, codePage, reading);
    TExportOptions exporting = options;
    exporting.Progress = writing;
    // A title given in the options wins. Only a blank one is replaced by the lesson's own title.
    if (exporting.Title.trimmed().isEmpty())
        exporting.Title = lesson.DisplayTitle();
    ExportLessonQuestions(format, questions, fileName, exporting);
}
