// SVG drawings: made safe, then drawn by Qt's SVG renderer onto the metafile
// recorder.

#include "SvgImport.h"

#include "Picture.h"
#include "picture/metafile/EmfRecorder.h"
#include "platform/Errors.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QLibrary>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <zlib.h>

#include <optional>
#include <utility>

// GLib (under librsvg's header) names a member "signals", which Qt defines
// as a keyword.
#pragma push_macro("signals")
#undef signals
#include <cairo-svg.h>
#include <librsvg/rsvg.h>
#pragma pop_macro("signals")

namespace {

constexpr qsizetype kMaxUnpacked = qsizetype(64) << 20;

QString Invalid() { return QCoreApplication::translate("PictureFormats", "SVG drawing is not valid"); }

bool IsGzip(const QByteArray& b) { return b.size() >= 3 && uchar(b[0]) == 0x1F && uchar(b[1]) == 0x8B && b[2] == 8; }

// The bytes unpacked from gzip, at most limit of them; truncated tells
// whether there were more.
QByteArray Gunzip(const QByteArray& packed, qsizetype limit, bool* truncated) {
    z_stream z{};
    if (inflateInit2(&z, 16 + MAX_WBITS) != Z_OK)
        return {};
    QByteArray out;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.constData()));
    z.avail_in = uInt(packed.size());
    int status = Z_OK;
    char chunk[65536];
    *truncated = false;
    while (status == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(chunk);
        z.avail_out = sizeof chunk;
        status = inflate(&z, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END)
            break;
        out.append(chunk, qsizetype(sizeof chunk - z.avail_out));
        if (out.size() > limit) {
            *truncated = true;
            out.truncate(limit);
            break;
        }
    }
    inflateEnd(&z);
    return out;
}

// References that stay inside the drawing: to its own elements, or pictures
// carried in the reference itself.
bool InsideReference(const QString& value) {
    const QString v = value.trimmed();
    if (v.startsWith(QLatin1Char('#')))
        return true;
    static const QRegularExpression picture(QStringLiteral("^data:image/(png|jpeg|jpg|gif|webp|bmp)[;,]"),
                                            QRegularExpression::CaseInsensitiveOption);
    return picture.match(v).hasMatch();
}

