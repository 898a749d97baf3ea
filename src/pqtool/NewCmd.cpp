// pqtool new: a question made from a picture of any format the editor
// inserts, with labels from a small CSV file and an instructions text.
//
// Each line of the labels file is one label, in canvas pixels (as pqtool
// info prints them):
//
//     text,left,top,right,bottom,x,y    the box as given
//     text,left,top,x,y                 the box fitted to the text from (left, top)
//
// A first line that names the columns (it begins with "text") is skipped;
// texts with commas or quotes are quoted as in spreadsheets ("a, ""b""").

#include "CommandLine.h"
#include "Commands.h"
#include "picture/Picture.h"
#include "picture/PictureFormats.h"
#include "picture/PictureStore.h"
#include "questions/Question.h"

#include <QFile>
#include <QStringList>

namespace {

// The fields of one CSV line.
QStringList CsvFields(const QString& line) {
    QStringList fields;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted) {
            if (c == QLatin1Char('"') && i + 1 < line.size() && line[i + 1] == QLatin1Char('"')) {
                field += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            fields << field;
            field.clear();
        } else {
            field += c;
        }
    }
    fields << field;
    return fields;
}

struct TLabelLine {
    QString Text;
    TRect Box;
    TPoint Target;
    bool Fitted; // the box's size is the text's
};

// The labels of the file; a message naming the line for the first one that
// is not a label.
QList<TLabelLine> ReadLabels(const QString& fileName, QString& error) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("%1: %2").arg(fileName, file.errorString());
        return {};
    }
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    QList<TLabelLine> labels;
    for (qsizetype n = 0; n < lines.size(); ++n) {
        QString line = lines[n];
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.trimmed().isEmpty())
            continue;
        const QStringList f = CsvFields(line);
        if (n == 0 && f.constFirst().trimmed().compare(QLatin1String("text"), Qt::CaseInsensitive) == 0)
            continue;
        QList<int> numbers;
        bool ok = f.size() == 7 || f.size() == 5;
        for (qsizetype i = 1; i < f.size() && ok; ++i)
            numbers << f[i].trimmed().toInt(&ok);
        if (!ok) {
            error = QStringLiteral("%1:%2: a label is text,left,top,right,bottom,x,y or text,left,top,x,y")
                        .arg(fileName)
                        .arg(n + 1);
            return {};
        }
        TLabelLine label;
        label.Text = f[0];
        label.Fitted = f.size() == 5;
        label.Box = label.Fitted ? TRect{numbers[0], numbers[1], numbers[0], numbers[1]}
                                 : TRect{numbers[0], numbers[1], numbers[2], numbers[3]};
        label.Target = TPoint{numbers[numbers.size() - 2], numbers[numbers.size() - 1]};
        labels << label;
    }
    return labels;
}

int New(const QStringList& arguments) {
    TCommandLine line("new");
    line.Value({QStringLiteral("labels")}, QStringLiteral("FILE"),
               QT_TRANSLATE_NOOP("pqtool", "the labels, one a line: text,left,top,right,bottom,x,y or text,left,top,x,y"));
    line.Value({QStringLiteral("instructions")}, QStringLiteral("TEXT"),
               QT_TRANSLATE_NOOP("pqtool", "the instructions above the picture"));
    line.Flag({QStringLiteral("jpeg")},
              QT_TRANSLATE_NOOP("pqtool", "pictures of more than 256 colours stored as JPEG (smaller, not exact)"));
    if (const auto status = line.Parse(arguments))
        return *status;
    const QStringList args = line.Files();
    if (args.size() != 2)
        return line.Usage();
    TPictureOptions options;
    options.ManyColoursAsJpeg = line.IsSet(QStringLiteral("jpeg"));
    TImportedPicture picture;
    try {
        picture = ImportPictureFile(args[0], options);
    } catch (const Exception& e) {
        Err() << args[0] << ": " << e.Message << "\n";
        return 1;
    }
    QList<TLabelLine> labels;
    if (line.IsSet(QStringLiteral("labels"))) {
        QString error;
        labels = ReadLabels(line.Get(QStringLiteral("labels")), error);
        if (!error.isEmpty()) {
            Err() << error << "\n";
            return 1;
        }
    }
    TQuestion q; // laid out for a screen of 96 pixels per inch, in the default label font
    q.Picture.Graphic = picture.Graphic;
    q.UpdateCanvasSize();
    if (line.IsSet(QStringLiteral("instructions")))
        q.SetInstructions(line.Get(QStringLiteral("instructions")));
    for (const TLabelLine& label : labels) {
        q.AppendLabel(label.Box, label.Text, label.Target);
        if (label.Fitted)
            q.ChangeLabelText(q.LabelCount() - 1, label.Text);
    }
    try {
        q.SaveToFile(args[1]);
    } catch (const Exception& e) {
        Err() << args[1] << ": " << e.Message << "\n";
        return 1;
    }
    Out() << args[1] << ": " << picture.Format << ", stored as " << StoredPictureText(*picture.Graphic);
    if (!picture.Note.isEmpty())
        Out() << " (" << picture.Note << ")";
    Out() << "\n";
    return 0;
}

} // namespace

PQTOOL_COMMAND("new", "new PICTURE OUT.pq [--labels FILE] [--instructions TEXT] [--jpeg]",
               "makes a question from a picture (PNG, SVG, JPEG, GIF, WebP, TIFF, HEIC, BMP, icon, EMF, WMF)", New);
