#pragma once
// Photos that cameras and phones store on their side with an EXIF orientation
// tag saying how to turn them. Questions hold pictures as their pixels lie
// (labels point at pixels), so a photo is turned upright once, losslessly,
// when it comes into a question.

#include <QByteArray>
#include <QByteArrayView>

// The EXIF orientation of a JPEG image, 1 to 8; 1 when it has none (or one
// out of range).
int JpegOrientation(const QByteArray& jpeg);

// The orientation tag of an EXIF block that starts with its TIFF header (as
// in a JPEG image after "Exif\0\0", or in a HEIF file after its offset),
// 1 to 8; 1 when it has none.
int ExifOrientation(QByteArrayView tiff);

// The JPEG image turned upright by the lossless transforms of TurboJPEG, its
// orientation tag set to 1 and its other markers kept. An image whose size is
// not a whole number of blocks loses the partial blocks on the edges that the
// turn would move (at most 15 pixels on a side), as lossless rotation in other
// programs does. The bytes come back unchanged when the image is upright
// already or cannot be transformed (damaged data is reported when it is drawn).
QByteArray UprightJpeg(const QByteArray& jpeg);
