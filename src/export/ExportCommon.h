#pragma once
// What the exporters share: the picture in a form browsers and platforms
// show, the background image (picture, lines and empty boxes), file writing
// and zip archives.

#include "Export.h"
#include "platform/Geometry.h"

#include "platform/Font.h"

#include <QByteArray>
#include <QIODevice>
#include <QImage>
#include <QString>
#include <functional>
#include <utility>
#include <vector>

class TQuestion;

namespace exporting {

// A text that an export writes (button texts, names for screen readers,
// feedback), translated into the export's language; %1 and the like are left
// for the page or the platform to fill in.
QString Tr(const char* text, const char* comment = nullptr);
// The language of the texts that Tr gives, as a BCP 47 tag ("en", "de").
QString ExportLanguage();

// The question's picture as a file a browser shows: a JPEG as its own bytes,
// a metafile as SVG (or PNG at twice its size where SVG does not hold its
// drawing), any other raster picture as PNG. Empty without a picture.
struct TWebPicture {
    QByteArray Mime;
    QByteArray Bytes;
};
TWebPicture WebPicture(const TQuestion& question);

// The metafile drawn through its drawing interface into an SVG document of
// size pixels. Empty when the drawing does not survive the trip (the SVG,
// drawn again, differs from the drawing made directly).
QByteArray MetafileSvg(const TQuestion& question, const QSize& size);

// The question at its canvas size as the answering view shows it before any
// answer, without the instructions: the picture, every leader line and every
// box empty. Raises Exception when the canvas cannot be drawn.
QImage Background(const TQuestion& question);
// The same with every label's box drawn at boxes[i] (one per label) instead of
// its own, for platforms whose drop zones have sizes of their own; the leader
// lines start at the centres of these boxes.
QImage Background(const TQuestion& question, const std::vector<TRect>& boxes);
// The question at its canvas size with the picture alone: no line, no box.
QImage PictureBackground(const TQuestion& question);

// An image encoded as PNG or JPEG.
QByteArray EncodeImage(const QImage& image, const char* format, int quality = -1);
// The background encoded for a platform: JPEG (quality 90) when the picture
// is a photo, PNG otherwise; returns the mime type and the extension too.
struct TEncodedImage {
    QByteArray Bytes;
    QString Mime;
    QString Extension;
};
TEncodedImage EncodeBackground(const TQuestion& question, const QImage& background);

// Text for an HTML context: markup characters escaped, line breaks as <br>.
QString HtmlText(const QString& text);
// The label text as it is shown in a box: one line.
using ::OneLine;

// Labels that can be answered (a text to choose), by index, and the distinct
// texts in label order with, for each label, the index of its text.
struct TWordChoices {
    std::vector<QString> Texts;  // distinct texts in order of first use
    std::vector<int> TextOfLabel; // per label: index into Texts, -1 for no text
    std::vector<int> Uses;        // per text: how many labels use it
};
TWordChoices WordChoices(const TQuestion& question);

// The steps of an export as its progress callback sees them: each step is
// 100 units, so that a long step (writing a large page or archive) can show
// how far it is. Every call may raise ECancelled when the callback says stop.
class TProgressMeter {
public:
    TProgressMeter(const TWorkProgress& progress, int steps);
    // Step number step (from 0) begins; what says what it does.
    void Begin(int step, const QString& what);
    // Share (0 to 1) of the current step done.
    void Within(double share);
    // The same for callers that must not throw: false when the work is to stop.
    bool Ask(double share) noexcept;
    // Whether the callback has said stop.
    bool Stopped() const { return Stop_; }
    int Steps() const { return Steps_; }

private:
    TWorkProgress Progress_;
    int Steps_;
    int Step_ = 0;
    int Reported_ = -1;
    bool Stop_ = false;
    QString What_;
};

// Writes bytes to fileName through a temporary file in the same folder; the
// old file stays when anything fails. Raises EFCreateError. With a meter,
// reports the writing as its current step and raises ECancelled when told
// to stop.
void WriteFileAtomically(const QString& fileName, const QByteArray& bytes, TProgressMeter* meter = nullptr);
// The same with the contents written by write, which returns false when a
// write failed. An exception raised by write (ECancelled) removes the
// temporary file and passes on.
void WriteFileAtomically(const QString& fileName, const std::function<bool(QIODevice&)>& write);

// A zip archive written in one go. Pictures already compressed are stored,
// text is deflated.
class TZipWriter {
public:
    void Add(const QString& name, const QByteArray& bytes, bool compress = true);
    // Raises EFCreateError; the old file stays when anything fails. With a
    // meter, reports the writing as its current step and raises ECancelled
    // when told to stop.
    void Write(const QString& fileName, TProgressMeter* meter = nullptr) const;

private:
    struct TEntry {
        QString Name;
        QByteArray Bytes;
        bool Compress;
    };
    std::vector<TEntry> Entries_;
};

// Raises Exception when items is empty or holds no question.
void RequireItems(const std::vector<TExportItem>& items);
// Whether items make a lesson: several questions, or a title given.
bool IsLesson(const std::vector<TExportItem>& items, const TExportOptions& options);
// The lesson's title: the one given, else the output file's name without its
// extension.
QString LessonTitle(const TExportOptions& options, const QString& fileName);
// An export error of one question of several, prefixed with its place and
// name ("Question 2 of 5, leaf: ...").
QString QuestionError(const std::vector<TExportItem>& items, size_t index, const QString& message);

// The web page of the items (see HtmlPage): steps 0 to items.size() of
// meter, the last one joining the page. fileName names the lesson when the
// options give no title.
QByteArray PageBytes(const std::vector<TExportItem>& items, const TExportOptions& options, const QString& fileName,
                     bool scorm, TProgressMeter& meter);

// Runs prepare for each item in turn as a step of meter, and gives its
// errors the question's place and name when there are several.
template <class F>
void ForEachItem(const std::vector<TExportItem>& items, TProgressMeter& meter, F prepare) {
    for (size_t i = 0; i < items.size(); ++i) {
        meter.Begin(int(i), items[i].Name);
        try {
            prepare(i, items[i]);
        } catch (const ECancelled&) {
            throw;
        } catch (const Exception& e) {
            if (items.size() < 2)
                throw;
            throw Exception(QuestionError(items, i, e.Message));
        }
    }
}

} // namespace exporting
