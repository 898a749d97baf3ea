#pragma once
// Photos in HEIF files (HEIC, the format many phones save photos in), read
// with libheif and kept as JPEG images.

#include <QByteArray>

// True when the bytes begin as a HEIF file does (an ISO box "ftyp" naming a
// HEIF brand).
bool LooksLikeHeif(const QByteArray& bytes);

// The primary picture of a HEIF file, turned upright by its rotation and
// mirroring (or, in a file that has none, by its EXIF orientation, as some
// phones and cameras write it), transparency flattened on white, as a JPEG
// image (quality 90).
// Raises EInvalidGraphic for damaged data, a picture too large, or one whose
// coding this libheif cannot decode.
QByteArray HeifToJpeg(const QByteArray& bytes);
