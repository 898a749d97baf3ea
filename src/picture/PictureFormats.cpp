// The table of picture formats and their readers.

#include "PictureFormats.h"

#include "HeifImport.h"
#include "JpegOrientation.h"
#include "Picture.h"
#include "PictureStore.h"
#include "SvgImport.h"
#include "platform/Errors.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMimeData>
#include <QVariant>
#include <QtEndian>

#include <algorithm>
#include <cstdlib>

namespace {

// No picture may claim more pixels than this: the same bound as bitmaps and
// JPEG images (Picture.cpp).
constexpr long long kMaxPixels = 1LL << 28;

// Translates in the PictureFormats context; n picks the plural form for texts holding %n, and -1
// means no count is given.
QString Tr(const char* text, const char* comment = nullptr, int n = -1) {
    return QCoreApplication::translate("PictureFormats", text, comment, n);
}

// True when magic's bytes appear in b at offset at. A buffer shorter than at + n is refused before
// mid is reached. The length comes from qstrlen, so a magic ends at its first zero byte.
bool Starts(const QByteArray& b, const char* magic, qsizetype at = 0) {
    const qsizetype n = qsizetype(qstrlen(magic));
    return b.size() >= at + n && b.mid(at, n) == QByteArray::fromRawData(magic, n);
}

// Reads a little-endian 32-bit value with no bounds check of its own. Each caller tests the size
// first: IsEmf needs more than 100 bytes to read offset 40, and the record scans read only where
// at + 6 or at + 8 fits.
quint32 U32At(const QByteArray& b, qsizetype at) { return qFromLittleEndian<quint32>(b.constData() + at); }

// ---------------------------------------------------------------- recognising

bool IsJpeg(const QByteArray& b) { return Starts(b, "\xFF\xD8\xFF"); }
bool IsPng(const QByteArray& b) { return Starts(b, "\x89PNG\r\n\x1A\n"); }
bool IsGif(const QByteArray& b) { return Starts(b, "GIF87a") || Starts(b, "GIF89a"); }
// A RIFF file carries its form type at offset 8, after the 4-byte tag and the 4-byte length.
bool IsWebp(const QByteArray& b) { return Starts(b, "RIFF") && Starts(b, "WEBP", 8); }
bool IsTiff(const QByteArray& b) {
    // Covers both byte orders: II for little-endian and MM for big-endian, each followed by the
    // 16-bit number 42 in that order.
    return b.size() >= 8 && ((b[0] == 'I' && b[1] == 'I' && b[2] == 42 && b[3] == 0) ||
                             (b[0] == 'M' && b[1] == 'M' && b[2] == 0 && b[3] == 42));
}
bool IsBmp(const QByteArray& b) { return Starts(b, "BM") && b.size() >= 26; }
// Icons begin with zero, type 1 and a count of pictures whose directory fits.
bool IsIcon(const QByteArray& b) {
    // The first six bytes hold a reserved zero, then type 1, then the picture count, all 16-bit
    // little-endian.
    if (b.size() < 22 || b[0] != 0 || b[1] != 0 || b[2] != 1 || b[3] != 0)
        return false;
    // Each directory entry is 16 bytes after the 6-byte header, so 2 pictures need at least 38
    // bytes; the 22-byte minimum is one entry.
    const int count = qFromLittleEndian<quint16>(b.constData() + 4);
    return count > 0 && b.size() >= 6 + 16 * count;
}
// Needs more than 100 bytes, a first record of type 1, and the fixed value at offset 40.
bool IsEmf(const QByteArray& b) { return b.size() > 100 && U32At(b, 0) == 1 && U32At(b, 40) == 0x464D4520u; }
bool IsWmf(const QByteArray& b) {
    // The 22 bytes are the placeable header that begins with this value, the same test
    // PlaceableWmf makes.
    if (b.size() >= 22 && U32At(b, 0) == 0x9AC6CDD7u)
        return true;
    // A Windows metafile without the placeable header: type 1 or 2, header of 9 words.
    return b.size() >= 18 && (b[0] == 1 || b[0] == 2) && b[1] == 0 && b[2] == 9 && b[3] == 0;
}

// ---------------------------------------------------------------- readers

// A Windows metafile with its placeable header: as it is when it has one,
// else with one made from the window the records set (SetWindowOrg,
// SetWindowExt), at 96 units per inch, or fewer pixels a unit when that
// would make the picture wider than 1000 pixels.
QByteArray PlaceableWmf(const QByteArray& b) {
    // Returned unchanged when shorter than the 18-byte metafile header, or when it already has the
    // placeable header.
    if (b.size() < 18 || U32At(b, 0) == 0x9AC6CDD7u)
        return b;
    int left = 0, top = 0, width = 0, height = 0;
    // Records start after the 9-word header. Each one begins with its size in 16-bit words (a
    // 32-bit field) and a 16-bit function.
    qsizetype at = 18;
    while (at + 6 <= b.size()) {
        const quint32 words = U32At(b, at);
        const quint16 function = qFromLittleEndian<quint16>(b.constData() + at + 4);
        // The scan stops at a record under 3 words, one running past the end of the data, or
        // function 0. A broken tail therefore ends the scan and keeps whatever was already found.
        if (words < 3 || words > quint32((b.size() - at) / 2) || function == 0)
            break;
        // Only records with two parameters are read, y first and then x. Each origin record
        // (0x020B) overwrites the last one, so the last wins; the extent (0x020C) is taken only
        // once, so the first wins.
        if (words >= 5 && (function == 0x020B || function == 0x020C)) {
            const qint16 y = qFromLittleEndian<qint16>(b.constData() + at + 6);
            const qint16 x = qFromLittleEndian<qint16>(b.constData() + at + 8);
            if (function == 0x020B) {
                left = x;
                top = y;
            } else if (width == 0) {
                width = x;
                height = y;
            }
        }
        at += qsizetype(words) * 2;
    }
    // A zero width or height, whether never set or set to zero, means no header is made.
    if (width == 0 || height == 0)
        return b; // no window: refused as not valid
    const int largest = std::max(std::abs(width), std::abs(height));
    // For an extent of 4000 x 3000: largest = 4000, so inch = 4000 * 96 / 1000 = 384 units per
    // inch, and the picture shows 4000 / 384 * 96 = 1000 pixels wide. For an extent of 500, inch
    // stays 96.
    const int inch = largest > 1000 ? std::max(1, largest * 96 / 1000) : 96;
    // Bytes 4-5 and 16-19 stay zero; the rest hold the key, the box, the units per inch and the
    // checksum.
    QByteArray header(22, '\0');
    auto* h = reinterpret_cast<uchar*>(header.data());
    qToLittleEndian<quint32>(0x9AC6CDD7u, h);
    // min and max turn a negative extent, from a flipped window, into an ordered box. For example,
    // left 100 with width -50 gives 50 to 100.
    qToLittleEndian<qint16>(qint16(std::min(left, left + width)), h + 6);
    qToLittleEndian<qint16>(qint16(std::min(top, top + height)), h + 8);
    qToLittleEndian<qint16>(qint16(std::max(left, left + width)), h + 10);
    qToLittleEndian<qint16>(qint16(std::max(top, top + height)), h + 12);
    qToLittleEndian<quint16>(quint16(inch), h + 14);
    // The checksum is the XOR of the first ten 16-bit words, so every other field must be written
    // before it.
    quint16 checksum = 0;
    for (int i = 0; i < 10; ++i)
        checksum ^= qFromLittleEndian<quint16>(h + 2 * i);
    qToLittleEndian<quint16>(checksum, h + 20);
    // The new header goes in front; the records follow untouched.
    return header + b;
}

// The format name is translated, and its first letter is raised because it starts the sentence.
[[noreturn]] void Invalid(const QString& name) {
    QString shown = Tr(name.toUtf8().constData());
    if (!shown.isEmpty())
        shown[0] = shown[0].toUpper();
    throw EInvalidGraphic(Tr("%1 is not valid").arg(shown));
}

[[noreturn]] void TooLarge(QSize size) {
    throw EInvalidGraphic(QCoreApplication::translate("Picture", "Picture is too large (%1 x %2 pixels)")
                              .arg(size.width())
                              .arg(size.height()));
}

// WebP files whose picture is lossy (VP8, not VP8L): photos.
bool IsLossyWebp(const QByteArray& b) {
    // Chunks start after the 12-byte RIFF header. Each chunk is a 4-byte tag, a 32-bit
    // little-endian length and a body padded to an even length.
    qsizetype at = 12;
    while (at + 8 <= b.size()) {
        const QByteArray tag = b.mid(at, 4);
        if (tag == "VP8 ")
            return true;
        if (tag == "VP8L")
            return false;
        // ANMF is stepped into rather than over, so the first frame's own VP8 or VP8L chunk
        // decides.
        if (tag == "ANMF") { // a frame of an animation: its own chunks follow its 16-byte header
            at += 8 + 16;
            continue;
        }
        const quint32 size = U32At(b, at + 4);
        // A chunk of size 5 advances 8 + 5 + 1 = 14 bytes. A huge size moves at past the end,
        // which ends the loop.
        at += 8 + qsizetype(size) + (size & 1);
    }
    // When no image chunk is found, as in a truncated file, the picture counts as not lossy.
    return false;
}

// A raster picture read by Qt's reader of the format (its first frame or
// page; of an icon, its largest picture).
TImportedPicture ReadRaster(const QByteArray& bytes, const char* qtFormat, const char* name, bool photo) {
    // A missing Qt plugin gets its own message instead of being reported as an invalid file.
    if (!QImageReader::supportedImageFormats().contains(qtFormat))
        throw EInvalidGraphic(Tr("%1 files cannot be read here: Qt's image format plugins "
                                 "(qt6-image-formats-plugins) are not installed")
                                  .arg(Tr(name)));
    // The reader works on a buffer over the bytes. setAutoTransform applies the picture's
    // orientation metadata while reading.
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, qtFormat);
    reader.setAutoTransform(true);
    if (!reader.canRead())
        Invalid(QString::fromLatin1(name));
    const int count = reader.imageCount();
    const bool icon = qstrcmp(qtFormat, "ico") == 0;
    int chosen = 0;
    // Each picture of the icon is sized in turn and the largest pixel count is kept. A tie keeps
    // the earlier one, because the comparison is strict. A failed jump ends the search with the
    // best found so far.
    if (icon && count > 1) {
        long long largest = -1;
        for (int i = 0; i < count; ++i) {
            if (!reader.jumpToImage(i))
                break;
            const QSize s = reader.size();
            if (static_cast<long long>(s.width()) * s.height() > largest) {
                largest = static_cast<long long>(s.width()) * s.height();
                chosen = i;
            }
        }
        reader.jumpToImage(chosen);
    }
    // The size the file claims is checked before decoding, so an oversized file is refused without
    // allocating. The result is checked again because the claimed size may be invalid or
    // unreported.
    const QSize claimed = reader.size();
    if (claimed.isValid() && static_cast<long long>(claimed.width()) * claimed.height() > kMaxPixels)
        TooLarge(claimed);
    // Qt's process-wide allocation limit, in megabytes, is raised to at least 1100 and never
    // lowered. The largest allowed picture, kMaxPixels at 4 bytes a pixel, takes 1024 MB and must
    // get through.
    QImageReader::setAllocationLimit(std::max(QImageReader::allocationLimit(), 1100));
    const QImage image = reader.read();
    if (image.isNull())
        Invalid(QString::fromLatin1(name));
    if (static_cast<long long>(image.width()) * image.height() > kMaxPixels)
        TooLarge(image.size());
    TImportedPicture picture;
    picture.Graphic = StoreRaster(image, photo);
    picture.Format = Tr(name);
    // Only frames and pages get a note, since an icon's other pictures are other sizes of it; %n
    // chooses the plural.
    if (count > 1 && !icon) {
        if (qstrcmp(qtFormat, "tiff") == 0)
            picture.Note = Tr("the first of its %n pages", nullptr, count);
        else
            picture.Note = Tr("the first of its %n frames", nullptr, count);
    }
    return picture;
}

