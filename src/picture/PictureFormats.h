#pragma once
// Pictures offered as data (the clipboard, a drag): which of the offered
// formats hold a picture this program keeps as its bytes, and the picture
// itself.

#include "Picture.h"

#include <QString>
#include <memory>

class QMimeData;

// A format that may hold a metafile: the Windows clipboard's own names as Qt
// reports them, and the MIME types other programs offer.
bool IsMetafileFormat(const QString& format);
// A format of bitmaps kept as their bytes: the device-independent bitmap (the
// Windows clipboard's DIB, with or without a file header) and BMP files.
bool IsDibFormat(const QString& format);
// A JPEG image, kept as JPEG.
bool IsJpegFormat(const QString& format);

// Whether the data offers a picture: an image, or one of the formats above.
bool OffersPicture(const QMimeData& data);

// The picture from the first of those formats that can be read, metafiles
// first, then bitmaps and JPEG images (a photo on its side comes in upright);
// null when none can. An image the data offers only as an image is not
// looked at.
std::shared_ptr<const TGraphic> PictureFromData(const QMimeData& data);
