// Speed of the enhanced metafile records that real writers use for shaped
// text and transparent images, each next to the plainer record it stands
// in for, in the same run and drawn at 1920 pixels wide:
//   - 3000 words as glyph indexes, and as outlines filled in a path, against
//     the same words as characters (each with its advances, as writers give
//     them);
//   - 60 blits of a 256 x 256 bitmap through a mask (MaskBlt, the ground
//     kept where the mask is 0) and onto a parallelogram (PlgBlt) against
//     the same blits without a mask (StretchBlt).
//   - 48 chart shapes (300 x 200 pixels at that size) filled with EMF+
//     path gradients, one surround colour and a colour a corner, against
//     the same shapes filled with a linear gradient.
// Each file is read and played afresh in every iteration (first frames).
// Targets: glyph indexes at most 1.5 times the characters, text filled in
// paths at most 4 times (filling outlines costs more than drawing cached
// glyphs, as in GDI); masked and parallelogram blits at most 2 times the
// plain ones. Measured (release build, CPU time of the drawing thread,
// medians of 5 and 7 on a machine loaded 3 times over): characters 60.3 ms,
// glyph indexes 25.2 ms (0.42x), filled in paths 200 ms (3.3x; 535 ms
// before glyph outlines were kept for the playback); plain blits 16.0 ms,
// masked 23.2 ms (1.45x), parallelogram 22.7 ms (1.42x; 112 ms and 103 ms
// before masks were read from their bits rather than decoded as pictures).
// Path gradients at most 4 times the linear ones (Debug build, medians of
// 5 on a loaded machine: linear 8.8 ms, one surround colour 13.7 ms (1.6x),
// a colour a corner 24.8 ms (2.8x; 541 ms when drawn as rings of pieces)).

#include "MetafileBuilders.h"
#include "picture/Picture.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QtEndian>

#include <benchmark/benchmark.h>