// Style text without imports and with only references inside the drawing.
QString SafeStyle(const QString& css, int& leftOut) {
    QString out = css;
    static const QRegularExpression import(QStringLiteral("@import[^;]*;?"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression url(QStringLiteral("url\\(\\s*(['\"]?)([^'\")]*)\\1\\s*\\)"),
                                        QRegularExpression::CaseInsensitiveOption);
    for (auto m = import.match(out); m.hasMatch(); m = import.match(out)) {
        out.remove(m.capturedStart(), m.capturedLength());
        ++leftOut;
    }
    qsizetype from = 0;
    for (auto m = url.match(out, from); m.hasMatch(); m = url.match(out, from)) {
        if (InsideReference(m.captured(2))) {
            from = m.capturedEnd();
            continue;
        }
        out.replace(m.capturedStart(), m.capturedLength(), QStringLiteral("none"));
        from = m.capturedStart() + 4;
        ++leftOut;
    }
    return out;
}

bool IsHref(const QXmlStreamAttribute& a) { return a.name() == QLatin1String("href"); }

// What Qt's SVG renderer draws wrongly and librsvg well (measured against
// librsvg on real drawings): markers (the arrow heads of lines), which Qt
// leaves out; text, which Qt places off where a line has several runs or
// scripts; flowed text, whose regions Qt fills black.
bool NeedsLibrsvg(const QByteArray& safe) {
    static const QRegularExpression markerInStyle(QStringLiteral("marker(-start|-mid|-end)?\\s*:\\s*url\\("));
    QXmlStreamReader reader(safe);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (reader.name() == QLatin1String("text") || reader.name() == QLatin1String("flowRoot"))
            return true;
        for (const QXmlStreamAttribute& a : reader.attributes()) {
            if ((a.name() == QLatin1String("marker") || a.name().startsWith(QLatin1String("marker-"))) &&
                a.value() != QLatin1String("none"))
                return true;
            if (a.name() == QLatin1String("style") && markerInStyle.match(a.value()).hasMatch())
                return true;
        }
        if (reader.name() == QLatin1String("style") && markerInStyle.match(reader.readElementText()).hasMatch())
            return true;
    }
    return false;
}

cairo_status_t AppendTo(void* out, const unsigned char* data, unsigned int length) {
    static_cast<QByteArray*>(out)->append(reinterpret_cast<const char*>(data), qsizetype(length));
    return CAIRO_STATUS_SUCCESS;
}

// librsvg, with the cairo and GLib it brings, is loaded the first time a
// drawing needs it, not linked: it would cost every start of the programs
// over ten milliseconds.
struct TRsvgApi {
    decltype(&rsvg_handle_new_from_data) NewFromData = nullptr;
    decltype(&rsvg_handle_render_document) RenderDocument = nullptr;
    decltype(&g_object_unref) ObjectUnref = nullptr;
    decltype(&g_error_free) ErrorFree = nullptr;
    decltype(&cairo_svg_surface_create_for_stream) SvgSurfaceCreateForStream = nullptr;
    decltype(&cairo_svg_surface_restrict_to_version) SvgSurfaceRestrictToVersion = nullptr;
    decltype(&cairo_surface_set_fallback_resolution) SurfaceSetFallbackResolution = nullptr;
    decltype(&cairo_create) Create = nullptr;
    decltype(&cairo_destroy) Destroy = nullptr;
    decltype(&cairo_surface_finish) SurfaceFinish = nullptr;
    decltype(&cairo_surface_status) SurfaceStatus = nullptr;
    decltype(&cairo_surface_destroy) SurfaceDestroy = nullptr;
};

// The loaded functions, or null when librsvg cannot be loaded (drawings then
// go to Qt's renderer straight).
const TRsvgApi* RsvgApi() {
    static const std::optional<TRsvgApi> loaded = []() -> std::optional<TRsvgApi> {
        // The versions of the headers; the libraries stay loaded for the rest
        // of the program (QLibrary does not unload on destruction).
        QLibrary rsvg(QStringLiteral("rsvg-2"), 2), cairo(QStringLiteral("cairo"), 2),
            gobject(QStringLiteral("gobject-2.0"), 0), glib(QStringLiteral("glib-2.0"), 0);
        for (QLibrary* library : {&rsvg, &cairo, &gobject, &glib})
            if (!library->load())
                return std::nullopt;
        TRsvgApi a;
        bool found = true;
        const auto resolve = [&](QLibrary& library, auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(library.resolve(name));
            found = found && function;
        };
        resolve(rsvg, a.NewFromData, "rsvg_handle_new_from_data");
        resolve(rsvg, a.RenderDocument, "rsvg_handle_render_document");
        resolve(gobject, a.ObjectUnref, "g_object_unref");
        resolve(glib, a.ErrorFree, "g_error_free");
        resolve(cairo, a.SvgSurfaceCreateForStream, "cairo_svg_surface_create_for_stream");
        resolve(cairo, a.SvgSurfaceRestrictToVersion, "cairo_svg_surface_restrict_to_version");
        resolve(cairo, a.SurfaceSetFallbackResolution, "cairo_surface_set_fallback_resolution");
        resolve(cairo, a.Create, "cairo_create");
        resolve(cairo, a.Destroy, "cairo_destroy");
        resolve(cairo, a.SurfaceFinish, "cairo_surface_finish");
        resolve(cairo, a.SurfaceStatus, "cairo_surface_status");
        resolve(cairo, a.SurfaceDestroy, "cairo_surface_destroy");
        if (!found)
            return std::nullopt;
        return a;
    }();
    return loaded ? &*loaded : nullptr;
}

// The drawing as librsvg draws it at the size given, written back as plain
// SVG by cairo: markers placed, text as glyph outlines, everything else as
// the shapes, gradients and pictures Qt's renderer draws. Empty when librsvg
// cannot be loaded or cannot read it. librsvg is given no file name, so it
// loads nothing from outside.
QByteArray DrawnByLibrsvg(const QByteArray& safe, QSizeF size) {
    const TRsvgApi* api = RsvgApi();
    if (!api)
        return {};
    GError* error = nullptr;
    RsvgHandle* handle =
        api->NewFromData(reinterpret_cast<const guint8*>(safe.constData()), gsize(safe.size()), &error);
    if (error)
        api->ErrorFree(std::exchange(error, nullptr));
    if (!handle)
        return {};
    QByteArray out;
    cairo_surface_t* surface = api->SvgSurfaceCreateForStream(&AppendTo, &out, size.width(), size.height());
    api->SvgSurfaceRestrictToVersion(surface, CAIRO_SVG_VERSION_1_1);
    // What cairo cannot write as vectors (filters) becomes a picture at
    // print resolution.
    api->SurfaceSetFallbackResolution(surface, 300, 300);
    cairo_t* cr = api->Create(surface);
    const RsvgRectangle viewport{0, 0, size.width(), size.height()};
    const bool drawn = api->RenderDocument(handle, cr, &viewport, &error);
    if (error)
        api->ErrorFree(error);
    api->Destroy(cr);
    api->SurfaceFinish(surface);
    const bool written = api->SurfaceStatus(surface) == CAIRO_STATUS_SUCCESS;
    api->SurfaceDestroy(surface);
    api->ObjectUnref(handle);
    if (!drawn || !written)
        return {};
    return out;
}

} // namespace

