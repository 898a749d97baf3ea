#pragma once
// The picture formats a question can be made from: one table, read by the
// Insert picture dialog's filter, paste, drop, pqtool and the help. Each
// format is one row: its name, file extensions, MIME types and clipboard
// names, how its files are recognised, its reader, and how its pictures are
// stored. Every picture is stored in one of the three kinds question files
// hold (bitmap, JPEG image, metafile), so that every reader of question files
// opens it.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class QMimeData;
class TGraphic;

// What the teacher chose for pictures of many colours.
struct TPictureOptions {
    // Pictures of more than 256 colours stored as JPEG images (smaller, not
    // exact) rather than as 24-bit bitmaps. Photo formats (HEIC, lossy WebP)
    // always are.
    bool ManyColoursAsJpeg = false;
};

// A picture read from outside, in the kind it is stored as.
struct TImportedPicture {
    std::shared_ptr<const TGraphic> Graphic;
    // The format's name ("PNG image").
    QString Format;
    // What was left behind, for the status bar ("the first of 12 frames"),
    // or empty.
    QString Note;
};

enum class TPictureStorage {
    AsItIs,  // bitmaps, JPEG images and metafiles: the bytes kept as they came
    Bitmap,  // 8-bit (RLE8) or 24-bit bitmap; a JPEG image when chosen
    Photo,   // JPEG image
    Vectors, // enhanced metafile, EMF+ with EMF beside it
};

struct TPictureFormat {
    QString Name;               // "PNG image" (its source text; translated when shown)
    QStringList Extensions;     // without the dot, lower case: "png"
    QStringList MimeTypes;      // "image/png"
    QStringList ClipboardNames; // looked for in clipboard format names, lower case: "png"
    TPictureStorage Storage;
    // True when the bytes begin as this format's files do.
    bool (*Recognise)(const QByteArray& bytes);
    // Reads the bytes; raises EInvalidGraphic naming the format when they
    // are damaged, or when the picture is too large.
    TImportedPicture (*Read)(const QByteArray& bytes, const TPictureOptions& options);

    // The name in the user's language.
    QString DisplayName() const;
    // "PNG image (*.png)" and its pattern "*.png".
    QString Filter() const;
    QString Patterns() const;
};

// Every format, in the order the Insert picture dialog lists them.
const std::vector<TPictureFormat>& PictureFormats();

// The format whose files have this extension (without the dot, any case).
const TPictureFormat* PictureFormatByExtension(const QString& extension);
// The format the bytes are in, from how they begin.
const TPictureFormat* PictureFormatOf(const QByteArray& bytes);

// The Insert picture dialog's filters: every picture first, then one per
// format, then every file.
QStringList PictureFileFilters();
// The extensions' patterns of every format: "*.bmp *.dib *.emf ...".
QString AllPicturePatterns();

// Reads a picture file. Its format comes from its bytes when they name one,
// else from its extension. Raises EFOpenError when the file cannot be read,
// EInvalidGraphic when it holds no picture of a known format or a damaged one
// (the message names the format).
TImportedPicture ImportPictureFile(const QString& fileName, const TPictureOptions& options = {});
// Reads picture bytes of the given format (or, without one, of the format
// they begin as).
TImportedPicture ImportPicture(const QByteArray& bytes, const TPictureFormat* format,
                               const TPictureOptions& options = {});

// True when the clipboard (or a drag) offers a picture in a format of the
// table, or an image Qt can hand over.
bool MimeDataHasPicture(const QMimeData& data);
// The picture the clipboard offers, vectors before pixels (metafile, SVG,
// then JPEG, bitmap, PNG ...), then any image Qt hands over. An empty
// result when it offers none; EInvalidGraphic when what it offers cannot be
// read.
TImportedPicture ImportMimeData(const QMimeData& data, const TPictureOptions& options = {});
