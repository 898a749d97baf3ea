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

// Writes bytes to fileName through a temporary file in the same folder; the
// old file stays when anything fails. Raises EFCreateError.
void WriteFileAtomically(const QString& fileName, const QByteArray& bytes);
// The same with the contents written by write, which returns false when a
// write failed.
void WriteFileAtomically(const QString& fileName, const std::function<bool(QIODevice&)>& write);

// A zip archive written in one go. Pictures already compressed are stored,
// text is deflated.
class TZipWriter {
public:
    void Add(const QString& name, const QByteArray& bytes, bool compress = true);
    // Raises EFCreateError; the old file stays when anything fails.
    void Write(const QString& fileName) const;

private:
    struct TEntry {
        QString Name;
        QByteArray Bytes;
        bool Compress;
    };
    std::vector<TEntry> Entries_;
};

// Raises Exception when items is not exactly one question.
const TExportItem& SingleItem(const std::vector<TExportItem>& items, TExportFormat format);

} // namespace exporting
