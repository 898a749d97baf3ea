// compare-svg: draws every SVG drawing of the given folders (or files) three
// ways at two sizes (its own size and three times it, at most 2400 pixels
// across): from the enhanced metafile the editor stores it as, by Qt's SVG
// renderer straight to pixels, and by librsvg's rsvg-convert (Debian's
// librsvg2-bin), and prints the similarity of each of the first two to
// librsvg's drawing (the measure of compare-metafiles: 1 the same drawing).
//
//   compare-svg [--emf DIR] [--keep DIR] FOLDER|FILE...
//
// --emf DIR writes the stored metafiles there (NNNN.emf), for
// compare-metafiles to draw through LibreOffice; --keep DIR keeps the
// drawings (NNNN-S-ours.png, NNNN-S-qt.png, NNNN-S-rsvg.png, S the size).

#include "InkSimilarity.h"
#include "picture/Picture.h"
#include "picture/SvgImport.h"
#include "platform/Errors.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

namespace {

// Paints the image over opaque white, so transparent parts of rsvg's PNG read as white, like the
// other two drawings, which start from a white fill.
QImage OnWhite(const QImage& image) {
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter p(&flat);
    p.drawImage(0, 0, image);
    return flat;
}

// Removes any earlier rsvg.png first, so a run that writes nothing cannot return the previous
// file's drawing. It returns a null image on a two-minute timeout, a failure to start, a nonzero
// exit or an unreadable PNG.
QImage Rsvg(const QString& file, const QSize& size, const QString& work) {
    const QString out = QDir(work).filePath(QStringLiteral("rsvg.png"));
    QFile::remove(out);
    QProcess p;
    p.start(QStringLiteral("rsvg-convert"), {QStringLiteral("-w"), QString::number(size.width()), QStringLiteral("-h"),
                                             QString::number(size.height()), QStringLiteral("-o"), out, file});
    if (!p.waitForFinished(120000) || p.exitCode() != 0)
        return {};
    const QImage image(out);
    return image.isNull() ? image : OnWhite(image);
}

// Stretches the sanitised SVG over the whole image, with antialiasing on.
QImage QtDrawing(const QByteArray& safe, const QSize& size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QSvgRenderer renderer(safe);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    renderer.render(&p, QRectF(QPointF(), QSizeF(size)));
    return image;
}

// Draws the stored metafile into the full image rectangle on white.
QImage Ours(const TMetafile& metafile, const QSize& size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    metafile.Draw(p, QRectF(QPointF(), QSizeF(size)));
    return image;
}

} // namespace