bool LooksLikeSvg(const QByteArray& bytes) {
    QByteArray head = bytes.left(4096);
    if (IsGzip(bytes)) {
        bool truncated = false;
        head = Gunzip(bytes, 4096, &truncated);
    }
    // Past a byte-order mark, white space, the XML declaration, comments
    // and a document type, the first element is <svg>.
    QXmlStreamReader reader(head);
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: return reader.name() == QLatin1String("svg");
        case QXmlStreamReader::Invalid:
            return false;
        default: break;
        }
    }
    return false;
}

QByteArray SafeSvg(const QByteArray& bytes, int* leftOutCount) {
    QByteArray source = bytes;
    if (IsGzip(bytes)) {
        bool truncated = false;
        source = Gunzip(bytes, kMaxUnpacked, &truncated);
        if (truncated)
            throw EInvalidGraphic(QCoreApplication::translate("PictureFormats", "SVG drawing is too large"));
        if (source.isEmpty())
            throw EInvalidGraphic(Invalid());
    }
    int leftOut = 0;
    QByteArray safe;
    QBuffer buffer(&safe);
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter writer(&buffer);
    QXmlStreamReader reader(source);
    int inStyle = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartDocument: writer.writeStartDocument(); break;
        case QXmlStreamReader::EndDocument: writer.writeEndDocument(); break;
        case QXmlStreamReader::DTD:
            // Entities could expand a small file beyond any memory, or name
            // files to read: refused. A document type without them is dropped.
            if (!reader.entityDeclarations().isEmpty() || reader.text().contains(QLatin1String("ENTITY")))
                throw EInvalidGraphic(QCoreApplication::translate(
                    "PictureFormats", "SVG drawing declares entities, which are refused for safety"));
            break;
        case QXmlStreamReader::StartElement: {
            const QStringView name = reader.name();
            if (name == QLatin1String("script") || name == QLatin1String("foreignObject")) {
                reader.skipCurrentElement();
                ++leftOut;
                break;
            }
            if (name == QLatin1String("style"))
                ++inStyle;
            writer.writeStartElement(reader.qualifiedName().toString());
            for (const QXmlStreamNamespaceDeclaration& ns : reader.namespaceDeclarations()) {
                if (ns.prefix().isEmpty())
                    writer.writeAttribute(QStringLiteral("xmlns"), ns.namespaceUri().toString());
                else
                    writer.writeAttribute(QStringLiteral("xmlns:") + ns.prefix().toString(), ns.namespaceUri().toString());
            }
            for (const QXmlStreamAttribute& a : reader.attributes()) {
                if (a.name().startsWith(QLatin1String("on"), Qt::CaseInsensitive)) {
                    ++leftOut; // event handlers: scripts
                    continue;
                }
                if (IsHref(a) && !InsideReference(a.value().toString())) {
                    ++leftOut;
                    continue;
                }
                const QString value = a.value().toString();
                writer.writeAttribute(a.qualifiedName().toString(),
                                      value.contains(QLatin1String("url("), Qt::CaseInsensitive) ||
                                              value.contains(QLatin1String("@import"), Qt::CaseInsensitive)
                                          ? SafeStyle(value, leftOut)
                                          : value);
            }
            break;
        }
        case QXmlStreamReader::EndElement:
            if (reader.name() == QLatin1String("style") && inStyle > 0)
                --inStyle;
            writer.writeEndElement();
            break;
        case QXmlStreamReader::Characters: {
            const QString text = inStyle ? SafeStyle(reader.text().toString(), leftOut) : reader.text().toString();
            if (reader.isCDATA())
                writer.writeCDATA(text);
            else
                writer.writeCharacters(text);
            break;
        }
        case QXmlStreamReader::EntityReference: ++leftOut; break;
        default: break; // comments and processing instructions (style sheets of other files) are dropped
        }
    }
    if (reader.hasError())
        throw EInvalidGraphic(Invalid());
    if (leftOutCount)
        *leftOutCount = leftOut;
    return safe;
}

