// What the exporters share: pictures for browsers, the background image,
// atomic file writing and zip archives.

#include "ExportCommon.h"

#include "platform/Canvas.h"
#include "platform/Errors.h"
#include "questions/Question.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QSvgGenerator>
#include <QSvgRenderer>
#include <QTemporaryFile>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <zip.h>

namespace exporting {

namespace {

// Pictures made for a page are never larger than this many pixels.
constexpr long long kMaxPixels = 1LL << 26;

// How the SVG form of a metafile is checked: both drawings at most this wide,
// compared after smoothing down to a small thumbnail.
constexpr int kProbeSide = 256;
// Both drawings are first shrunk to fit a square of this side, so two renderers' small differences
// in antialiasing and line placement blur away before the pixels are compared.
constexpr int kThumbSide = 64;
// A pixel counts as differing when its red, green or blue value is more than this far apart in the
// two thumbnails.
constexpr int kChannelTolerance = 40;
// At most this share of the thumbnail's pixels may differ. A full 64 by 64 thumbnail has 4096
// pixels, so 81 differing pixels still pass and 82 fail.
constexpr double kDifferingShare = 0.02;

// Converting to RGB32 gives 32 bits per pixel, so SameDrawing can read each scan line as an array
// of QRgb.
QImage Thumbnail(const QImage& image) {
    return image.scaled(kThumbSide, kThumbSide, Qt::KeepAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

// Both images are shrunk with the same aspect ratio rule, so inputs of the same size give
// thumbnails of the same size. A mismatch in size means the drawings cannot be compared and counts
// as different.
bool SameDrawing(const QImage& a, const QImage& b) {
    const QImage ta = Thumbnail(a), tb = Thumbnail(b);
    if (ta.size() != tb.size())
        return false;
    long long differing = 0;
    for (int y = 0; y < ta.height(); ++y) {
        const auto* ra = reinterpret_cast<const QRgb*>(ta.constScanLine(y));
        const auto* rb = reinterpret_cast<const QRgb*>(tb.constScanLine(y));
        for (int x = 0; x < ta.width(); ++x) {
            // The largest of the three channel differences is used, so a strong change in a single
            // channel is enough to count the pixel.
            const int d = std::max({std::abs(qRed(ra[x]) - qRed(rb[x])), std::abs(qGreen(ra[x]) - qGreen(rb[x])),
                                    std::abs(qBlue(ra[x]) - qBlue(rb[x]))});
            if (d > kChannelTolerance)
                ++differing;
        }
    }
    // The product is truncated toward zero, so the share is rounded down. For 64 by 64, 0.02 ×
    // 4096 = 81.92 gives 81.
    return differing <= static_cast<long long>(kDifferingShare * ta.width() * ta.height());
}

// Both the direct drawing and the redrawn SVG start from this white ground, so areas the picture
// leaves transparent compare as equal.
QImage WhiteImage(const QSize& size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

// A copy of the question that can be drawn on a canvas of its own, so that
// exporting never draws on the window the question is shown in.
struct TScratchQuestion {
    // Canvas is declared before Question, so it is built first, at the source's pixels per inch.
    TImageCanvas Canvas;
    TQuestion Question;

    // The steps that clear instructions, answers or labels before drawing work on this copy, so
    // the question the editor holds is never changed by an export.
    explicit TScratchQuestion(const TQuestion& source) : Canvas(source.PixelsPerInch()) {
        Question.Assign(&source);
        Question.LabelFont = source.LabelFont;
        Question.Ppi = source.Ppi;
        Question.Picture = source.Picture;
        Question.Version = source.Version;
        Question.CanvasWidth = source.CanvasWidth;
        Question.CanvasHeight = source.CanvasHeight;
        Question.LeftMargin = source.LeftMargin;
        Question.TopMargin = source.TopMargin;
        Question.RightMargin = source.RightMargin;
        Question.BottomMargin = source.BottomMargin;
        Question.LineColour = source.LineColour;
        Question.FillColour = source.FillColour;
        Question.Scale = source.Scale;
    }
};

// Only a raster picture can report a failed decode. Any other kind of picture passes.
// DrawBackground calls this after drawing, when the picture has already been used.
void RaiseIfUndecodable(const TQuestion& question) {
    if (!question.Picture.HasGraphic())
        return;
    const auto* raster = dynamic_cast<const TRasterGraphic*>(question.Picture.Graphic.get());
    if (raster && raster->DecodeFailed())
        throw EInvalidGraphic(QCoreApplication::translate("Export", "The picture of the question cannot be decoded"));
}

} // namespace

QString Tr(const char* text, const char* comment) { return QCoreApplication::translate("Export", text, comment); }

QString ExportLanguage() {
    // The translators of each language put its code here.
    const QString code = QCoreApplication::translate("Export", "en", "The language code (BCP 47) of this translation");
    // The tag must be 2 to 8 letters, optionally followed by hyphen-joined parts of 1 to 8 letters
    // or digits. "pt-BR" passes; "pt_BR" or an untranslated sentence fails and falls back to "en".
    static const QRegularExpression tag(QStringLiteral("^[A-Za-z]{2,8}(-[A-Za-z0-9]{1,8})*$"));
    return tag.match(code).hasMatch() ? code : QStringLiteral("en");
}

// Returns empty bytes when there is no picture, when the size is empty, when the painter cannot
// start, when the SVG cannot be read back, or when the redrawn SVG differs from the direct
// drawing. WebPicture then falls back to PNG.
QByteArray MetafileSvg(const TQuestion& question, const QSize& size) {
    if (!question.Picture.HasGraphic() || size.isEmpty())
        return {};
    const TGraphic& graphic = *question.Picture.Graphic;
    QByteArray svg;
    {
        QBuffer buffer(&svg);
        buffer.open(QIODevice::WriteOnly);
        // The view box equals the output size in pixels, so the metafile is drawn in the same
        // coordinates it would use on a pixel canvas.
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        generator.setSize(size);
        generator.setViewBox(QRect(QPoint(0, 0), size));
        generator.setResolution(question.PixelsPerInch());
        QPainter painter;
        if (!painter.begin(&generator))
            return {};
        graphic.Draw(painter, QRectF(QPointF(0, 0), QSizeF(size)));
        painter.end();
    }
    // What a vector device cannot hold (raster operations, some clipping)
    // would be lost quietly: the SVG is drawn again and compared with the
    // drawing made directly on pixels.
    const QSize probe = size.width() > kProbeSide || size.height() > kProbeSide
                            ? size.scaled(kProbeSide, kProbeSide, Qt::KeepAspectRatio)
                            : size;
    // The probe keeps the aspect ratio within 256 by 256. For example, 1000 by 500 becomes 256 by
    // 128. A very flat 1000 by 1 picture would scale to a height of 0, which expandedTo raises to
    // 1.
    QImage direct = WhiteImage(probe.expandedTo(QSize(1, 1)));
    {
        QPainter painter(&direct);
        graphic.Draw(painter, QRectF(QPointF(0, 0), QSizeF(direct.size())));
    }
    QImage again = WhiteImage(direct.size());
    {
        QSvgRenderer renderer(svg);
        if (!renderer.isValid())
            return {};
        QPainter painter(&again);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(again.size())));
    }
    // The SVG is only trusted when the redrawn SVG and the direct drawing look the same at
    // thumbnail size.
    return SameDrawing(direct, again) ? svg : QByteArray();
}

// A JPEG keeps its own bytes. A metafile becomes an SVG if it passes the check, otherwise a PNG.
// Every other kind is decoded and written as a PNG.
TWebPicture WebPicture(const TQuestion& question) {
    if (!question.Picture.HasGraphic())
        return {};
    const TGraphic& graphic = *question.Picture.Graphic;
    switch (graphic.Kind()) {
    case TGraphicKind::Jpeg:
        return {"image/jpeg", graphic.SaveToBytes()};
    case TGraphicKind::Metafile: {
        // A picture size of zero is raised to 1 by 1, so MetafileSvg and the PNG drawing always
        // get a non-empty size.
        const QSize size = question.PictureSize().expandedTo(QSize(1, 1));
        const QByteArray svg = MetafileSvg(question, size);
        if (!svg.isEmpty())
            return {"image/svg+xml", svg};
        // The PNG is drawn at twice the size so it stays sharp on high-density screens, within the
        // kMaxPixels limit of 2^26 = 67,108,864 pixels. For 6000 by 4000, doubling gives
        // 96,000,000 pixels, so the plain size of 24,000,000 is used. Only when the plain size
        // also exceeds the limit is an error raised.
        QSize twice = size * 2;
        if (static_cast<long long>(twice.width()) * twice.height() > kMaxPixels)
            twice = size;
        if (static_cast<long long>(twice.width()) * twice.height() > kMaxPixels)
            throw EInvalidGraphic(QCoreApplication::translate("Export", "The picture of the question is too large to export"));
        QImage image = WhiteImage(twice);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            graphic.Draw(painter, QRectF(QPointF(0, 0), QSizeF(twice)));
        }
        return {"image/png", EncodeImage(image, "png")};
    }
    default: {
        const auto& raster = static_cast<const TRasterGraphic&>(graphic);
        // A null image means the raster could not be decoded, which is reported here rather than
        // exporting an empty picture.
        const QImage image = raster.Image();
        if (image.isNull())
            throw EInvalidGraphic(QCoreApplication::translate("Export", "The picture of the question cannot be decoded"));
        return {"image/png", EncodeImage(image, "png")};
    }
    }
}

namespace {

// The question drawn as the answering view shows it before any answer,
// without the instructions, after change has adjusted the scratch copy.
QImage DrawBackground(const TQuestion& question, const std::function<void(TQuestion&)>& change) {
    // The sides are widened to long long before multiplying. For example, 50000 by 50000 is
    // 2,500,000,000, which would overflow an int but here is simply rejected as more than
    // kMaxPixels.
    const long long w = question.CanvasWidth, h = question.CanvasHeight;
    if (w <= 0 || h <= 0 || w * h > kMaxPixels)
        throw Exception(QCoreApplication::translate("Export", "The question's canvas (%1 x %2 pixels) cannot be drawn").arg(w).arg(h));
    TScratchQuestion scratch(question);
    // The instructions and answers are cleared before change runs, so a caller's adjustment sees
    // the unanswered state and can still add to it.
    scratch.Question.Instructions.clear();
    scratch.Question.ClearAnswers();
    if (change)
        change(scratch.Question);
    scratch.Question.DrawFullSize(scratch.Canvas, TQuestionView::Answering);
    // The check runs after drawing, so a raster whose decode failed while it was being drawn is
    // reported as an undecodable picture, not as an empty canvas.
    RaiseIfUndecodable(scratch.Question);
    if (scratch.Canvas.Image.isNull())
        throw Exception(QCoreApplication::translate("Export", "The question's canvas (%1 x %2 pixels) cannot be drawn").arg(w).arg(h));
    // RGB32 drops the alpha channel, so encoders that would otherwise store transparency get an
    // opaque image.
    return scratch.Canvas.Image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

QImage Background(const TQuestion& question) { return DrawBackground(question, {}); }

QImage Background(const TQuestion& question, const std::vector<TRect>& boxes) {
    // Boxes are replaced only for indexes present in both the question and the vector, and labels
    // without a Spot are skipped. Extra boxes are ignored, and extra labels keep their own boxes.
    return DrawBackground(question, [&boxes](TQuestion& q) {
        for (int i = 0; i < q.LabelCount() && size_t(i) < boxes.size(); ++i)
            if (q.Labels[size_t(i)].Spot)
                q.Labels[size_t(i)].Spot->Box = boxes[size_t(i)];
    });
}

QImage PictureBackground(const TQuestion& question) {
    // With every label removed, the image shows the question without a single label box.
    return DrawBackground(question, [](TQuestion& q) { q.ClearLabels(); });
}

// A negative quality leaves the writer's default in place. Any encoder failure is raised as
// EWriteError carrying the writer's own message.
QByteArray EncodeImage(const QImage& image, const char* format, int quality) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (quality >= 0)
        writer.setQuality(quality);
    if (!writer.write(image))
        throw EWriteError(QCoreApplication::translate("Export", "The picture cannot be encoded: %1").arg(writer.errorString()));
    return bytes;
}

TEncodedImage EncodeBackground(const TQuestion& question, const QImage& background) {
    // A JPEG picture suggests a photo, so the background is written as JPEG at quality 90. Every
    // other case uses lossless PNG. The MIME type and extension returned match the bytes.
    const bool photo = question.Picture.HasGraphic() && question.Picture.Graphic->Kind() == TGraphicKind::Jpeg;
    if (photo)
        return {EncodeImage(background, "jpeg", 90), QStringLiteral("image/jpeg"), QStringLiteral("jpg")};
    return {EncodeImage(background, "png"), QStringLiteral("image/png"), QStringLiteral("png")};
}

// Escaping comes first, so the inserted <br> tags are not escaped themselves. CRLF is replaced
// before the lone CR and LF, so "a\r\nb" gives one break, "a<br>b", not two.
QString HtmlText(const QString& text) {
    QString html = text.toHtmlEscaped();
    html.replace(QLatin1String("\r\n"), QLatin1String("<br>"));
    html.replace(QLatin1Char('\r'), QLatin1String("<br>"));
    html.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    return html;
}

// Texts holds each distinct label text once, in first-seen order, and Uses counts its labels.
// TextOfLabel maps each label to its text, or -1 when the label has no spot or no text. For labels
// "cat", "dog", "cat" and "", this gives Texts [cat, dog], Uses [2, 1] and TextOfLabel [0, 1, 0,
// -1].
TWordChoices WordChoices(const TQuestion& question) {
    TWordChoices choices;
    for (const TLabelEntry& entry : question.Labels) {
        const QString text = entry.Spot ? entry.Spot->Text : QString();
        if (text.isEmpty()) {
            choices.TextOfLabel.push_back(-1);
            continue;
        }
        const auto at = std::find(choices.Texts.begin(), choices.Texts.end(), text);
        if (at == choices.Texts.end()) {
            choices.TextOfLabel.push_back(int(choices.Texts.size()));
            choices.Texts.push_back(text);
            choices.Uses.push_back(1);
        } else {
            const auto index = at - choices.Texts.begin();
            choices.TextOfLabel.push_back(int(index));
            ++choices.Uses[size_t(index)];
        }
    }
    return choices;
}

void WriteFileAtomically(const QString& fileName, const QByteArray& bytes, TProgressMeter* meter) {
    WriteFileAtomically(fileName, [&bytes, meter](QIODevice& out) {
        // The bytes are written in 1 MiB pieces so the meter can report, and cancel, between them.
        // If Within throws ECancelled, it leaves through the file writer before the rename, so no
        // file is replaced. Empty bytes write nothing and report nothing.
        constexpr qsizetype kPiece = 1024 * 1024;
        for (qsizetype at = 0; at < bytes.size(); at += kPiece) {
            const qsizetype length = std::min(kPiece, bytes.size() - at);
            if (out.write(bytes.constData() + at, length) != length)
                return false;
            if (meter)
                meter->Within(double(at + length) / double(bytes.size()));
        }
        return true;
    });
}

// At least one step, so Begin's clamp to Steps_ - 1 and the total of Steps_ * 100 stay meaningful
// when 0 steps are asked for.
TProgressMeter::TProgressMeter(const TWorkProgress& progress, int steps) : Progress_(progress), Steps_(std::max(steps, 1)) {}

// Resetting Reported_ makes the start of the step always reach the callback, even when the
// percentage equals the last one reported for the previous step.
void TProgressMeter::Begin(int step, const QString& what) {
    Step_ = std::clamp(step, 0, Steps_ - 1);
    What_ = what;
    Reported_ = -1;
    Within(0);
}

// The throwing form, for exporters' own loops. Ask stays exception-free for libzip's callbacks.
void TProgressMeter::Within(double share) {
    if (!Ask(share))
        throw ECancelled();
}

// This must not throw, since ZipProgress calls it from libzip's C code. A callback that throws is
// therefore treated as a request to stop.
bool TProgressMeter::Ask(double share) noexcept {
    if (!Progress_)
        return true;
    // Step 2 at a share of 0.456 gives 200 + 45 = 245 out of Steps_ * 100. Shares outside 0 to 1
    // are clamped first.
    const int done = Step_ * 100 + int(std::clamp(share, 0.0, 1.0) * 100);
    // Repeating the same value skips the callback. Once stopped, the meter never asks again and
    // keeps answering false.
    if (done == Reported_ || Stop_)
        return !Stop_;
    Reported_ = done;
    try {
        Stop_ = !Progress_(done, Steps_ * 100, What_);
    } catch (...) {
        Stop_ = true;
    }
    return !Stop_;
}

void WriteFileAtomically(const QString& fileName, const std::function<bool(QIODevice&)>& write) {
    // A temporary file beside the target, renamed over it when complete. An
    // export can always be made again, so unlike a question file it is not
    // forced to the disk before the rename: that wait would cost more than
    // the whole export of a large photo.
    const QFileInfo target(fileName);
    // The hidden temporary sits in the target's own folder, so the final rename stays within one
    // file system. For example, "/a/quiz.html" gets "/a/.quiz.html.XXXXXX".
    QTemporaryFile file(target.absolutePath() + QStringLiteral("/.") + target.fileName() + QStringLiteral(".XXXXXX"));
    if (target.isDir() || !file.open())
        throw EFCreateError(QCoreApplication::translate("Export", "Cannot create file \"%1\". %2")
                                .arg(fileName, target.isDir() ? QCoreApplication::translate("Export", "It is a folder.") : file.errorString()));
    // Any exception thrown here, or by write itself, leaves the QTemporaryFile with auto-removal
    // on. Its destructor then deletes the partial file and the target is untouched.
    if (!write(file) || !file.flush())
        throw EFCreateError(QCoreApplication::translate("Export", "Cannot write file \"%1\". %2").arg(fileName, file.errorString()));
    // The permissions of the file replaced, or those of a new document.
    file.setPermissions(target.exists() ? QFile::permissions(fileName)
                                        : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    file.close();
    // Renaming over an existing file makes ext4 write the new one out first
    // (as a sync would); the old file is moved aside instead and removed once
    // the new one is in place, or put back when that fails.
    const QByteArray temporary = QFile::encodeName(file.fileName());
    const QByteArray destination = QFile::encodeName(fileName);
    QByteArray aside;
    // If the old file cannot be moved aside, aside stays empty and the new file is renamed
    // straight over it.
    if (target.exists()) {
        aside = temporary + ".old";
        if (std::rename(destination.constData(), aside.constData()) != 0)
            aside.clear();
    }
    if (std::rename(temporary.constData(), destination.constData()) != 0) {
        // errno is saved before the rename that puts the old file back, since that call could
        // overwrite it.
        const int error = errno;
        if (!aside.isEmpty())
            std::rename(aside.constData(), destination.constData());
        throw EFCreateError(QCoreApplication::translate("Export", "Cannot write file \"%1\". %2").arg(fileName, QString::fromLocal8Bit(std::strerror(error))));
    }
    // The temporary's path now holds nothing of the export, so the object must not try to remove
    // it on destruction.
    file.setAutoRemove(false);
    // The old file is deleted only after the new one is in place. If anything failed earlier, it
    // is renamed back instead.
    if (!aside.isEmpty())
        std::remove(aside.constData());
}

// Entries are only kept here until Write. A later entry with the same name replaces the earlier
// one in the archive, because Write adds with ZIP_FL_OVERWRITE.
void TZipWriter::Add(const QString& name, const QByteArray& bytes, bool compress) {
    Entries_.push_back({name, bytes, compress});
}

namespace {

// A nonzero return tells libzip to cancel. It reads the stop state that ZipProgress's call to Ask
// set, since ZipProgress itself cannot return a value.
int CancelZip(zip_t*, void* meter) { return static_cast<TProgressMeter*>(meter)->Stopped() ? 1 : 0; }
void ZipProgress(zip_t*, double share, void* meter) { static_cast<TProgressMeter*>(meter)->Ask(share); }

} // namespace

void TZipWriter::Write(const QString& fileName, TProgressMeter* meter) const {
    auto fail = [&](const QString& why) {
        return EFCreateError(QCoreApplication::translate("Export", "Cannot write file \"%1\". %2").arg(fileName, why));
    };
    // A folder or an unwritable place is reported before libzip builds its
    // temporary file beside the target.
    const QFileInfo info(fileName);
    if (info.isDir())
        throw fail(QCoreApplication::translate("Export", "It is a folder."));
    int error = 0;
    // libzip writes the archive to a temporary file in the same folder when it
    // is closed and only then puts it in place; a discarded archive leaves the
    // old file as it was.
    zip_t* archive = zip_open(QFile::encodeName(fileName).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive) {
        zip_error_t ze;
        zip_error_init_with_code(&ze, error);
        const QString why = QString::fromUtf8(zip_error_strerror(&ze));
        zip_error_fini(&ze);
        throw fail(why);
    }
    for (const TEntry& entry : Entries_) {
        // With freep 0, libzip reads the entry's bytes in place without owning them. They must
        // stay alive until zip_close, which holds because Entries_ belongs to this writer.
        zip_source_t* source = zip_source_buffer(archive, entry.Bytes.constData(), zip_uint64_t(entry.Bytes.size()), 0);
        const zip_int64_t index =
            source ? zip_file_add(archive, entry.Name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE)
                   : -1;
        if (index < 0) {
            // A source that zip_file_add rejected still belongs to the caller, so it is freed here
            // before the archive is discarded.
            if (source)
                zip_source_free(source);
            const QString why = QString::fromUtf8(zip_strerror(archive));
            zip_discard(archive);
            throw fail(why);
        }
        // Deflate for entries marked for compression. Other entries are stored as they are, for
        // example data that is already compressed.
        zip_set_file_compression(archive, zip_uint64_t(index), entry.Compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
    }
    // libzip asks whether to go on as it compresses and writes; told to
    // stop, it removes its temporary file and leaves the old one.
    bool cancelled = false;
    if (meter) {
        // Progress is reported roughly every 1% of the work.
        zip_register_progress_callback_with_state(archive, 0.01, ZipProgress, nullptr, meter);
        zip_register_cancel_callback_with_state(archive, CancelZip, nullptr, meter);
    }
    if (zip_close(archive) != 0) {
        // Cancellation is raised as ECancelled rather than as a write error, so callers can tell a
        // user's stop from a failure.
        cancelled = zip_error_code_zip(zip_get_error(archive)) == ZIP_ER_CANCELLED;
        const QString why = QString::fromUtf8(zip_strerror(archive));
        zip_discard(archive);
        if (cancelled)
            throw ECancelled();
        throw fail(why);
    }
}

// An empty list and a list holding a null question both give the same message, before anything is
// written.
void RequireItems(const std::vector<TExportItem>& items) {
    if (items.empty())
        throw Exception(QCoreApplication::translate("Export", "There is no question to export"));
    for (const TExportItem& item : items)
        if (!item.Question)
            throw Exception(QCoreApplication::translate("Export", "There is no question to export"));
}

bool IsLesson(const std::vector<TExportItem>& items, const TExportOptions& options) {
    // A single item counts as a lesson only when the title has text. A title of spaces alone does
    // not count.
    return items.size() > 1 || !options.Title.trimmed().isEmpty();
}

QString LessonTitle(const TExportOptions& options, const QString& fileName) {
    const QString title = options.Title.trimmed();
    // The base name keeps inner dots and drops only the last extension. For example, "Unit.3.zip"
    // gives "Unit.3".
    return title.isEmpty() ? QFileInfo(fileName).completeBaseName() : title;
}

QString QuestionError(const std::vector<TExportItem>& items, size_t index, const QString& message) {
    // The index is zero-based and shown one-based, so index 0 of three items named "birds" reads
    // "Question 1 of 3, birds: …". The index must be below items.size().
    return QCoreApplication::translate("Export", "Question %1 of %2, %3: %4")
        .arg(index + 1)
        .arg(items.size())
        .arg(items[index].Name, message);
}

} // namespace exporting