// Each use defines a reader with the table's signature that passes the option for storing as a
// photo through to ReadRaster.
#define RASTER_READER(function, qtFormat, name)                                                    \
    TImportedPicture function(const QByteArray& bytes, const TPictureOptions& options) {           \
        return ReadRaster(bytes, qtFormat, name, options.ManyColoursAsJpeg);                       \
    }

RASTER_READER(ReadPng, "png", QT_TRANSLATE_NOOP("PictureFormats", "PNG image"))
RASTER_READER(ReadGif, "gif", QT_TRANSLATE_NOOP("PictureFormats", "GIF image"))
RASTER_READER(ReadTiff, "tiff", QT_TRANSLATE_NOOP("PictureFormats", "TIFF image"))
RASTER_READER(ReadIcon, "ico", QT_TRANSLATE_NOOP("PictureFormats", "icon"))

TImportedPicture ReadWebp(const QByteArray& bytes, const TPictureOptions& options) {
    // Lossy WebP is stored as a photo even when the option is off.
    return ReadRaster(bytes, "webp", QT_TRANSLATE_NOOP("PictureFormats", "WebP image"),
                      options.ManyColoursAsJpeg || IsLossyWebp(bytes));
}

TImportedPicture ReadJpeg(const QByteArray& bytes, const TPictureOptions&) {
    // A photo stored on its side comes in upright.
    return {TJPEGImage::FromBytes(UprightJpeg(bytes)), Tr("JPEG image"), {}};
}

