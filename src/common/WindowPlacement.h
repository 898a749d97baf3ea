#pragma once
// Where the main windows go: the bounds kept in the settings ("position", 16
// bytes: Left, Top, Right, Bottom as little-endian signed 32-bit integers) and
// the default placement when none is kept. Bounds are the whole window in
// screen pixels, its frame (title bar and borders) included, as the window
// manager draws it.

#include "platform/Geometry.h"

#include <QByteArray>
#include <QString>

class QWidget;

namespace scn {

// The default bounds for a screen of screenWidth x screenHeight whose work
// area (the screen less panels and task bars) is workArea: on a screen wider
// than 1.4 : 1 a window four thirds as wide as the work area is high, shifted
// right by half the rest of the screen's width; otherwise the whole work area.
TRect DefaultWindowBounds(int screenWidth, int screenHeight, const TRect& workArea);

// The bounds moved (and, when larger than the work area, shrunk) so that the
// whole window lies in the work area: the title bar is never above it nor
// beyond its sides. A window whose smallest size (minimumWidth x
// minimumHeight, frame included) is larger than the work area keeps that
// size and starts at the work area's top left corner.
TRect FitInWorkArea(const TRect& bounds, int minimumWidth, int minimumHeight,
                    const TRect& workArea);

// Gives the window the default bounds on its screen; maximises it when no
// screen can be had.
void PlaceWindowDefault(QWidget* window);

// True when enough of the rectangle lies on one of the screens for the user
// to reach the window (a position from another set of monitors may not).
bool IsOnSomeScreen(const TRect& bounds);

// The window's bounds, frame included.
TRect WindowBounds(const QWidget* window);
// Gives the window these bounds, frame included, fitted into the work area of
// the screen that holds most of them and never below the window's smallest
// size. The frame's size is known only once the window manager has framed the
// shown window: until then the window is placed as if it had none, and then
// placed again with the frame it got.
void SetWindowBounds(QWidget* window, const TRect& bounds);

QByteArray EncodeBounds(const TRect& bounds);
TRect DecodeBounds(const QByteArray& bytes); // 16 bytes expected

// Reads the skin ("Skin", else the default skin) and the window's bounds
// ("position") from the settings key, read-only. Returns whether a position
// was restored; a stored position that lies on no screen is not restored.
// A value of the wrong type raises ERegistryException ("Invalid data type for
// '%s'") after the values read before it have been applied.
bool RestoreWindowState(QWidget* window, const QString& key);
// Writes "position" (the window's bounds) and "Skin" (the current skin) into
// the key, creating it; nothing when it cannot be written.
void SaveWindowState(const QWidget* window, const QString& key);

} // namespace scn
