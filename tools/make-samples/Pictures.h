#pragma once
// The pictures of the sample questions, drawn by the project itself: two
// raster pictures painted with Qt and two metafiles written record by record.
// Each comes with the points its labels name, in picture pixels.

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QString>
#include <vector>

// A label to place: its word, the point it names (picture pixels), the side
// of the picture its box stands on, and the height of the box's middle.
struct TSampleLabel {
    QString Text;
    QPoint Target;
    bool OnLeft;
    int BoxY;
};

struct TSamplePicture {
    QByteArray Bytes; // the stored form: BMP, JPEG, EMF or placeable WMF
    int Width = 0;    // size in pixels at 96 pixels per inch
    int Height = 0;
    std::vector<TSampleLabel> Labels;
};

TSamplePicture FlowerBitmap();     // parts of a flower, a 256-colour bitmap
TSamplePicture WaterCycleJpeg();   // the water cycle, a JPEG image
TSamplePicture BicycleEmf();       // a bicycle, an enhanced metafile
TSamplePicture HeartWmf();         // the human heart, a placeable metafile