TImportedPicture ReadBitmap(const QByteArray& bytes, const TPictureOptions&) {
    // .dib files and the clipboard's bitmaps lack the file header.
    return {bytes.startsWith("BM") ? TBitmap::FromBytes(bytes) : TBitmap::FromDib(bytes), Tr("bitmap"), {}};
}

TImportedPicture ReadEmf(const QByteArray& bytes, const TPictureOptions&) {
    return {TMetafile::FromBytes(bytes), Tr("enhanced metafile"), {}};
}

// A metafile without a placeable header gets one built from its window before it is stored.
TImportedPicture ReadWmf(const QByteArray& bytes, const TPictureOptions&) {
    return {TMetafile::FromBytes(PlaceableWmf(bytes)), Tr("Windows metafile"), {}};
}

// The converter is handed the picture's note to fill.
TImportedPicture ReadSvg(const QByteArray& bytes, const TPictureOptions&) {
    TImportedPicture picture;
    picture.Graphic = SvgToMetafile(bytes, &picture.Note);
    picture.Format = Tr("SVG drawing");
    return picture;
}

TImportedPicture ReadHeif(const QByteArray& bytes, const TPictureOptions&) {
    return {TJPEGImage::FromBytes(HeifToJpeg(bytes)), Tr("HEIC photo"), {}};
}

