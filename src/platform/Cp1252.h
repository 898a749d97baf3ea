#pragma once
// Lossless conversion between the 8-bit texts of the question files
// (Windows-1252) and QString. The five bytes Windows-1252 leaves undefined map
// to U+0081, U+008D, U+008F, U+0090, U+009D and back, so every byte sequence
// survives a round trip.

#include <QByteArray>
#include <QString>

namespace scn {

QString FromCp1252(const QByteArray& bytes);
QString FromCp1252(const char* data, qsizetype size);
// Characters the code page cannot hold become '?' unless ok is given, in
// which case *ok tells whether every character could be held.
QByteArray ToCp1252(const QString& text, bool* ok = nullptr);
// True when every character of text has a Windows-1252 byte.
bool CanEncodeCp1252(const QString& text);

} // namespace scn
