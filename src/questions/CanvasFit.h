#pragma once
// Where a question's canvas goes in the client area of the window that shows
// it: the editor's editing view shows it at one canvas pixel per screen
// pixel, the editor's preview and the viewer as large as the client area
// allows, keeping its shape. Either way the rectangle is centred.

#include "platform/Geometry.h"

enum class TCanvasFit {
    ActualSize,  // one canvas pixel per screen pixel
    FitToClient, // the largest rectangle of the canvas's shape that fits
};

// The panel rectangle, in client coordinates, before any clamping: a canvas
// larger than the client area gets negative offsets. The canvas's shape is
// its width divided by its height held as a 4-byte float (1 for a canvas
// without area); sizes computed from it are rounded to the nearest integer,
// halves to the even one; the centring offsets are truncated toward zero.
// Edges beyond the 32-bit range are clamped to it.
TRect FitCanvas(TCanvasFit fit, int canvasWidth, int canvasHeight, int clientWidth, int clientHeight);