int main(int argc, char** argv) {
    // Falls back to the offscreen platform so the tool runs without a display, unless the caller
    // has already chosen one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QString emfDir, keep;
    // Options are read only before the first file, and a repeated option keeps its last value. A
    // trailing "--emf" with no value stays in args and hits the usage check.
    while (args.size() >= 2 && (args[0] == QLatin1String("--emf") || args[0] == QLatin1String("--keep"))) {
        (args[0] == QLatin1String("--emf") ? emfDir : keep) = args[1];
        args = args.mid(2);
    }
    if (args.isEmpty() || args[0].startsWith(QLatin1String("-"))) {
        std::fprintf(stderr, "usage: compare-svg [--emf DIR] [--keep DIR] FOLDER|FILE...\n");
        return 2;
    }
    QStringList files;
    for (const QString& a : args) {
        // A path that is a file is taken whatever its extension. Anything else is walked
        // recursively for .svg and .svgz, so a missing path adds nothing.
        if (QFileInfo(a).isFile()) {
            files << a;
            continue;
        }
        QDirIterator it(a, {QStringLiteral("*.svg"), QStringLiteral("*.svgz")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
    }
    // Sorting makes the numbering stable across runs. The number is the index in this list, so
    // refused files still use up a number.
    files.sort();
    for (const QString& d : {emfDir, keep})
        if (!d.isEmpty())
            QDir().mkpath(d);
    QTemporaryDir work;
    QTextStream o(stdout);
    o << "ours\tQt\tours(3x)\tQt(3x)\tkB\tfile\n";
    int scored = 0, refused = 0, below = 0;
    double total[2] = {0, 0}, totalQt[2] = {0, 0}, worst = 1;
    for (int i = 0; i < files.size(); ++i) {
        QFile f(files[i]);
        // An unreadable file yields empty bytes, which go to the importers like any other input.
        const QByteArray bytes = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        std::shared_ptr<TMetafile> metafile;
        QByteArray safe;
        // Both conversions sit in one try block, so an Exception from either marks the file
        // refused and skips its drawings.
        try {
            metafile = SvgToMetafile(bytes);
            safe = SafeSvg(bytes);
        } catch (const Exception& e) {
            ++refused;
            o << "refused (" << e.Message << ")\t" << files[i] << "\n";
            continue;
        }
        // Zero-padded to four digits, e.g. 7 becomes "0007".
        const QString number = QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0'));
        if (!emfDir.isEmpty()) {
            QFile out(QDir(emfDir).filePath(number + QStringLiteral(".emf")));
            if (out.open(QIODevice::WriteOnly))
                out.write(metafile->Bytes());
        }
        // The guard of 1 keeps a zero-sized metafile from producing an empty image.
        const QSize nominal(std::max(1, metafile->Width()), std::max(1, metafile->Height()));
        double s[2] = {0, 0}, q[2] = {0, 0};
        bool ok = true;
        for (int k = 0; k < 2 && ok; ++k) {
            // Both sizes are capped: for a nominal 1000x500, three times gives 3000x1500, which is
            // scaled to 2400x1200. A nominal size over 2400 is shrunk too.
            QSize size = k == 0 ? nominal : nominal * 3;
            if (std::max(size.width(), size.height()) > 2400)
                size = size.scaled(2400, 2400, Qt::KeepAspectRatio);
            // The reference is drawn first, so an rsvg failure at either size skips the whole
            // file, even if the first size was already scored.
            const QImage reference = Rsvg(files[i], size, work.path());
            if (reference.isNull()) {
                ok = false;
                break;
            }
            const QImage ours = Ours(*metafile, size);
            const QImage qt = QtDrawing(safe, size);
            s[k] = ink::Similarity(ours, reference);
            q[k] = ink::Similarity(qt, reference);
            if (!keep.isEmpty()) {
                // S in the file name is 1 for the nominal size and 2 for the tripled one.
                const QString base = QDir(keep).filePath(number + QStringLiteral("-%1-").arg(k + 1));
                ours.save(base + QStringLiteral("ours.png"));
                qt.save(base + QStringLiteral("qt.png"));
                reference.save(base + QStringLiteral("rsvg.png"));
            }
        }
        if (!ok) {
            o << "rsvg-convert failed\t" << files[i] << "\n";
            continue;
        }
        ++scored;
        // Each scored file adds two samples, so worst and below count sizes, not files: below can
        // reach twice scored.
        for (int k = 0; k < 2; ++k) {
            total[k] += s[k];
            totalQt[k] += q[k];
            worst = std::min(worst, s[k]);
            below += s[k] < 0.9;
        }
        // kB rounds to the nearest kilobyte: 1536 bytes gives (1536 + 512) / 1024 = 2.
        o << QString::number(s[0], 'f', 3) << "\t" << QString::number(q[0], 'f', 3) << "\t"
          << QString::number(s[1], 'f', 3) << "\t" << QString::number(q[1], 'f', 3) << "\t"
          << (metafile->Bytes().size() + 512) / 1024 << "\t" << number << " " << files[i] << "\n";
    }
    // Prints 0 when nothing was scored instead of dividing by zero; worst then stays 1.
    const auto mean = [&](double v) { return QString::number(scored ? v / scored : 0, 'f', 3); };
    // The drawing count includes files that rsvg-convert failed on, so scored plus refused can be
    // less than it.
    o << "\n"
      << files.size() << " drawings, " << scored << " scored, " << refused << " refused; against rsvg-convert: "
      << "stored metafile mean " << mean(total[0]) << " (1x) " << mean(total[1]) << " (3x), lowest "
      << QString::number(worst, 'f', 3) << ", " << below << " below 0.9; Qt to pixels mean " << mean(totalQt[0])
      << " (1x) " << mean(totalQt[1]) << " (3x)\n";
    return 0;
}
