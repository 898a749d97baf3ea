// Reading and writing the texts of a question through the code page
// converter, next to the hand-made Windows-1252 table the files were read
// with before (kept here as the baseline, nowhere else).
//
// The question: instructions, 200 labels and the label font's name.
//   BM_TextsBefore1252           decoding every text, and encoding an edited one, with the old table
//   BM_Texts/CP                  the same through the converter, in code page CP (the
//                                texts of each code page's own script), reading each text
//                                with its bytes kept and writing the edited one (encoded afresh)
//   BM_TextsUnchanged/CP         reading, and writing back unchanged (the kept bytes)
//   BM_Question/CP               the whole question read from and written to memory
// Target: BM_Texts/1252 at most 1.1 times BM_TextsBefore1252.

#include "platform/CodePage.h"
#include "questions/Question.h"

#include <QBuffer>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

// ---------------------------------------------------------------- the old path
constexpr char16_t kOldHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

int OldByteOf(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (int i = 0; i < 32; ++i)
        if (kOldHigh[i] == c)
            return 0x80 + i;
    return -1;
}

QString OldFrom1252(const QByteArray& bytes) {
    QString result(bytes.size(), Qt::Uninitialized);
    QChar* out = result.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        out[i] = QChar(b >= 0x80 && b < 0xA0 ? kOldHigh[b - 0x80] : char16_t(b));
    }
    return result;
}

QByteArray OldTo1252(const QString& text) {
    QByteArray result(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int b = OldByteOf(text.at(i).unicode());
        result[i] = static_cast<char>(b < 0 ? '?' : b);
    }
    return result;
}

// ---------------------------------------------------------------- the texts
QString Word(int codePage) {
    switch (codePage) {
    case 1250: return QString::fromUtf16(u"Wątroba żółć");
    case 1251: return QString::fromUtf16(u"Серце, лёгкие");
    case 1253: return QString::fromUtf16(u"Καρδιά, πνεύμονες");
    case 932: return QString::fromUtf16(u"心臓と肺");
    default: return QString::fromUtf16(u"Cœur, poumons été");
    }
}

constexpr int kLabels = 200;

// The question's 202 texts after an edit.
std::vector<QString> EditedTexts(int codePage) {
    std::vector<QString> texts;
    texts.push_back(QStringLiteral("Click on one of the boxes and choose the right label. ") + Word(codePage));
    for (int i = 0; i < kLabels; ++i)
        texts.push_back(Word(codePage) + QString::number(i + 1));
    texts.push_back(QStringLiteral("Tahoma"));
    return texts;
}

// The stored bytes of the question's 202 texts.
std::vector<QByteArray> StoredTexts(int codePage) {
    const scn::TCodePage& cp = scn::TCodePage::Get(codePage);
    std::vector<QByteArray> texts;
    texts.push_back(cp.Encode(QStringLiteral("Click on one of the boxes and choose the correct label. ") + Word(codePage)));
    for (int i = 0; i < kLabels; ++i)
        texts.push_back(cp.Encode(Word(codePage) + QString::number(i)));
    texts.push_back("Arial");
    return texts;
}

void BM_TextsBefore1252(benchmark::State& state) {
    const auto stored = StoredTexts(1252);
    const auto edited = EditedTexts(1252);
    for (auto _ : state) {
        for (size_t i = 0; i < stored.size(); ++i) {
            benchmark::DoNotOptimize(OldFrom1252(stored[i]));
            benchmark::DoNotOptimize(OldTo1252(edited[i]));
        }
    }
}

void BM_Texts(benchmark::State& state) {
    const int codePage = int(state.range(0));
    const scn::TCodePage& cp = scn::TCodePage::Get(codePage);
    const auto stored = StoredTexts(codePage);
    const auto edited = EditedTexts(codePage);
    for (auto _ : state) {
        for (size_t i = 0; i < stored.size(); ++i) {
            const scn::TKeptBytes kept = scn::TKeptBytes::Read(stored[i], cp);
            benchmark::DoNotOptimize(kept.Write(edited[i], cp));
        }
    }
}

void BM_TextsUnchanged(benchmark::State& state) {
    const int codePage = int(state.range(0));
    const scn::TCodePage& cp = scn::TCodePage::Get(codePage);
    const auto stored = StoredTexts(codePage);
    for (auto _ : state) {
        for (const QByteArray& bytes : stored) {
            const scn::TKeptBytes kept = scn::TKeptBytes::Read(bytes, cp);
            benchmark::DoNotOptimize(kept.Write(kept.Text, cp));
        }
    }
}

void BM_Question(benchmark::State& state) {
    const int codePage = int(state.range(0));
    TQuestion source;
    source.CodePage = codePage;
    for (int i = 0; i < kLabels; ++i)
        source.AppendLabel({10, 10 + i, 90, 30 + i}, Word(codePage) + QString::number(i), {5, i});
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    source.SaveToStream(file);
    const QByteArray bytes = file.data();
    for (auto _ : state) {
        QBuffer in;
        in.setData(bytes);
        in.open(QIODevice::ReadOnly);
        TQuestion q;
        q.CodePage = codePage;
        q.LoadFromStream(in);
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        q.SaveToStream(out);
        benchmark::DoNotOptimize(out.data());
    }
}

} // namespace

BENCHMARK(BM_TextsBefore1252);
BENCHMARK(BM_Texts)->Arg(1252)->Arg(1250)->Arg(1251)->Arg(1253)->Arg(932);
BENCHMARK(BM_TextsUnchanged)->Arg(1252)->Arg(1250)->Arg(1253)->Arg(932);
BENCHMARK(BM_Question)->Arg(1252)->Arg(1250)->Arg(932);
