// render-icons: draws the PNG sizes of the hicolor icons from their SVGs.
//
//   render-icons ICON_FOLDER
//
// Reads ICON_FOLDER/*.svg and writes ICON_FOLDER/hicolor/NxN/<context>/<name>.png
// for the usual sizes; icons named application-* are file types (mimetypes),
// the others programs (apps).

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

int main(int argc, char* argv[]) {
    // The offscreen platform lets the tool run without a display; a value the user has already set
    // is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 1) {
        QTextStream(stderr) << "Usage: render-icons ICON_FOLDER\n";
        return 2;
    }
    const QDir folder(args[0]);
    // The files are listed in name order, so the icons are rendered in a fixed sequence.
    const QStringList svgs = folder.entryList({"*.svg"}, QDir::Files, QDir::Name);
    if (svgs.isEmpty()) {
        QTextStream(stderr) << "render-icons: no SVG icons in " << args[0] << "\n";
        return 1;
    }
    for (const QString& svg : svgs) {
        QSvgRenderer renderer(folder.filePath(svg));
        // An unreadable SVG ends the run with status 1, and PNGs already written stay on disk.
        if (!renderer.isValid()) {
            QTextStream(stderr) << "render-icons: cannot read " << svg << "\n";
            return 1;
        }
        const QString name = QFileInfo(svg).completeBaseName();
        // For example, application-x-foo at size 48 goes to hicolor/48x48/mimetypes.
        const QString context = name.startsWith("application-") ? "mimetypes" : "apps";
        for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
            // The premultiplied ARGB image is cleared to transparent, so whatever the SVG leaves
            // unpainted stays transparent in the PNG.
            QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            // The whole drawing is scaled into the size-by-size square, whatever the SVG's own
            // dimensions.
            renderer.render(&painter, QRectF(0, 0, size, size));
            painter.end();
            const QString dir = QStringLiteral("hicolor/%1x%1/%2").arg(size).arg(context);
            // The result of mkpath is not checked; if the folder is missing, the save below fails
            // and reports it.
            folder.mkpath(dir);
            const QString out = folder.filePath(dir + "/" + name + ".png");
            if (!image.save(out, "png")) {
                QTextStream(stderr) << "render-icons: cannot write " << out << "\n";
                return 1;
            }
        }
    }
    return 0;
}
