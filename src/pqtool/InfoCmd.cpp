// pqtool info: every stored field of a question file, as text or JSON.

#include "CommandLine.h"
#include "Commands.h"
#include "questions/Question.h"

#include <QFile>
#include <QtEndian>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <cstring>

namespace {

// Pads to eight upper-case hex digits after a lower-case 0x, so 255 gives 0x000000FF; toUpper
// applies only to the digits, before the prefix is added.
QString Hex32(uint32_t v) { return "0x" + QStringLiteral("%1").arg(v, 8, 16, QLatin1Char('0')).toUpper(); }

// Names the set style bits in a fixed order (bold, italic, underline, strikeout) and ignores any
// other bits; with none of them set the list is empty, which the text view prints as regular.
QStringList StyleNames(uint8_t style) {
    QStringList names;
    if (style & fsBold) names << "bold";
    if (style & fsItalic) names << "italic";
    if (style & fsUnderline) names << "underline";
    if (style & fsStrikeOut) names << "strikeout";
    return names;
}

// A text on one line: quotes, backslashes and control characters escaped.
QString Quoted(const QString& text) {
    QString out = "\"";
    for (const QChar c : text) {
        // Quotes and backslashes get a backslash in front, and other C0 controls and U+007F to
        // U+009F become \x and two lower-case hex digits, so a bell (U+0007) prints as \x07.
        if (c == '"' || c == '\\')
            out += '\\' + QString(c);
        else if (c == '\r')
            out += "\\r";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\t')
            out += "\\t";
        else if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() < 0xA0))
            out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out + "\"";
}

// Gives the graphic's kind as both views print it; no graphic gives none, and so does a kind the
// switch does not list.
QString KindName(const TPicture& picture) {
    if (!picture.HasGraphic())
        return "none";
    switch (picture.Graphic->Kind()) {
    case TGraphicKind::Bitmap: return "bitmap";
    case TGraphicKind::Jpeg: return "jpeg";
    case TGraphicKind::Metafile: return "metafile";
    case TGraphicKind::Icon: return "icon";
    case TGraphicKind::Png: return "png";
    }
    return "none";
}

