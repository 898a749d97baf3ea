#pragma once
// Exports of picture questions for use outside the programs: a self-contained
// web page, a SCORM 1.2 package, Moodle XML (drag and drop onto image) and
// H5P content (drag and drop). One file per format; the editor and pqtool
// call them through this header. Errors are raised as Exception with the
// message the user sees; a failed export leaves no half-written file and
// keeps an older one.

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

// One export format: how it is named, recognised and written. The table of
// them (ExportFormats) is the one place a format is described; the lookups
// below, the editor's File > Export menu and pqtool export read it.
struct TExportFormatInfo {
    TExportFormat Format;
    const char* Key;        // what pqtool export --format takes: "html"
    QStringList Extensions; // lower case; new files get the first
    const char* Name;       // "web page", as in "Export as web page"
    const char* Filter;     // the save dialog's filter
    bool TakesSeveral;      // the file holds several questions (Moodle quiz)
    // Writes the items (exactly one unless TakesSeveral) to the file.
    void (*Write)(const std::vector<TExportItem>& items, const QString& fileName);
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
// Only Moodle quiz files hold several questions.
bool ExportFormatTakesSeveral(TExportFormat format);

// The web page as bytes. scorm: the page reports to a learning platform's
// SCORM 1.2 API when it finds one.
QByteArray HtmlPage(const TExportItem& item, bool scorm = false);
void ExportHtml(const TExportItem& item, const QString& fileName);
void ExportScorm(const TExportItem& item, const QString& fileName);
void ExportMoodle(const std::vector<TExportItem>& items, const QString& fileName);
void ExportH5p(const TExportItem& item, const QString& fileName);

// Writes items in the format; every format but Moodle takes exactly one.
void ExportQuestions(TExportFormat format, const std::vector<TExportItem>& items, const QString& fileName);
