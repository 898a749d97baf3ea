#pragma once
// SVG drawings (and gzip-compressed SVGZ files) kept as vectors: drawn by
// Qt's SVG renderer into an enhanced metafile (EMF+ with EMF beside it, text
// kept as text), the kind of picture question files hold, so that the
// drawing is sharp at every size, on screen and on paper.
//
// A drawing never fetches or runs anything: before it is drawn, scripts,
// event handlers, foreign objects, references to other files or addresses
// (images, stylesheets, fonts) and style sheet imports are taken out of it,
// and a drawing that declares entities is refused.

#include <QByteArray>
#include <QString>
#include <memory>

class TMetafile;

// True when the bytes look like an SVG drawing: an XML document whose root
// is <svg>, or such a document compressed with gzip.
bool LooksLikeSvg(const QByteArray& bytes);

// The drawing's XML with everything that could fetch or run something taken
// out; leftOut counts what was. Raises EInvalidGraphic for data that is no
// well-formed XML, declares entities, or unpacks to more than 64 MB.
QByteArray SafeSvg(const QByteArray& bytes, int* leftOut = nullptr);

// The drawing as an enhanced metafile of its own size (pixels at 96 per
// inch). note, when given, receives what the status bar should say of what
// was left out or drawn as a bitmap (empty when nothing was). Raises
// EInvalidGraphic ("SVG drawing is not valid") for what Qt cannot read.
std::shared_ptr<TMetafile> SvgToMetafile(const QByteArray& bytes, QString* note = nullptr);
