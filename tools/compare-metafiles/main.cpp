// compare-metafiles: draws every enhanced and placeable Windows metafile of
// the given folders through our players and through LibreOffice (soffice
// --headless --convert-to pdf, from Debian's libreoffice-draw-nogui:
// scripts/install-deps.sh --compare-tool; the PDF rasterised by poppler's
// pdftoppm), and prints a similarity per file and a summary.
//
// LibreOffice puts the picture on a page at its own size, often a few
// hundred pixels of a page at 96 dpi; so the page is rasterised once to find
// the picture and again with only the picture, at up to 1200 pixels across,
// so that thin lines and small text count as much as in our drawing.
//
// The similarity is the overlap of the two drawings' ink (pixels darker or
// more coloured than near-white), each cropped to its own ink and brought to
// 256 x 256 (a cell is ink when any of its pixels is), so that margins and
// picture sizes the two programs choose differently do not count: 1 is the
// same drawing, 0 nothing in common.
//
//   compare-metafiles [--keep DIR] FOLDER...
//
// --keep DIR keeps LibreOffice's PDFs and both drawings there (NNNN-lo.png,
// NNNN-ours.png, numbered in the order of the list); PDFs already there from
// an earlier run over the same folders are used again.
//
// The summary is given per writer as well, a writer being the folder right
// under a FOLDER that holds the file (make-real-set.sh writes one a writer),
// or the FOLDER itself for files directly in it: a Markdown table of files,
// drawn, blank, mean similarity and files below 0.8.

#include "InkSimilarity.h"
#include "platform/Errors.h"
#include "picture/Picture.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

namespace {

using namespace ink;

// Our drawing: at the metafile's own shape, 1200 pixels across its longer
// side, to find the ink; then drawn again with only the ink in view, at
// about 1200 pixels across, as LibreOffice's is (a word on a page otherwise
// comes out a few pixels high).
QImage Ours(const QByteArray& bytes, QString& error) {
    try {
        const auto metafile = TMetafile::FromBytes(bytes);
        QSize size(metafile->Width(), metafile->Height());
        if (!size.isEmpty())
            size = size.scaled(1200, 1200, Qt::KeepAspectRatio);
        size = size.expandedTo(QSize(1, 1));
        auto draw = [&](const QSize& canvas, double k, QPointF origin) {
            QImage image(canvas, QImage::Format_ARGB32);
            image.fill(Qt::white);
            QPainter p(&image);
            metafile->Draw(p, QRectF(-origin * k, QSizeF(size) * k));
            return image;
        };
        const QImage whole = draw(size, 1, {});
        const QRect box = InkBox(whole);
        if (box.isEmpty())
            return whole;
        const double k = std::clamp(1200.0 / std::max(box.width(), box.height()), 1.0, 40.0);
        const QRectF view = QRectF(box).adjusted(-2, -2, 2, 2);
        return draw(QSize(int(view.width() * k), int(view.height() * k)), k, view.topLeft());
    } catch (const Exception& e) {
        error = e.Message;
        return {};
    }
}

// pdftoppm's rendering of a PDF page, optionally cropped (pixels at dpi).
QImage Poppler(const QString& pdf, double dpi, const QRect& crop = {}) {
    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("page"));
    QStringList args{QStringLiteral("-png"), QStringLiteral("-singlefile"), QStringLiteral("-f"), QStringLiteral("1"),
                     QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-r"), QString::number(dpi, 'f', 2)};
    if (!crop.isEmpty())
        args << QStringLiteral("-x") << QString::number(crop.x()) << QStringLiteral("-y") << QString::number(crop.y())
             << QStringLiteral("-W") << QString::number(crop.width()) << QStringLiteral("-H")
             << QString::number(crop.height());
    args << pdf << base;
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), args);
    if (!p.waitForFinished(120000))
        return {};
    return QImage(base + QStringLiteral(".png"));
}

// LibreOffice's drawing of the picture: the page at 96 dpi to find it, then
// the picture alone at a resolution that makes it about 1200 pixels across.
QImage LibreOffice(const QString& pdf) {
    const QImage page = Poppler(pdf, 96);
    if (page.isNull())
        return {};
    const QRect box = InkBox(page);
    if (box.isEmpty())
        return page;
    const double k = std::clamp(1200.0 / std::max(box.width(), box.height()), 1.0, 40.0);
    const QRect crop(int((box.x() - 2) * k), int((box.y() - 2) * k), int((box.width() + 4) * k),
                     int((box.height() + 4) * k));
    const QImage picture = Poppler(pdf, 96 * k, crop);
    return picture.isNull() ? page : picture;
}

