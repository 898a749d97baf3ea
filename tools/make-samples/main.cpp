// make-samples: writes the sample questions shipped with the programs.
//
//   make-samples [FOLDER] [--preview PNG_FOLDER]
//
// With --preview, each question is also drawn in the editing view and in the
// answering view (all labels answered) as PNG files, and its picture is saved
// as a file of its own, to look at the result.
//
// Each question's picture is drawn here (see Pictures.cpp), its labels are
// measured in the label font exactly as the editor measures them, and the
// boxes are lined up in the margins beside the picture: left-hand labels with
// their right edges together, right-hand labels with their left edges.

#include "Pictures.h"

#include "platform/Canvas.h"
#include "platform/Errors.h"
#include "picture/Picture.h"
#include "questions/Question.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextStream>
#include <algorithm>
#include <functional>
#include <memory>

namespace {

constexpr int BoxGap = 14;      // between the picture and the boxes
constexpr int OuterMargin = 16; // between the boxes and the canvas edge
constexpr int TopBottomMargin = 24;

struct TSampleQuestion {
    QString FileName;
    QString Instructions;
    std::function<TSamplePicture()> Draw;
    std::function<std::shared_ptr<const TGraphic>(const QByteArray&)> Load;
};

void WriteQuestion(const TSampleQuestion& sample, const QString& folder, const QString& previewFolder) {
    TImageCanvas canvas(96);
    TQuestion q;
    q.LabelFont.Name = QStringLiteral("Arial");
    q.LabelFont.Size = 12;
    q.LabelFont.Style = fsBold;
    q.LabelFont.Color = clBlack;
    q.Instructions = sample.Instructions;
    q.LineColour = RGBToColor(0x20, 0x20, 0x20);
    q.FillColour = RGBToColor(0xFF, 0xFF, 0xE8);

    TSamplePicture picture = sample.Draw();
    // The word list offers the labels in their stored order: alphabetical
    // order gives the student no hint of where a word belongs.
    std::stable_sort(picture.Labels.begin(), picture.Labels.end(),
                     [](const TSampleLabel& a, const TSampleLabel& b) { return a.Text < b.Text; });

    // Measure every label first, to size the margins to the widest word.
    int leftWidth = 0, rightWidth = 0;
    for (const TSampleLabel& label : picture.Labels) {
        q.AppendLabel(TRect{0, 0, 1, 1}, label.Text, TPoint{});
        q.ChangeLabelText(q.LabelCount() - 1, label.Text);
        const int width = q.GetLabelBox(q.LabelCount() - 1).Width();
        (label.OnLeft ? leftWidth : rightWidth) = std::max(label.OnLeft ? leftWidth : rightWidth, width);
    }
    q.LeftMargin = leftWidth + BoxGap + OuterMargin;
    q.RightMargin = rightWidth + BoxGap + OuterMargin;
    q.TopMargin = TopBottomMargin;
    q.BottomMargin = TopBottomMargin;
    q.Picture.Graphic = sample.Load(picture.Bytes);
    q.UpdateCanvasSize();
    if (q.PictureSize() != QSize(picture.Width, picture.Height))
        throw std::runtime_error(QStringLiteral("%1: the picture measures %2 x %3, not %4 x %5")
                                     .arg(sample.FileName)
                                     .arg(q.PictureSize().width())
                                     .arg(q.PictureSize().height())
                                     .arg(picture.Width)
                                     .arg(picture.Height)
                                     .toStdString());

    for (int i = 0; i < q.LabelCount(); ++i) {
        const TSampleLabel& label = picture.Labels[size_t(i)];
        const TRect measured = q.GetLabelBox(i);
        const int bw = measured.Width(), bh = measured.Height();
        const int left = label.OnLeft ? q.LeftMargin - BoxGap - bw : q.LeftMargin + picture.Width + BoxGap;
        const int top = q.TopMargin + label.BoxY - bh / 2;
        q.SetLabelBox(i, TRect{left, top, left + bw, top + bh});
        q.SetLabelTarget(i, TPoint{q.LeftMargin + label.Target.x(), q.TopMargin + label.Target.y()});
    }

    const QString path = QDir(folder).filePath(sample.FileName);
    q.SaveToFile(path);
    if (!previewFolder.isEmpty()) {
        const QString base = QDir(previewFolder).filePath(QFileInfo(sample.FileName).completeBaseName());
        static const char* const extensions[] = {"bmp", "jpg", "emf", "wmf"};
        const QByteArray& bytes = picture.Bytes;
        const int kind = bytes.startsWith("BM") ? 0 : bytes.startsWith("\xFF\xD8") ? 1 : bytes.startsWith("\x01") ? 2 : 3;
        QFile raw(base + "." + extensions[kind]);
        if (raw.open(QIODevice::WriteOnly))
            raw.write(bytes);
        q.DrawFullSize(canvas);
        canvas.Image.save(base + "-edit.png");
        for (int i = 0; i < q.LabelCount(); ++i)
            q.SetAnswered(i, true);
        canvas.Image = QImage();
        q.DrawInRect(canvas, TRect{0, 0, q.CanvasWidth, q.CanvasHeight + 60}, TQuestionView::Answering);
        canvas.Image.save(base + "-answered.png");
    }
    QTextStream(stdout) << path << ": " << q.LabelCount() << " labels, canvas " << q.CanvasWidth << " x "
                        << q.CanvasHeight << "\n";
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QString previewFolder;
    const qsizetype preview = args.indexOf("--preview");
    if (preview >= 0 && preview + 1 < args.size()) {
        previewFolder = args[preview + 1];
        args.remove(preview, 2);
        QDir().mkpath(previewFolder);
    }
    if (args.size() > 1 || (args.size() == 1 && args[0].startsWith('-'))) {
        QTextStream(stderr) << "Usage: make-samples [FOLDER] [--preview PNG_FOLDER]\nWrites the sample "
                               "questions into FOLDER (default: the current folder).\n";
        return args.contains("--help") ? 0 : 2;
    }
    const QString folder = args.isEmpty() ? QStringLiteral(".") : args[0];
    if (!QDir().mkpath(folder)) {
        QTextStream(stderr) << "make-samples: cannot create " << folder << "\n";
        return 1;
    }

    auto bitmap = [](const QByteArray& b) -> std::shared_ptr<const TGraphic> { return TBitmap::FromBytes(b); };
    auto jpeg = [](const QByteArray& b) -> std::shared_ptr<const TGraphic> { return TJPEGImage::FromBytes(b); };
    auto metafile = [](const QByteArray& b) -> std::shared_ptr<const TGraphic> { return TMetafile::FromBytes(b); };

    const TSampleQuestion samples[] = {
        {"Parts of a flower.pq",
         "Label the parts of the flower. Click on a box and choose the correct word.", FlowerBitmap, bitmap},
        {"The water cycle.pq",
         "Label the stages of the water cycle. Click on a box and choose the correct word.", WaterCycleJpeg, jpeg},
        {"A bicycle.pq", "Label the parts of the bicycle. Click on a box and choose the correct word.", BicycleEmf,
         metafile},
        {"The human heart.pq",
         "Label the parts of the heart, seen from the front: its right side is on your left. Click on a box and "
         "choose the correct word.",
         HeartWmf, metafile},
    };
    try {
        for (const TSampleQuestion& sample : samples)
            WriteQuestion(sample, folder, previewFolder);
    } catch (const std::exception& e) {
        QTextStream(stderr) << "make-samples: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