// PictureFormatOf takes the first entry whose test accepts the bytes, so an earlier test wins
// where two would accept the same data. The file dialog's filters follow this order too.
std::vector<TPictureFormat> MakeFormats() {
    using S = TPictureStorage;
    return {
        {QT_TRANSLATE_NOOP("PictureFormats", "JPEG image"), {"jpg", "jpeg", "jpe", "jfif"},
         {"image/jpeg", "image/pjpeg", "image/jpg"}, {"jpeg", "jpg", "jfif"}, S::AsItIs, IsJpeg, ReadJpeg},
        {QT_TRANSLATE_NOOP("PictureFormats", "PNG image"), {"png"}, {"image/png"}, {"png"}, S::Bitmap, IsPng, ReadPng},
        {QT_TRANSLATE_NOOP("PictureFormats", "SVG drawing"), {"svg", "svgz"},
         {"image/svg+xml", "image/svg+xml-compressed"}, {"svg"}, S::Vectors, LooksLikeSvg, ReadSvg},
        {QT_TRANSLATE_NOOP("PictureFormats", "GIF image"), {"gif"}, {"image/gif"}, {"gif"}, S::Bitmap, IsGif, ReadGif},
        {QT_TRANSLATE_NOOP("PictureFormats", "WebP image"), {"webp"}, {"image/webp"}, {"webp"}, S::Bitmap, IsWebp,
         ReadWebp},
        {QT_TRANSLATE_NOOP("PictureFormats", "TIFF image"), {"tif", "tiff"}, {"image/tiff"}, {"tif"}, S::Bitmap,
         IsTiff, ReadTiff},
        {QT_TRANSLATE_NOOP("PictureFormats", "HEIC photo"), {"heic", "heif", "hif"},
         {"image/heic", "image/heif", "image/heic-sequence", "image/heif-sequence"}, {"heic", "heif"}, S::Photo,
         LooksLikeHeif, ReadHeif},
        {QT_TRANSLATE_NOOP("PictureFormats", "bitmap"), {"bmp", "dib"}, {"image/bmp", "image/x-bmp", "image/x-ms-bmp"},
         {"bmp", "dib", "deviceindependentbitmap"}, S::AsItIs, IsBmp, ReadBitmap},
        {QT_TRANSLATE_NOOP("PictureFormats", "icon"), {"ico"}, {"image/vnd.microsoft.icon", "image/x-icon"},
         {"icon"}, S::Bitmap, IsIcon, ReadIcon},
        {QT_TRANSLATE_NOOP("PictureFormats", "enhanced metafile"), {"emf"},
         {"image/emf", "image/x-emf", "application/x-emf"}, {"emf", "enhanced metafile", "enhmetafile"}, S::AsItIs,
         IsEmf, ReadEmf},
        {QT_TRANSLATE_NOOP("PictureFormats", "Windows metafile"), {"wmf"},
         {"image/wmf", "image/x-wmf", "application/x-msmetafile"}, {"wmf", "metafilepict"}, S::AsItIs, IsWmf,
         ReadWmf},
    };
}