std::shared_ptr<TMetafile> SvgToMetafile(const QByteArray& bytes, QString* note) {
    int leftOut = 0;
    const QByteArray safe = SafeSvg(bytes, &leftOut);
    QSvgRenderer renderer(safe);
    if (!renderer.isValid())
        throw EInvalidGraphic(Invalid());
    QSizeF size = renderer.defaultSize();
    if (size.isEmpty())
        size = renderer.viewBoxF().size();
    if (size.isEmpty() || !std::isfinite(size.width()) || !std::isfinite(size.height()))
        throw EInvalidGraphic(Invalid());
    if (size.width() * size.height() > double(1LL << 28))
        throw EInvalidGraphic(QCoreApplication::translate("Picture", "Picture is too large (%1 x %2 pixels)")
                                  .arg(qint64(size.width()))
                                  .arg(qint64(size.height())));
    // Drawings with markers or text go through librsvg first (its plain SVG
    // is then drawn by Qt as any other).
    if (NeedsLibrsvg(safe)) {
        const QByteArray plain = DrawnByLibrsvg(safe, size);
        if (plain.isEmpty() || !renderer.load(SafeSvg(plain)))
            renderer.load(safe);
    }
    TEmfRecorder recorder(size);
    {
        QPainter painter(&recorder);
        renderer.render(&painter, QRectF(QPointF(0, 0), size));
    }
    auto metafile = TMetafile::FromBytes(recorder.Finish());
    if (note) {
        QStringList parts;
        if (leftOut > 0)
            parts << QCoreApplication::translate("PictureFormats", "%n script(s) or reference(s) to other files left out",
                                                 nullptr, leftOut);
        if (recorder.RasterisedParts() > 0)
            parts << QCoreApplication::translate("PictureFormats", "%n part(s) drawn as bitmaps", nullptr,
                                                 recorder.RasterisedParts());
        *note = parts.join(QStringLiteral("; "));
    }
    return metafile;
}
