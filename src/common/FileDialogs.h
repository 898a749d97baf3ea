#pragma once
// What every file dialog of the programs shares: the desktop's own dialog
// where the desktop offers one, and no pop-up left behind by a closed one.

#include <QList>
#include <QString>

class QFileDialog;

namespace scn {

// Readies a file dialog made by a window:
// - the desktop's own file dialog is used where a Qt platform theme offers
//   one (GTK, or the XDG desktop portal); elsewhere Qt's own dialog shows;
// - when the dialog closes, the pop-ups it opened close with it. The
//   completion list of the name box is a window of its own: Enter in the
//   name box can accept the dialog with the list still up, and the list
//   would stay over the main window and keep the keyboard.
void PrepareFileDialog(QFileDialog* dialog);

// A filter of a file dialog as the programs name it: the dialog lists the
// caption alone ("Picture question files (*pq)"), and shows the files that
// match the patterns, separated by blanks ("*.pq"), which may be more than
// the caption names.
struct TFileFilter {
    QString Caption;
    QString Patterns;
};
// Gives the dialog these filters, the first one chosen.
void SetFileFilters(QFileDialog* dialog, const QList<TFileFilter>& filters);

} // namespace scn