// The order in which a paste looks at what the clipboard offers: vectors
// first, then pictures kept as their bytes, then the rest.
const char* const kPasteOrder[] = {"enhanced metafile", "Windows metafile", "SVG drawing", "JPEG image", "bitmap",
                                   "PNG image", "GIF image", "WebP image", "TIFF image", "HEIC photo", "icon"};

// Matches the untranslated name, the same strings kPasteOrder holds. A name with no entry gives
// null, which the paste loop skips.
const TPictureFormat* FormatNamed(const char* name) {
    for (const TPictureFormat& f : PictureFormats())
        if (f.Name == QLatin1String(name))
            return &f;
    return nullptr;
}

// True when the clipboard format name is one of the format's.
bool OffersFormat(const TPictureFormat& format, const QString& clipboardName) {
    // MIME types must match exactly once lower-cased. Clipboard names match as substrings, so any
    // offered name holding "png" counts for PNG.
    const QString name = clipboardName.toLower();
    if (format.MimeTypes.contains(name))
        return true;
    for (const QString& part : format.ClipboardNames)
        if (name.contains(part))
            return true;
    return false;
}

} // namespace

// Names are kept untranslated and translated on each call, so the text follows the current
// language.
QString TPictureFormat::DisplayName() const { return Tr(Name.toUtf8().constData()); }

QString TPictureFormat::Patterns() const {
    QStringList patterns;
    for (const QString& e : Extensions)
        patterns << QStringLiteral("*.") + e;
    return patterns.join(QLatin1Char(' '));
}

// For example "PNG image (*.png)" or "Bitmap (*.bmp *.dib)", where the first letter has been
// raised.
QString TPictureFormat::Filter() const {
    QString shown = DisplayName();
    if (!shown.isEmpty())
        shown[0] = shown[0].toUpper();
    return QStringLiteral("%1 (%2)").arg(shown, Patterns());
}

// Built once on first use. Since C++11, initialising a function-local static is thread-safe, and
// pointers into the table stay valid for the program's life.
const std::vector<TPictureFormat>& PictureFormats() {
    static const std::vector<TPictureFormat> formats = MakeFormats();
    return formats;
}