// The tally of one writer's files (or of all).
struct TTally {
    int Files = 0, Refused = 0, Blank = 0, LoFailed = 0, Scored = 0, Good = 0;
    double Total = 0;
    double Mean() const { return Scored ? Total / Scored : 0; }
};

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QString keep;
    if (args.size() >= 2 && args[0] == QLatin1String("--keep")) {
        keep = args[1];
        args = args.mid(2);
    }
    if (args.isEmpty() || args[0].startsWith(QLatin1String("-"))) {
        std::fprintf(stderr, "usage: compare-metafiles [--keep DIR] FOLDER...\n");
        return 2;
    }
    QStringList files;
    QHash<QString, QString> writerOf;
    for (const QString& folder : args) {
        QDirIterator it(folder, {QStringLiteral("*.emf"), QStringLiteral("*.wmf"), QStringLiteral("*.EMF"),
                                 QStringLiteral("*.WMF")},
                        QDir::Files, QDirIterator::Subdirectories);
        const QDir top(folder);
        while (it.hasNext()) {
            const QString file = it.next();
            const QStringList parts = top.relativeFilePath(file).split(QLatin1Char('/'));
            writerOf.insert(file, parts.size() > 1 ? parts.first() : QFileInfo(QDir::cleanPath(folder)).fileName());
            files << file;
        }
    }
    files.sort();
    if (files.isEmpty()) {
        std::fprintf(stderr, "no metafiles found\n");
        return 1;
    }

    // LibreOffice converts copies named by number, in batches, with a
    // profile of its own so that a running LibreOffice is left alone.
    QTemporaryDir work;
    const QString out = keep.isEmpty() ? work.filePath(QStringLiteral("lo")) : keep;
    QDir().mkpath(out);
    QStringList copies;
    for (int i = 0; i < files.size(); ++i) {
        const QString copy = work.filePath(QStringLiteral("%1.%2").arg(i, 4, 10, QLatin1Char('0')).arg(QFileInfo(files[i]).suffix().toLower()));
        QFile::copy(files[i], copy);
        copies << copy;
    }
    // A kept folder that already holds LibreOffice's PDF of a file (an
    // earlier run over the same folders) is not converted again: scoring
    // changed players then takes minutes instead of a LibreOffice run.
    if (!keep.isEmpty())
        copies.removeIf([&](const QString& copy) {
            return QFileInfo::exists(QDir(out).filePath(QFileInfo(copy).completeBaseName() + QStringLiteral(".pdf")));
        });
    const auto convert = [&](const QStringList& batch) {
        QProcess soffice;
        QStringList sargs{QStringLiteral("-env:UserInstallation=file://") + work.filePath(QStringLiteral("profile")),
                          QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
                          QStringLiteral("--outdir"), out};
        soffice.start(QStringLiteral("soffice"), sargs + batch);
        if (!soffice.waitForStarted())
            return false;
        soffice.waitForFinished(600000);
        return true;
    };
    const auto converted = [&](const QString& copy) {
        return QFileInfo::exists(QDir(out).filePath(QFileInfo(copy).completeBaseName() + QStringLiteral(".pdf")));
    };
    for (int i = 0; i < copies.size(); i += 40) {
        if (!convert(copies.mid(i, 40))) {
            std::fprintf(stderr, "soffice is not installed: scripts/install-deps.sh --compare-tool\n");
            return 1;
        }
        // A file that LibreOffice fails on (it crashes on some EMF+ arrow
        // caps) ends its run and leaves the rest of the batch unconverted:
        // those are tried again one by one.
        for (const QString& copy : copies.mid(i, 40))
            if (!converted(copy))
                convert({copy});
    }

    QTextStream o(stdout);
    TTally all;
    std::map<QString, TTally> writers;
    for (int i = 0; i < files.size(); ++i) {
        TTally& writer = writers[writerOf.value(files[i])];
        ++writer.Files;
        ++all.Files;
        QFile f(files[i]);
        const QByteArray bytes = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        const QImage lo = LibreOffice(QDir(out).filePath(QStringLiteral("%1.pdf").arg(i, 4, 10, QLatin1Char('0'))));
        if (!keep.isEmpty() && !lo.isNull())
            lo.save(QDir(out).filePath(QStringLiteral("%1-lo.png").arg(i, 4, 10, QLatin1Char('0'))));
        QString error;
        const QImage ours = Ours(bytes, error);
        if (!keep.isEmpty() && !ours.isNull())
            ours.save(QDir(out).filePath(QStringLiteral("%1-ours.png").arg(i, 4, 10, QLatin1Char('0'))));
        QString verdict;
        if (ours.isNull()) {
            ++writer.Refused, ++all.Refused;
            verdict = QStringLiteral("refused (%1)").arg(error);
        } else if (lo.isNull()) {
            ++writer.LoFailed, ++all.LoFailed;
            verdict = QStringLiteral("LibreOffice drew nothing");
        } else {
            bool oursBlank = false, loBlank = false;
            const QImage a = InkMask(ours, oursBlank), b = InkMask(lo, loBlank);
            double s = 0;
            if (oursBlank && loBlank)
                s = 1;
            else if (!oursBlank && !loBlank)
                s = Overlap(a, b);
            for (TTally* t : {&writer, &all}) {
                t->Blank += oursBlank && !loBlank;
                ++t->Scored;
                t->Total += s;
                t->Good += s >= 0.8;
            }
            verdict = QString::number(s, 'f', 3) + (oursBlank && !loBlank ? QStringLiteral(" (ours blank)") : QString());
        }
        o << verdict << "\t" << files[i] << "\n";
    }
    // The summary in the terms the issues use, per writer and for all:
    // drawn (ours took the file), blank (ours drew nothing where LibreOffice
    // drew), the mean similarity and how many came out below 0.8.
    const auto row = [&](const QString& name, const TTally& t) {
        o << "| " << name << " | " << t.Files << " | " << (t.Files - t.Refused) << " | " << t.Blank << " | "
          << QString::number(t.Mean(), 'f', 3) << " | " << (t.Scored - t.Good) << " |\n";
    };
    o << "\n| writer | files | drawn | blank | mean | below 0.8 |\n|---|---|---|---|---|---|\n";
    for (const auto& [name, t] : writers)
        row(name, t);
    if (writers.size() > 1)
        row(QStringLiteral("all"), all);
    o << "\n" << all.Files << " files: drawn " << (all.Files - all.Refused) << ", blank " << all.Blank
      << ", mean similarity " << QString::number(all.Mean(), 'f', 3) << ", below 0.8 " << (all.Scored - all.Good)
      << " (" << all.Refused << " refused by us, " << all.LoFailed << " not converted by LibreOffice)\n";
    return 0;
}