int Info(const QStringList& args) {
    TCommandLine line("info");
    line.Flag({"json"}, QT_TRANSLATE_NOOP("pqtool", "every stored field as one JSON object"));
    if (const auto status = line.Parse(args))
        return *status;
    const bool json = line.IsSet("json");
    const QStringList files = line.Files();
    if (files.size() != 1)
        return line.Usage();
    const QString path = files.first();

    TQuestion q;
    int32_t storedVersion = 0;
    try {
        // LoadFromFile throws Exception on a file it cannot read, reported below; only after it
        // succeeds is the file opened again for its first four bytes.
        q.LoadFromFile(path);
        // The model always holds the current version; report the file's own.
        QFile f(path);
        // The first four bytes are read as a little-endian 32-bit version; if the second open or
        // read fails, the version stays 0, and converting 0 from little-endian still gives 0.
        char b[4] = {};
        if (f.open(QIODevice::ReadOnly) && f.read(b, 4) == 4)
            std::memcpy(&storedVersion, b, 4);
        storedVersion = qFromLittleEndian(storedVersion);
    } catch (const Exception& e) {
        Err() << path << ": " << e.Message << "\n";
        return 1;
    }

    // The reserved bytes are copied as they are so both views can print them as hex: run together
    // in JSON, separated by spaces in the text view.
    const QByteArray reserved(reinterpret_cast<const char*>(q.Reserved.data()), qsizetype(q.Reserved.size()));
    uint32_t scaleBits;
    // Copies the raw bits of Scale so the exact stored pattern is shown next to its value, even
    // when the value is not a finite number.
    std::memcpy(&scaleBits, &q.Scale, 4);
    const TFont& font = q.LabelFont;
    const TPicture& pic = q.Picture;
    const QString kind = KindName(pic);
    // The graphic is encoded again with SaveToBytes only to report its size in bytes; with no
    // graphic the size is 0.
    const QByteArray pictureBytes = pic.HasGraphic() ? pic.Graphic->SaveToBytes() : QByteArray();

    if (json) {
        QJsonObject o;
        o["file"] = path;
        o["version"] = storedVersion;
        o["instructions"] = q.Instructions;
        o["questionKind"] = q.QuestionKind;
        o["reserved"] = QString::fromLatin1(reserved.toHex());
        QJsonArray labels;
        for (int i = 0; i < q.LabelCount(); ++i) {
            const TLabel& s = *q.Label(i);
            labels.append(QJsonObject{{"text", s.Text},
                                      {"box", QJsonArray{s.Box.Left, s.Box.Top, s.Box.Right, s.Box.Bottom}},
                                      {"target", QJsonArray{s.Target.X, s.Target.Y}}});
        }
        o["labels"] = labels;
        o["lineColour"] = Hex32(q.LineColour);
        o["fillColour"] = Hex32(q.FillColour);
        o["margins"] = QJsonObject{{"left", q.LeftMargin}, {"top", q.TopMargin}, {"right", q.RightMargin}, {"bottom", q.BottomMargin}};
        o["font"] = QJsonObject{{"name", font.Name},
                                {"size", font.Size},
                                {"style", QJsonArray::fromStringList(StyleNames(font.Style))},
                                {"colour", Hex32(font.Color)}};
        // JSON has no NaN or infinity, so a non-finite scale is written as null and only scaleBits
        // shows what was stored.
        o["scale"] = std::isfinite(q.Scale) ? QJsonValue(double(q.Scale)) : QJsonValue();
        o["scaleBits"] = Hex32(scaleBits);
        o["canvas"] = QJsonObject{{"width", q.CanvasWidth}, {"height", q.CanvasHeight}};
        QJsonObject p{{"kind", kind}, {"bytes", double(pictureBytes.size())}};
        if (pic.HasGraphic()) {
            p["width"] = pic.Graphic->Width();
            p["height"] = pic.Graphic->Height();
            if (pic.Graphic->Kind() == TGraphicKind::Metafile) {
                const auto& mf = static_cast<const TMetafile&>(*pic.Graphic);
                p["enhanced"] = mf.Enhanced();
                p["mmWidth"] = mf.MMWidth();
                p["mmHeight"] = mf.MMHeight();
            }
        }
        o["picture"] = p;
        Out() << QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Indented));
        return 0;
    }

    QTextStream& s = Out();
    s << "File:           " << path << "\n";
    s << "Version:        " << storedVersion << "\n";
    s << "Instructions:   " << Quoted(q.Instructions) << "\n";
    s << "Question kind:  " << q.QuestionKind << "\n";
    s << "Reserved:       " << QString::fromLatin1(reserved.toHex(' ')) << "\n";
    s << "Labels:         " << q.LabelCount() << "\n";
    for (int i = 0; i < q.LabelCount(); ++i) {
        const TLabel& l = *q.Label(i);
        s << QStringLiteral("  %1: %2 box (%3, %4, %5, %6) target (%7, %8)\n")
                 .arg(i)
                 .arg(Quoted(l.Text))
                 .arg(l.Box.Left)
                 .arg(l.Box.Top)
                 .arg(l.Box.Right)
                 .arg(l.Box.Bottom)
                 .arg(l.Target.X)
                 .arg(l.Target.Y);
    }
    s << "Line colour:    " << Hex32(q.LineColour) << "\n";
    s << "Fill colour:    " << Hex32(q.FillColour) << "\n";
    s << QStringLiteral("Margins:        left %1, top %2, right %3, bottom %4\n")
             .arg(q.LeftMargin).arg(q.TopMargin).arg(q.RightMargin).arg(q.BottomMargin);
    const QStringList styles = StyleNames(font.Style);
    s << "Font:           " << Quoted(font.Name) << ", " << font.Size << " pt, "
      << (styles.isEmpty() ? QStringLiteral("regular") : styles.join(' ')) << ", colour " << Hex32(font.Color) << "\n";
    // The 'g' format with nine significant digits avoids the default six-digit rounding; the raw
    // bits follow in parentheses.
    s << "Scale:          " << QString::number(double(q.Scale), 'g', 9) << " (" << Hex32(scaleBits) << ")\n";
    s << "Canvas:         " << q.CanvasWidth << " x " << q.CanvasHeight << " pixels\n";
    s << "Picture:        " << kind;
    if (pic.HasGraphic()) {
        if (pic.Graphic->Kind() == TGraphicKind::Metafile) {
            const auto& mf = static_cast<const TMetafile&>(*pic.Graphic);
            // Metafiles print whether they are enhanced or placeable and their size in hundredths
            // of a millimetre before the pixel size; other kinds print only the pixel size, and
            // every graphic ends with its byte count.
            s << (mf.Enhanced() ? " (enhanced)" : " (placeable)") << ", " << mf.MMWidth() << " x " << mf.MMHeight()
              << " hundredths of a mm (" << pic.Graphic->Width() << " x " << pic.Graphic->Height() << " pixels at 96 ppi)";
        } else {
            s << ", " << pic.Graphic->Width() << " x " << pic.Graphic->Height() << " pixels";
        }
        s << ", " << pictureBytes.size() << " bytes";
    }
    s << "\n";
    return 0;
}

} // namespace

PQTOOL_COMMAND("info", "info FILE [--json]", "prints every stored field of a question file", Info);