namespace {

constexpr int kWidthPx = 1123, kHeightPx = 794; // A4 landscape at 96 dpi
constexpr int kWords = 3000, kBlits = 60, kSide = 256;

using fixture::EmfBuilder;
using fixture::Floats;
using fixture::Ints;
using fixture::Plus;
using fixture::Put32;

QByteArray Finish(const EmfBuilder& records) {
    return records.Build(QRect(0, 0, kWidthPx, kHeightPx), kWidthPx * 2540 / 96, kHeightPx * 2540 / 96);
}

enum class TextKind { Characters, GlyphIndexes, FilledPath };

QByteArray WordsEmf(TextKind kind) {
    EmfBuilder w;
    QByteArray face;
    for (QChar c : QStringLiteral("Liberation Sans"))
        face.append(char(c.unicode())).append('\0');
    face.append(QByteArray(64 - face.size(), '\0'));
    w.Raw(82, Ints({1, -14, 0, 0, 0, 400, 0, 0, 0, 0}) + face);
    w.Record(37, {1});
    w.Record(18, {1});
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(14);
    const QRawFont raw = QRawFont::fromFont(font);
    for (int i = 0; i < kWords; ++i) {
        const QString word = QStringLiteral("Label %1").arg(i);
        const QList<quint32> glyphs = raw.glyphIndexesForString(word);
        const QList<QPointF> advances = raw.advancesForGlyphIndexes(glyphs);
        const int x = (i * 97) % (kWidthPx - 80), y = 20 + (i * 13) % (kHeightPx - 40);
        const qsizetype n = word.size();
        const qsizetype offDx = 76 + (2 * n + 3) / 4 * 4;
        QByteArray t = Ints({0, 0, 0, 0, 1, 0, 0, x, y, n, 76,
                                        kind == TextKind::GlyphIndexes ? 0x10 : 0, 0, 0, 0, 0, offDx});
        for (qsizetype k = 0; k < n; ++k) {
            const quint16 unit = kind == TextKind::GlyphIndexes ? quint16(glyphs.value(k)) : word[k].unicode();
            t.append(char(unit & 0xFF)).append(char(unit >> 8));
        }
        while (t.size() % 4)
            t.append('\0');
        for (qsizetype k = 0; k < n; ++k)
            Put32(t, quint32(qRound(advances.value(k).x())));
        if (kind == TextKind::FilledPath)
            w.Record(59, {});
        w.Raw(84, t);
        if (kind == TextKind::FilledPath)
            w.Record(60, {}).Record(62, {0, 0, 0, 0});
    }
    return Finish(w);
}

enum class BlitKind { Plain, Masked, Parallelogram };

QByteArray BlitsEmf(BlitKind kind) {
    // A 24-bit bitmap of colour bands and a mask of a disc.
    QByteArray source = Ints({40, kSide, kSide, 0x00180001, 0, 0, 0, 0, 0, 0});
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            source.append(char(x)).append(char(y)).append(char((x + y) / 2));
    QByteArray mask = Ints({40, kSide, kSide, 0x00010001, 0, 0, 0, 0, 2, 0, 0, 0xFFFFFF});
    for (int y = 0; y < kSide; ++y)
        for (int byte = 0; byte < kSide / 8; ++byte) {
            uchar bits = 0;
            for (int b = 0; b < 8; ++b) {
                const int x = byte * 8 + b, dx = x - kSide / 2, dy = y - kSide / 2;
                if (dx * dx + dy * dy < kSide * kSide / 4)
                    bits |= uchar(0x80 >> b);
            }
            mask.append(char(bits));
        }
    EmfBuilder w;
    for (int i = 0; i < kBlits; ++i) {
        const int x = (i * 131) % (kWidthPx - kSide), y = (i * 71) % (kHeightPx - kSide);
        QByteArray r;
        qint64 fixed = 0;
        if (kind == BlitKind::Plain) { // StretchBlt
            fixed = 100;
            r = Ints({0, 0, 0, 0, x, y, kSide, kSide, 0x00CC0020, 0, 0, 0x3F800000, 0, 0, 0x3F800000, 0, 0,
                                 0, 0, 8 + fixed, 40, 8 + fixed + 40, source.size() - 40, kSide, kSide});
            w.Raw(77, r + source);
            continue;
        }
        const QByteArray xform = Ints({0x3F800000, 0, 0, 0x3F800000, 0, 0});
        if (kind == BlitKind::Masked) { // MaskBlt
            fixed = 120;
            r = Ints({0, 0, 0, 0, x, y, kSide, kSide, 0xAACC0020, 0, 0}) + xform;
        } else { // PlgBlt, leaning by a quarter of its height
            fixed = 132;
            r = Ints({0, 0, 0, 0, x + kSide / 4, y, x + kSide + kSide / 4, y, x, y + kSide, 0, 0, kSide,
                                 kSide}) +
                xform;
        }
        const qint64 at = 8 + fixed, maskAt = at + source.size();
        r += Ints({0xFFFFFF, 0, at, 40, at + 40, source.size() - 40, 0, 0, 0, maskAt, 48, maskAt + 48,
                              mask.size() - 48});
        w.Raw(kind == BlitKind::Masked ? 78 : 79, r + source + mask);
    }
    return Finish(w);
}

enum class GradientKind { Linear, PathOneColour, PathColourACorner };

QByteArray GradientsEmf(GradientKind kind) {
    constexpr int kShapes = 48, kW = 160, kH = 106; // 300 x 200 pixels at 1920 wide
    QByteArray records = Plus(0x4001, 0, Ints({0xDBC01002, 0, 96, 96}));
    for (int i = 0; i < kShapes; ++i) {
        const float x = float((i * 137) % (kWidthPx - kW)), y = float((i * 89) % (kHeightPx - kH));
        QByteArray brush;
        if (kind == GradientKind::Linear) {
            brush = Ints({0xDBC01002, 4, 0, 0}) + Floats({x, y, kW, kH}) + Ints({0xFF2040C0, 0xFFE0F0FF, 0, 0});
        } else {
            const bool corners = kind == GradientKind::PathColourACorner;
            brush = Ints({0xDBC01002, 3, 0, 4, 0xFFFFFFFF}) + Floats({x + kW / 2, y + kH / 2}) +
                    (corners ? Ints({4, 0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFF000000})
                             : Ints({1, 0xFF2040C0})) +
                    Ints({4}) + Floats({x, y, x + kW, y, x + kW, y + kH, x, y + kH});
        }
        records += Plus(0x4008, 0x0100 | 1, brush) + Plus(0x400A, 0, Ints({1, 1}) + Floats({x, y, kW, kH}));
    }
    EmfBuilder w;
    // One comment a shape would do as well; real writers cut at 64 KB.
    w.PlusRecords(records);
    return Finish(w);
}

QRectF Target() { return QRectF(0, 0, 1920, 1920.0 * kHeightPx / kWidthPx); }

void Draw(benchmark::State& state, const QByteArray& bytes) {
    QImage image(Target().size().toSize(), QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter p(&image);
        TMetafile::FromBytes(bytes)->Draw(p, Target());
    }
}

void BM_Baseline_CharacterText(benchmark::State& state) { Draw(state, WordsEmf(TextKind::Characters)); }
BENCHMARK(BM_Baseline_CharacterText)->Unit(benchmark::kMillisecond)->UseRealTime();
void BM_GlyphIndexText(benchmark::State& state) { Draw(state, WordsEmf(TextKind::GlyphIndexes)); }
BENCHMARK(BM_GlyphIndexText)->Unit(benchmark::kMillisecond)->UseRealTime();
void BM_TextFilledInPaths(benchmark::State& state) { Draw(state, WordsEmf(TextKind::FilledPath)); }
BENCHMARK(BM_TextFilledInPaths)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Baseline_PlainBlits(benchmark::State& state) { Draw(state, BlitsEmf(BlitKind::Plain)); }
BENCHMARK(BM_Baseline_PlainBlits)->Unit(benchmark::kMillisecond)->UseRealTime();
void BM_MaskedBlits(benchmark::State& state) { Draw(state, BlitsEmf(BlitKind::Masked)); }
BENCHMARK(BM_MaskedBlits)->Unit(benchmark::kMillisecond)->UseRealTime();
void BM_ParallelogramBlits(benchmark::State& state) { Draw(state, BlitsEmf(BlitKind::Parallelogram)); }
BENCHMARK(BM_ParallelogramBlits)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Baseline_LinearGradients(benchmark::State& state) { Draw(state, GradientsEmf(GradientKind::Linear)); }
BENCHMARK(BM_Baseline_LinearGradients)->Unit(benchmark::kMillisecond)->UseRealTime();
void BM_PathGradientsOneColour(benchmark::State& state) { Draw(state, GradientsEmf(GradientKind::PathOneColour)); }
BENCHMARK(BM_PathGradientsOneColour)->Unit(benchmark::kMillisecond)->UseRealTime();
void BM_PathGradientsColourACorner(benchmark::State& state) { Draw(state, GradientsEmf(GradientKind::PathColourACorner)); }
BENCHMARK(BM_PathGradientsColourACorner)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
