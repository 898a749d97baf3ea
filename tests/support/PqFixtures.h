#pragma once
// Small pictures and questions the tests (and the fuzzer's seed corpus) are
// built from: every fixture is made here, none comes from outside.

#include "picture/Picture.h"
#include "questions/Question.h"

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QImageWriter>
#include <QDir>
#include <QFileInfo>
#include <QSize>
#include <QStringList>
#include <QtEndian>
#include <cstring>
#include <vector>

namespace fixtures {

inline void PutU16(QByteArray& b, int at, uint16_t v) {
    b[at] = char(v & 0xFF);
    b[at + 1] = char(v >> 8);
}
inline void PutU32(QByteArray& b, int at, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b[at + i] = char((v >> (8 * i)) & 0xFF);
}

// A small picture with some structure, so that decoders have work to do.
inline QImage TestImage(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb((x * 7) & 0xFF, (y * 5) & 0xFF, ((x + y) * 3) & 0xFF));
    return image;
}

inline QByteArray Encode(const QImage& image, const char* format, int quality = -1) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (quality >= 0)
        writer.setQuality(quality);
    writer.write(image);
    return bytes;
}

inline QByteArray BmpBytes(int w, int h) { return Encode(TestImage(w, h), "bmp"); }
inline QByteArray JpegBytes(int w, int h) { return Encode(TestImage(w, h), "jpeg", 90); }
inline QByteArray PngBytes(int w, int h) { return Encode(TestImage(w, h), "png"); }

// A BMP header (BITMAPFILEHEADER + BITMAPINFOHEADER, 24 bits, uncompressed)
// claiming w x h pixels, followed by dataBytes bytes of pixels.
inline QByteArray BmpHeader(int32_t w, int32_t h, int dataBytes, uint32_t compression = 0) {
    QByteArray b(54 + dataBytes, '\0');
    b[0] = 'B';
    b[1] = 'M';
    PutU32(b, 2, uint32_t(b.size()));
    PutU32(b, 10, 54);
    PutU32(b, 14, 40);
    PutU32(b, 18, uint32_t(w));
    PutU32(b, 22, uint32_t(h));
    PutU16(b, 26, 1);
    PutU16(b, 28, 24);
    PutU32(b, 30, compression);
    return b;
}

// An enhanced metafile of a header record whose frame is the rectangle given
// (0.01 mm), and an end-of-file record.
inline QByteArray EmfBytes(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    QByteArray b(108 + 20, '\0');
    PutU32(b, 0, 1);     // EMR_HEADER
    PutU32(b, 4, 108);   // record size
    PutU32(b, 8, 0);     // rclBounds (device units)
    PutU32(b, 12, 0);
    PutU32(b, 16, 100);
    PutU32(b, 20, 100);
    PutU32(b, 24, uint32_t(left)); // rclFrame
    PutU32(b, 28, uint32_t(top));
    PutU32(b, 32, uint32_t(right));
    PutU32(b, 36, uint32_t(bottom));
    PutU32(b, 40, 0x464D4520); // " EMF"
    PutU32(b, 44, 0x10000);
    PutU32(b, 48, uint32_t(b.size()));
    PutU32(b, 52, 2);  // records
    PutU16(b, 56, 1);  // handles
    PutU32(b, 72, 1024); // szlDevice
    PutU32(b, 76, 768);
    PutU32(b, 80, 320); // szlMillimeters
    PutU32(b, 84, 240);
    PutU32(b, 108, 14); // EMR_EOF
    PutU32(b, 112, 20);
    PutU32(b, 124, 20);
    return b;
}

// A placeable Windows metafile: the 22-byte header with the bounding box and
// units per inch given, the metafile header and the closing record.
inline QByteArray WmfBytes(int16_t left, int16_t top, int16_t right, int16_t bottom, uint16_t inch,
                           bool goodChecksum = true) {
    QByteArray b(22 + 18 + 6, '\0');
    PutU32(b, 0, 0x9AC6CDD7);
    PutU16(b, 6, uint16_t(left));
    PutU16(b, 8, uint16_t(top));
    PutU16(b, 10, uint16_t(right));
    PutU16(b, 12, uint16_t(bottom));
    PutU16(b, 14, inch);
    uint16_t sum = 0;
    for (int i = 0; i < 10; ++i)
        sum ^= uint16_t(uchar(b[2 * i]) | (uchar(b[2 * i + 1]) << 8));
    PutU16(b, 20, goodChecksum ? sum : uint16_t(sum ^ 1));
    PutU16(b, 22, 1);      // memory metafile
    PutU16(b, 24, 9);      // header words
    PutU16(b, 26, 0x300);  // version
    PutU32(b, 28, (18 + 6) / 2);
    PutU32(b, 34, 3);      // largest record
    PutU32(b, 40, 3);      // closing record: 3 words, function 0
    PutU16(b, 44, 0);
    return b;
}

