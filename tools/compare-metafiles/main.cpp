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

#include "InkSimilarity.h"
#include "platform/Errors.h"
#include "picture/Picture.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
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
    for (const QString& folder : args) {
        QDirIterator it(folder, {QStringLiteral("*.emf"), QStringLiteral("*.wmf"), QStringLiteral("*.EMF"),
                                 QStringLiteral("*.WMF")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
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
    for (int i = 0; i < copies.size(); i += 40) {
        QProcess soffice;
        QStringList sargs{QStringLiteral("-env:UserInstallation=file://") + work.filePath(QStringLiteral("profile")),
                          QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
                          QStringLiteral("--outdir"), out};
        sargs += copies.mid(i, 40);
        soffice.start(QStringLiteral("soffice"), sargs);
        if (!soffice.waitForStarted()) {
            std::fprintf(stderr, "soffice is not installed: scripts/install-deps.sh --compare-tool\n");
            return 1;
        }
        soffice.waitForFinished(600000);
    }

    QTextStream o(stdout);
    int refused = 0, blank = 0, loFailed = 0, scored = 0, good = 0;
    double total = 0;
    for (int i = 0; i < files.size(); ++i) {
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
            ++refused;
            verdict = QStringLiteral("refused (%1)").arg(error);
        } else if (lo.isNull()) {
            ++loFailed;
            verdict = QStringLiteral("LibreOffice drew nothing");
        } else {
            bool oursBlank = false, loBlank = false;
            const QImage a = InkMask(ours, oursBlank), b = InkMask(lo, loBlank);
            double s = 0;
            if (oursBlank && loBlank)
                s = 1;
            else if (!oursBlank && !loBlank)
                s = Overlap(a, b);
            if (oursBlank && !loBlank)
                ++blank;
            ++scored;
            total += s;
            good += s >= 0.8;
            verdict = QString::number(s, 'f', 3) + (oursBlank && !loBlank ? QStringLiteral(" (ours blank)") : QString());
        }
        o << verdict << "\t" << files[i] << "\n";
    }
    // The summary in the terms the issues use: drawn (ours took the file),
    // blank (ours drew nothing where LibreOffice drew), the mean similarity
    // and how many came out below 0.8.
    o << "\n" << files.size() << " files: drawn " << (files.size() - refused) << ", blank " << blank
      << ", mean similarity " << QString::number(scored ? total / scored : 0, 'f', 3) << ", below 0.8 "
      << (scored - good) << " (" << refused << " refused by us, " << loFailed
      << " not converted by LibreOffice)\n";
    return 0;
}