const TPictureFormat* PictureFormatByExtension(const QString& extension) {
    const QString e = extension.toLower();
    for (const TPictureFormat& f : PictureFormats())
        if (f.Extensions.contains(e))
            return &f;
    return nullptr;
}

const TPictureFormat* PictureFormatOf(const QByteArray& bytes) {
    for (const TPictureFormat& f : PictureFormats())
        if (f.Recognise(bytes))
            return &f;
    return nullptr;
}

QString AllPicturePatterns() {
    QStringList patterns;
    for (const TPictureFormat& f : PictureFormats())
        patterns << f.Patterns();
    return patterns.join(QLatin1Char(' '));
}

QStringList PictureFileFilters() {
    QStringList filters;
    filters << Tr("All pictures (%1)").arg(AllPicturePatterns());
    for (const TPictureFormat& f : PictureFormats())
        filters << f.Filter();
    filters << Tr("All files (*)");
    return filters;
}

// The content overrides the caller's format; the given format is used only when no test recognises
// the bytes.
TImportedPicture ImportPicture(const QByteArray& bytes, const TPictureFormat* format, const TPictureOptions& options) {
    if (const TPictureFormat* actual = PictureFormatOf(bytes))
        format = actual; // a file named for one format that holds another
    if (!format)
        throw EInvalidGraphic(Tr("This is not a picture of a known format"));
    return format->Read(bytes, options);
}

TImportedPicture ImportPictureFile(const QString& fileName, const TPictureOptions& options) {
    QFile file(fileName);
    const auto cannotOpen = [&] {
        return EFOpenError(QCoreApplication::translate("Picture", "Cannot open file \"%1\". %2")
                               .arg(QDir::toNativeSeparators(fileName), file.errorString()));
    };
    // Failing to open and failing to read both give the same message, with the file's own error
    // text.
    if (!file.open(QIODevice::ReadOnly))
        throw cannotOpen();
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw cannotOpen();
    file.close();
    const QString ext = QFileInfo(fileName).suffix();
    // The content decides first; the extension is only a fallback.
    const TPictureFormat* format = PictureFormatOf(bytes);
    if (!format)
        format = PictureFormatByExtension(ext);
    if (!format)
        throw EInvalidGraphic(QCoreApplication::translate("Picture", "Unknown picture file extension (.%1)").arg(ext));
    return format->Read(bytes, options);
}

// Any offered name that any entry accepts counts, even if reading it would fail later.
bool MimeDataHasPicture(const QMimeData& data) {
    if (data.hasImage())
        return true;
    const QStringList offered = data.formats();
    for (const TPictureFormat& f : PictureFormats())
        for (const QString& name : offered)
            if (OffersFormat(f, name))
                return true;
    return false;
}

TImportedPicture ImportMimeData(const QMimeData& data, const TPictureOptions& options) {
    const QStringList offered = data.formats();
    QString firstError;
    // Formats are tried in paste order, and each offered name within one; the first that reads
    // wins. Only the first error message is kept, for when nothing reads.
    for (const char* name : kPasteOrder) {
        const TPictureFormat* format = FormatNamed(name);
        if (!format)
            continue;
        for (const QString& clipboardName : offered) {
            if (!OffersFormat(*format, clipboardName))
                continue;
            try {
                return format->Read(data.data(clipboardName), options);
            } catch (const EInvalidGraphic& e) {
                // Not one we can read: the next one may be.
                if (firstError.isEmpty())
                    firstError = e.Message;
            }
        }
    }
    // Qt's own clipboard image is the last resort, stored as a plain raster.
    if (data.hasImage()) {
        const QImage image = qvariant_cast<QImage>(data.imageData());
        if (!image.isNull())
            return {StoreRaster(image, options.ManyColoursAsJpeg), Tr("image"), {}};
    }
    // Throws only when a picture was offered but could not be read. When nothing was offered, an
    // empty TImportedPicture is returned.
    if (!firstError.isEmpty() || data.hasImage())
        throw EInvalidGraphic(firstError.isEmpty() ? Tr("The clipboard's picture cannot be read") : firstError);
    return {};
}