// A question with every stored field set to something other than its default.
inline void FillQuestion(TQuestion& q) {
    q.Instructions = QStringLiteral("Label the parts.\r\nUse every word once: caf\u00e9 \u20ac");
    q.QuestionKind = 7;
    for (int i = 0; i < 32; ++i)
        q.Reserved[size_t(i)] = uint8_t(i * 9 + 1);
    q.AppendLabel({10, 20, 80, 40}, QStringLiteral("petal"), {100, 120});
    q.AppendLabel({-30, -5, 20, 15}, QStringLiteral("stem\r\nand leaf"), {-7, 300});
    q.AppendLabel({200, 10, 260, 30}, QString(), {0, 0});
    q.AppendLabel({210, 50, 270, 70}, QStringLiteral("petal"), {150, 160});
    q.LineColour = 0x00336699;
    q.FillColour = 0x00CCEEFF;
    q.LeftMargin = 12;
    q.TopMargin = -3;
    q.RightMargin = 40;
    q.BottomMargin = 0;
    q.Scale = 0.75f;
    q.LabelFont.Name = QStringLiteral("Times New Roman");
    q.LabelFont.Size = 14;
    q.LabelFont.Style = fsBold | fsUnderline;
    q.LabelFont.Color = 0x000000FF;
}

// A label of a small question: its word, its box and the point it names.
struct TLabelSpec {
    QString Text;
    TRect Box;
    TPoint Target;
};

// What a small question is made of. Each field has the value most tests
// want, so that a test names only what matters to it:
//   fixtures::WriteQuestion(path, {.Labels = {{"heart", {60, 60, 140, 90}, {200, 150}}}});
struct TQuestionSpec {
    std::vector<TLabelSpec> Labels{};
    QSize Picture{400, 300};            // a plain bitmap of this size; empty for no picture
    QColor PictureColour{200, 50, 50};
    QString PictureFile{};              // a picture file read instead of the plain bitmap
    int LabelPoints = 0;                // the label font's size; 0 keeps the default
    QString Instructions{};
    float Scale = 1.0f;
};

// One label per word, in a column down the left of the picture.
inline std::vector<TLabelSpec> WordColumn(const QStringList& words, const TRect& first = {20, 20, 110, 44},
                                          int step = 40, const TPoint& target = {200, 100}) {
    std::vector<TLabelSpec> labels;
    for (int i = 0; i < words.size(); ++i)
        labels.push_back({words[i], {first.Left, first.Top + i * step, first.Right, first.Bottom + i * step}, target});
    return labels;
}

// Makes a new question q as spec says.
inline void BuildQuestion(TQuestion& q, const TQuestionSpec& spec) {
    if (spec.LabelPoints > 0)
        q.LabelFont.Size = spec.LabelPoints;
    if (!spec.PictureFile.isEmpty()) {
        q.Picture.LoadFromFile(spec.PictureFile);
    } else if (!spec.Picture.isEmpty()) {
        QImage picture(spec.Picture, QImage::Format_RGB32);
        picture.fill(spec.PictureColour);
        q.Picture.Graphic = TBitmap::FromImage(picture);
    }
    q.Scale = spec.Scale;
    q.UpdateCanvasSize();
    if (!spec.Instructions.isEmpty())
        q.SetInstructions(spec.Instructions);
    for (const TLabelSpec& l : spec.Labels)
        q.AppendLabel(l.Box, l.Text, l.Target);
}

// Writes a small question file, making its folder; gives back its path.
inline QString WriteQuestion(const QString& path, const TQuestionSpec& spec = {}) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    TQuestion q;
    BuildQuestion(q, spec);
    q.SaveToFile(path);
    return path;
}

} // namespace fixtures
