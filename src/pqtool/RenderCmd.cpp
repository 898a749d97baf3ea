// pqtool render: a question drawn as the editor's editing view or as the
// answering view, written as a PNG, BMP or JPEG image.

#include "CommandLine.h"
#include "Commands.h"

#include "picture/Picture.h"
#include "platform/Rounding.h"
#include "questions/Question.h"

#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

namespace {

constexpr const char* kUsage =
    "render FILE OUT [--view edit|answer] [--width W | --size N] [--answered all|none|i,j,...] [--dpi D]";
constexpr int kMinDpi = 24;
constexpr int kMaxDpi = 1200;
constexpr int kMaxSide = 32767;

// Width and Size stay 0 when not given; IntValue accepts nothing below 1, so a nonzero value
// always means the option was set, which ParseArguments and RunRender rely on.
struct TRenderOptions {
    QString File;
    QString Output;
    QByteArray Format;
    QString View; // "edit", "answer" or empty (edit unless a size is given)
    int Width = 0;
    int Size = 0;
    QString Answered = QStringLiteral("none");
    int Dpi = 96;
};

// Accepts only a whole number in [min, max]; a non-number, an overflowing number or one out of
// range prints the range and answers false, as --dpi 20 does against 24. out is written either
// way.
bool IntValue(const QString& option, const QString& text, int min, int max, int& out) {
    bool ok = false;
    out = text.toInt(&ok);
    if (!ok || out < min || out > max) {
        Err() << "pqtool render: " << option << " takes a whole number from " << min << " to " << max << "\n";
        return false;
    }
    return true;
}

// The suffix is lower-cased first, so out.PNG gives png; any other suffix, or none, gives an empty
// array, which ParseArguments reports.
QByteArray FormatFor(const QString& fileName) {
    const QString ext = QFileInfo(fileName).suffix().toLower();
    if (ext == "png")
        return "png";
    if (ext == "bmp")
        return "bmp";
    if (ext == "jpg" || ext == "jpeg")
        return "jpeg";
    return {};
}

// Option values are checked first, then the files, then the conflicts. An unset view is settled
// here: with --width or --size it becomes answer, otherwise edit.
bool ParseArguments(const TCommandLine& line, TRenderOptions& o) {
    if (line.IsSet("view")) {
        const QString v = line.Get("view");
        if (v != "edit" && v != "answer") {
            Err() << "pqtool render: unknown view '" << v << "' (edit or answer)\n";
            return false;
        }
        o.View = v;
    }
    if (line.IsSet("width") && !IntValue("--width", line.Get("width"), 1, kMaxSide, o.Width))
        return false;
    if (line.IsSet("size") && !IntValue("--size", line.Get("size"), 1, kMaxSide, o.Size))
        return false;
    if (line.IsSet("answered"))
        o.Answered = line.Get("answered");
    if (line.IsSet("dpi") && !IntValue("--dpi", line.Get("dpi"), kMinDpi, kMaxDpi, o.Dpi))
        return false;
    const QStringList files = line.Files();
    if (files.size() != 2) {
        Err() << "pqtool render: give a question file and an output image\n";
        return false;
    }
    o.File = files[0];
    o.Output = files[1];
    o.Format = FormatFor(o.Output);
    if (o.Format.isEmpty()) {
        Err() << "pqtool render: the output must end in .png, .bmp, .jpg or .jpeg\n";
        return false;
    }
    if (o.Width && o.Size) {
        Err() << "pqtool render: give --width or --size, not both\n";
        return false;
    }
    if (o.View.isEmpty())
        o.View = (o.Width || o.Size) ? "answer" : "edit";
    if (o.View == "edit" && (o.Width || o.Size)) {
        Err() << "pqtool render: the editing view is drawn at the question's own size; --width and --size "
                 "go with --view answer\n";
        return false;
    }
    return true;
}

// Sets the answered flags from "all", "none" or a list of label indexes.
bool ApplyAnswered(TQuestion& question, const QString& spec) {
    // Clears every flag first so only the labels named by spec end up answered; all on a question
    // with no labels sets nothing.
    question.ClearAnswers();
    if (spec == "none")
        return true;
    if (spec == "all") {
        for (int i = 0; i < question.LabelCount(); ++i)
            question.SetAnswered(i, true);
        return true;
    }
    // Each part is trimmed and must be an index from 0 to LabelCount() - 1: with three labels " 2"
    // works, while 3, a word or the empty part in 1,,2 fails. A repeated index sets the same flag
    // again.
    for (const QString& part : spec.split(',')) {
        bool ok = false;
        const int index = part.trimmed().toInt(&ok);
        if (!ok || index < 0 || index >= question.LabelCount()) {
            Err() << "pqtool render: --answered: '" << part << "' is no label of this question (it has "
                  << question.LabelCount() << (question.LabelCount() == 1 ? " label" : " labels")
                  << ", numbered from 0)\n";
            return false;
        }
        question.SetAnswered(index, true);
    }
    return true;
}

int RunRender(const QStringList& args) {
    TCommandLine line("render");
    line.Value({"view"}, "edit|answer", QT_TRANSLATE_NOOP("pqtool", "the editing view, or the answering view (the default with --width or --size)"))
        .Value({"width"}, "W", QT_TRANSLATE_NOOP("pqtool", "the answering view this many pixels wide"))
        .Value({"size"}, "N", QT_TRANSLATE_NOOP("pqtool", "the answering view with its longer side this many pixels"))
        .Value({"answered"}, "all|none|i,j,...",
               QT_TRANSLATE_NOOP("pqtool", "the boxes shown answered (label numbers from 0); none by default"))
        .Value({"dpi"}, "D", QT_TRANSLATE_NOOP("pqtool", "the screen's pixels per inch (96 by default)"));
    if (const auto status = line.Parse(args))
        return *status;
    TRenderOptions o;
    if (!ParseArguments(line, o))
        return line.Usage();

    TImageCanvas canvas(o.Dpi);
    TQuestion question;
    question.Ppi = o.Dpi;
    try {
        question.LoadFromFile(o.File);
        // A metafile that cannot be drawn is reported, not drawn as nothing.
        if (question.Picture.HasGraphic() && question.Picture.Graphic->Kind() == TGraphicKind::Metafile) {
            const auto& metafile = static_cast<const TMetafile&>(*question.Picture.Graphic);
            metafile.Validate();
            ValidateMetafileForDrawing(metafile);
        }
    } catch (const Exception& e) {
        Err() << "pqtool render: " << o.File << ": " << e.Message << "\n";
        return 1;
    }
    if (!ApplyAnswered(question, o.Answered))
        return 1;

    const int cw = question.CanvasWidth, ch = question.CanvasHeight;
    // The canvas needs a positive size and at most 2^28 (268,435,456) pixels; the product is taken
    // in long long because two int sides can overflow int.
    if (cw <= 0 || ch <= 0 || static_cast<long long>(cw) * ch > (1LL << 28)) {
        Err() << "pqtool render: " << o.File << ": the question's canvas (" << cw << " x " << ch
              << " pixels) cannot be drawn\n";
        return 1;
    }

    try {
        if (o.View == "edit") {
            question.DrawFullSize(canvas, TQuestionView::Editing);
        } else {
            // The host's paint surface keeps the canvas's aspect ratio.
            int w = cw, h = ch;
            if (o.Width) {
                w = o.Width;
                h = scn::RoundHalfEven(static_cast<long double>(o.Width) * ch / cw);
            } else if (o.Size) {
                if (cw >= ch) {
                    w = o.Size;
                    h = scn::RoundHalfEven(static_cast<long double>(o.Size) * ch / cw);
                } else {
                    h = o.Size;
                    w = scn::RoundHalfEven(static_cast<long double>(o.Size) * cw / ch);
                }
            }
            // Rounding can reach 0 for a very flat or tall canvas, as --width 1 on a 1000 x 1
            // canvas gives 0.001; both sides are raised to at least 1.
            w = std::max(w, 1);
            h = std::max(h, 1);
            // Checked again because a --width or --size up to 32767 can scale a narrow canvas's
            // other side far beyond the canvas's own area.
            if (static_cast<long long>(w) * h > (1LL << 28)) {
                Err() << "pqtool render: an image of " << w << " x " << h << " pixels is too large\n";
                return 1;
            }
            question.DrawInRect(canvas, TRect{0, 0, w, h}, TQuestionView::Answering);
        }
    } catch (const Exception& e) {
        Err() << "pqtool render: " << o.File << ": " << e.Message << "\n";
        return 1;
    }
    // Checked after drawing, so a raster picture whose data could not be decoded fails the run
    // instead of being written as an image without it.
    if (question.Picture.HasGraphic()) {
        const auto* raster = dynamic_cast<const TRasterGraphic*>(question.Picture.Graphic.get());
        if (raster && raster->DecodeFailed()) {
            Err() << "pqtool render: " << o.File << ": the picture cannot be decoded\n";
            return 1;
        }
    }
    if (canvas.Image.isNull()) {
        Err() << "pqtool render: nothing was drawn\n";
        return 1;
    }

    // Written beside the target and put in place when complete, so a failed
    // run leaves no half image and keeps an earlier one.
    QSaveFile out(o.Output);
    if (!out.open(QIODevice::WriteOnly)) {
        Err() << "pqtool render: cannot write " << o.Output << ": " << out.errorString() << "\n";
        return 1;
    }
    QImageWriter writer(&out, o.Format);
    if (o.Format == "jpeg")
        writer.setQuality(90);
    // write and commit are tried in order; the message prefers the writer's error and falls back
    // to the save file's, which covers a commit that fails after a good write. An uncommitted save
    // file is discarded.
    if (!writer.write(canvas.Image) || !out.commit()) {
        Err() << "pqtool render: cannot write " << o.Output << ": "
              << (writer.error() != QImageWriter::UnknownError ? writer.errorString() : out.errorString()) << "\n";
        return 1;
    }
    return 0;
}

} // namespace

PQTOOL_COMMAND("render", kUsage, "draws a question as the editing view or the answering view into a PNG, BMP or JPEG image",
               RunRender);
