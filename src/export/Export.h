#pragma once
// Exports of picture questions for use outside the programs: a self-contained
// web page, a SCORM 1.2 package, Moodle XML (drag and drop onto image) and
// H5P content (drag and drop), each of one question or of a lesson of
// several. One file per format; the editor and pqtool call them through this
// header. Errors are raised as Exception with the message the user sees; a
// failed or cancelled export leaves no half-written file and keeps an older
// one.

#include "questions/Lesson.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class TQuestion;

enum class TExportFormat { Html, Scorm, Moodle, H5p };

struct TExportItem {
    // The name the question goes by: its file name without the extension.
    QString Name;
    // The question, with its label font and the pixels per inch it is laid out at.
    const TQuestion* Question = nullptr;
};

// What an export is given besides its questions.
struct TExportOptions {
    // The activity's title. Several questions, or a title given, make a
    // lesson: one web page or SCORM package that goes from question to
    // question, one H5P question set, a Moodle quiz in a category of this
    // name. Empty for several questions: the output file's name without its
    // extension (the Moodle quiz then has no category).
    QString Title;
    // Called as the export goes on (steps done, steps in all, what comes
    // next), on the thread that runs the export; returning false stops it
    // with ECancelled, leaving nothing written and an older file as it was.
    TWorkProgress Progress;
};

// One export format: how it is named, recognised and written. The table of
// them (ExportFormats) is the one place a format is described; the lookups
// below, the editor's File > Export menu and pqtool export read it.
struct TExportFormatInfo {
    TExportFormat Format;
    const char* Key;        // what pqtool export --format takes: "html"
    QStringList Extensions; // lower case; new files get the first
    const char* Name;       // "web page", as in "Export as web page"
    const char* Filter;     // the save dialog's filter
    // Writes the items (one question, or a lesson of several) to the file.
    void (*Write)(const std::vector<TExportItem>& items, const QString& fileName, const TExportOptions& options);
    // The editor's menu item: object name, text and status tip.
    const char* ActionName;
    const char* MenuText;
    const char* MenuTip;
};

// Every export format, in the order of the editor's Export menu.
const std::vector<TExportFormatInfo>& ExportFormats();
const TExportFormatInfo& ExportFormatInfo(TExportFormat format);

// "html", "scorm", "moodle", "h5p".
std::optional<TExportFormat> ExportFormatFromName(const QString& name);
// .html/.htm, .zip, .xml, .h5p (any case).
std::optional<TExportFormat> ExportFormatFromFileName(const QString& fileName);
QString ExportFormatName(TExportFormat format);
// The extension the format's files end in ("html", "zip", "xml", "h5p").
QString ExportFormatExtension(TExportFormat format);
// The filter of the save dialog, "Web pages (*.html *.htm)" and so on.
QString ExportFormatFilter(TExportFormat format);
// The web page as bytes: of one question, or of a lesson (several items, or
// a title given). scorm: the page reports to a learning platform's SCORM 1.2
// API when it finds one.
QByteArray HtmlPage(const TExportItem& item, bool scorm = false);
QByteArray HtmlPage(const std::vector<TExportItem>& items, const TExportOptions& options, bool scorm = false);

// Each format, for one question or for several as a lesson.
void ExportHtml(const TExportItem& item, const QString& fileName);
void ExportHtml(const std::vector<TExportItem>& items, const QString& fileName, const TExportOptions& options = {});
void ExportScorm(const TExportItem& item, const QString& fileName);
void ExportScorm(const std::vector<TExportItem>& items, const QString& fileName, const TExportOptions& options = {});
void ExportMoodle(const std::vector<TExportItem>& items, const QString& fileName, const TExportOptions& options = {});
void ExportH5p(const TExportItem& item, const QString& fileName);
void ExportH5p(const std::vector<TExportItem>& items, const QString& fileName, const TExportOptions& options = {});

// Writes items in the format: one question, or several as a lesson.
void ExportQuestions(TExportFormat format, const std::vector<TExportItem>& items, const QString& fileName,
                     const TExportOptions& options = {});

// The questions read (see LoadLessonQuestions) written in the format as a
// lesson of title (the output file's name when empty). Raises EBadFile
// naming every question that could not be read, before anything is written.
void ExportLessonQuestions(TExportFormat format, const std::vector<TLessonQuestion>& questions, const QString& fileName,
                           const TExportOptions& options = {});

// The lesson's questions read and written in the format, titled with the
// lesson's title (DisplayTitle) unless options give one. The progress counts
// reading the questions too.
void ExportLesson(TExportFormat format, const TLesson& lesson, const QString& fileName,
                  const TExportOptions& options = {}, int codePage = 0);
