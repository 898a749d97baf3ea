// Worksheet PDF of a question holding a 6000 x 4000 JPEG photograph, against
// libjpeg-turbo's plain decode of that JPEG, in the same run.
//
// Targets: worksheet time <= 2 x decode time (counter time_vs_decode) and
// PDF size <= 2 x JPEG size (counter size_vs_jpeg).
//
// A class set of the same question (30 student sheets with the name line and
// the answer key, Fit to page) against one sheet drawn in the same run:
// time <= 2 x (time_vs_sheet) and size <= 1.2 x (size_vs_sheet): the
// picture is decoded and stored once, whatever the number of copies.

#include "questions/Question.h"
#include "questions/Worksheet.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <jpeglib.h>
#include <vector>

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

// A photograph-like picture: smooth gradients and shapes with fine noise, so
// that the JPEG is about as large as a real photograph of that size.
const QByteArray& PhotoJpeg() {
    static const QByteArray bytes = [] {
        QImage image(kWidth, kHeight, QImage::Format_RGB32);
        QRandomGenerator rng(42);
        for (int y = 0; y < kHeight; ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < kWidth; ++x) {
                const int n = int(rng.bounded(24u)) - 12;
                const int r = std::clamp(x * 255 / kWidth + n, 0, 255);
                const int g = std::clamp(y * 255 / kHeight + n, 0, 255);
                const int b = std::clamp(((x / 40 + y / 40) % 2) * 120 + 60 + n, 0, 255);
                line[x] = qRgb(r, g, b);
            }
        }
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        for (int i = 0; i < 200; ++i) {
            p.setBrush(QColor::fromHsv(int(rng.bounded(360u)), 180, 200, 120));
            p.setPen(Qt::NoPen);
            p.drawEllipse(QPointF(rng.bounded(kWidth), rng.bounded(kHeight)), 50 + rng.bounded(400.0),
                          50 + rng.bounded(400.0));
        }
        p.end();
        QByteArray out;
        QBuffer buffer(&out);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpeg");
        writer.setQuality(90);
        writer.write(image);
        return out;
    }();
    return bytes;
}

// libjpeg-turbo's decode of the whole picture to RGB.
size_t DecodeWithLibjpeg(const QByteArray& jpeg, std::vector<unsigned char>& pixels) {
    jpeg_decompress_struct info;
    jpeg_error_mgr err;
    info.err = jpeg_std_error(&err);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(jpeg.constData()), (unsigned long)jpeg.size());
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    const size_t stride = size_t(info.output_width) * info.output_components;
    pixels.resize(stride * info.output_height);
    while (info.output_scanline < info.output_height) {
        unsigned char* row = pixels.data() + stride * info.output_scanline;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return pixels.size();
}

double DecodeSeconds() {
    static const double seconds = [] {
        std::vector<unsigned char> pixels;
        std::vector<double> runs;
        for (int i = 0; i < 5; ++i) {
            const auto t0 = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(DecodeWithLibjpeg(PhotoJpeg(), pixels));
            runs.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        }
        std::sort(runs.begin(), runs.end());
        return runs[runs.size() / 2];
    }();
    return seconds;
}

void BM_LibjpegDecode(benchmark::State& state) {
    const QByteArray& jpeg = PhotoJpeg();
    std::vector<unsigned char> pixels;
    for (auto _ : state)
        benchmark::DoNotOptimize(DecodeWithLibjpeg(jpeg, pixels));
    state.counters["jpeg_bytes"] = double(jpeg.size());
}

