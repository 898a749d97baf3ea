#pragma once
// The printed worksheet: the question's picture with its boxes and leader
// lines laid out on the usable part of a page, either as an answer sheet
// (words in the boxes) or as a student sheet (empty boxes and the list of
// words at the top). Drawn on any painter whose logical units are printer
// pixels: the printer's or PDF's page, or the preview under a scaling map.
//
// Also the DIB routines the printing of bitmaps goes through: a bitmap is
// turned into a device-independent bitmap (info header with colour table, and
// the bits) and put on the page stretched into its rectangle.

#include "platform/Geometry.h"

#include <QString>
#include <cstdint>

class QIODevice;
class QImage;
class QPainter;
class TPicture;
class TPicQuestionEX;

enum TWorksheetLayout : int {
    wlDefault = 0,   // top-left corner of the layout rectangle, natural print size
    wlCentre = 1,    // centred in the layout rectangle, natural print size
    wlFitToPage = 2, // largest size of the same aspect ratio that fits, centred
};

// Pixels per inch of the printer the sheet is meant for (read from the printer
// also when drawing the preview).
struct TPrinterResolution {
    int X = 600;
    int Y = 600;
};

// The values DrawWorksheet derives before it draws, exposed so that the
// preview, the command-line tool and the tests see the same numbers.
struct TWorksheetMetrics {
    float Sx = 1.0f;  // printer pixels per canvas pixel, across
    float Sy = 1.0f;  // and down (equal to Sx after Fit to page)
    int PenUnit = 1;  // u: outlines u wide, leader lines 2u
    float K = 1.0f;   // font factor, above 1 only when Fit to page enlarges
    TRect Area;       // the question area A, placed on the page
    TRect PictureRect; // P: where the picture is stretched
};

// Largest rectangle with source's aspect ratio that fits bounds, centred in it.
void FitRect(const TRect& source, const TRect& bounds, TRect& result);
TRect FitRect(const TRect& source, const TRect& bounds);

// The derived values for a question on a page (screen resolution from the
// question's canvas, 96 without one).
TWorksheetMetrics WorksheetMetrics(const TPicQuestionEX& question, const TPrinterResolution& printer,
                                   const TRect& layoutRect, TWorksheetLayout layout);

// The word list of the student sheet: the heading line, then every label's
// word followed by "; ", in label order.
QString WorksheetWordList(const TPicQuestionEX& question);

// Draws the sheet. layoutRect is the usable area of the page in printer
// pixels; printing selects the route of bitmaps and JPEG images to the device
// (PrintPictureAsDib) rather than a plain stretch. Begins and ends no page.
void DrawWorksheet(const TPicQuestionEX& question, QPainter& canvas, const TPrinterResolution& printer,
                   const TRect& layoutRect, bool printing, TWorksheetLayout layout, bool printText,
                   bool printLines);

// Puts a bitmap or JPEG picture on the painter's device as a DIB stretched
// into rect and clipped to it. Only the part of the picture that lands on the
// device is decoded, at no more detail than the device (and 300 pixels per
// inch of paper) can show. A picture that cannot be turned into a DIB is left
// out without an error.
void PrintPictureAsDib(QPainter& canvas, const TPicture& picture, const TRect& rect);

// Memory blocks of the DIB routines: zero-filled, or null when the size is
// not positive or cannot be allocated. DibFree ignores null.
void* DibAlloc(int64_t size);
void DibFree(void* block);

// The image as a DIB in two blocks (info header with colour table, and bits)
// that the caller frees with DibFree. False (and all outputs null or 0) when
// it cannot be done.
bool GetBitmapDib(const QImage& bitmap, void*& info, void*& bits, int& width, int& height);

// The same from a stream holding a BMP file at its current position. Only the
// 40-byte info header and the 12-byte core header are accepted; sizes whose
// arithmetic overflows or that need more bytes than the stream holds are
// refused.
bool ReadDibFromStream(QIODevice* stream, void*& info, void*& bits, int& width, int& height);