// One worksheet page into a PDF held in memory, as "pqtool worksheet" and
// printing to a PDF file make it.
void BM_WorksheetPdf(benchmark::State& state) {
    const auto layout = TWorksheetLayout(state.range(0));
    const int dpi = int(state.range(1));
    const QByteArray& jpeg = PhotoJpeg();
    TQuestion question;
    question.Picture.Graphic = TJPEGImage::FromBytes(jpeg);
    question.UpdateCanvasSize();
    question.AppendLabel({300, 300, 700, 360}, QStringLiteral("stamen"), {1500, 1200});
    question.AppendLabel({4000, 3500, 4400, 3560}, QStringLiteral("petal"), {3000, 2500});
    const double decode = DecodeSeconds();

    qint64 pdfBytes = 0;
    double total = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        QByteArray pdf;
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        {
            QPdfWriter writer(&buffer);
            writer.setResolution(dpi);
            writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
            const int inset = int(dpi * 5 / 25.4);
            const QRect page = writer.pageLayout().fullRectPixels(dpi);
            QPainter painter(&writer);
            DrawWorksheet(question, painter, {dpi, dpi},
                          {inset, inset, page.width() - inset, page.height() - inset}, true, layout, false, true);
        }
        pdfBytes = pdf.size();
        benchmark::DoNotOptimize(pdf.data());
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    state.counters["pdf_bytes"] = double(pdfBytes);
    state.counters["jpeg_bytes"] = double(jpeg.size());
    state.counters["size_vs_jpeg"] = double(pdfBytes) / double(jpeg.size());
    state.counters["decode_ms"] = decode * 1000.0;
    state.counters["time_vs_decode"] = total / double(state.iterations()) / decode;
}

// One sheet, or a class set of 30 copies and the key, into a PDF in memory;
// answers the seconds and the PDF's bytes.
std::pair<double, qint64> ClassSetPdf(const TQuestion& question, int copies) {
    constexpr int dpi = 600;
    const auto t0 = std::chrono::steady_clock::now();
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(dpi);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        const int inset = int(dpi * 5 / 25.4);
        const QRect page = writer.pageLayout().fullRectPixels(dpi);
        QPainter painter(&writer);
        TWorksheetOptions options;
        options.NameLine = true;
        TClassSet set;
        set.Copies = copies;
        set.AnswerKey = copies > 1;
        bool blank = true;
        DrawClassSet(question, painter, writer, {dpi, dpi}, {inset, inset, page.width() - inset, page.height() - inset},
                     true, wlFitToPage, true, options, set, blank);
    }
    benchmark::DoNotOptimize(pdf.data());
    return {std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count(), pdf.size()};
}

void BM_ClassSetPdf(benchmark::State& state) {
    TQuestion question;
    question.Picture.Graphic = TJPEGImage::FromBytes(PhotoJpeg());
    question.UpdateCanvasSize();
    question.AppendLabel({300, 300, 700, 360}, QStringLiteral("stamen"), {1500, 1200});
    question.AppendLabel({4000, 3500, 4400, 3560}, QStringLiteral("petal"), {3000, 2500});
    std::vector<double> sheetRuns;
    qint64 sheetBytes = 0;
    for (int i = 0; i < 3; ++i) {
        const auto [seconds, bytes] = ClassSetPdf(question, 1);
        sheetRuns.push_back(seconds);
        sheetBytes = bytes;
    }
    std::sort(sheetRuns.begin(), sheetRuns.end());
    const double sheet = sheetRuns[1];

    qint64 setBytes = 0;
    double total = 0;
    for (auto _ : state) {
        const auto [seconds, bytes] = ClassSetPdf(question, 30);
        total += seconds;
        setBytes = bytes;
    }
    state.counters["sheet_ms"] = sheet * 1000.0;
    state.counters["pdf_bytes"] = double(setBytes);
    state.counters["size_vs_sheet"] = double(setBytes) / double(sheetBytes);
    state.counters["time_vs_sheet"] = total / double(state.iterations()) / sheet;
}

} // namespace

BENCHMARK(BM_LibjpegDecode)->Unit(benchmark::kMillisecond)->MinTime(2.0);
// Layouts: 0 Default (the picture runs off the page), 1 Centre, 2 Fit to page.
BENCHMARK(BM_WorksheetPdf)
    ->ArgsProduct({{0, 1, 2}, {600}})
    ->Args({2, 300})
    ->ArgNames({"layout", "dpi"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);

BENCHMARK(BM_ClassSetPdf)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
