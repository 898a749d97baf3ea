#pragma once
// The pop-up list of label words a question is answered with (WordMenu), in
// the viewer and in the editor's preview: one entry per label whose own text
// is not empty, in label order, duplicates kept, each entry tagged with its
// label's index and shown in the label font's face at about its size.

#include "platform/Font.h"

#include <QMenu>

class TQuestion;

namespace scn {

// Size of a word entry as a percentage of the menu's normal size: the label
// font's P points against the main window's F points, (P x 100 - 50) / F to
// the nearest integer, halves to even (12 against 8 gives 144).
int WordSizePercent(int labelPoints, int windowPoints);

// The point size the toolbar kit gives an entry of percentage S in a menu of
// N points: (N x S + 50) / 100, truncated; 8 points at 144 % gives 12.
int WordPointSize(int menuPoints, int percent);

// The label index an entry stands for, or -1 when the action is no word entry.
int WordTag(const QAction* action);

// Whether the entry of label tag fills box: a word fills a box when its text
// is the box's own text, so of two labels with the same word either entry
// fills either box. A label without text fills nothing.
bool WordFillsBox(const TQuestion& question, int tag, int box);

// Empties the menu and fills it from the question's labels. windowPoints is
// F above; the menu's own font is its normal size N. Texts are shown as they
// are (an "&" in a word is not taken for a mnemonic).
void RebuildWordMenu(QMenu* menu, const TQuestion& question, const TFont& labelFont,
                     int windowPoints);

// Gives every word entry the label font's face and size percentage again
// (after the label font changed).
void UpdateWordMenuFont(QMenu* menu, const TFont& labelFont, int windowPoints);

// Ticks one entry of a word for each answered box of that word (the first
// entries of the word in list order), so the words already placed are marked
// when the list opens, whichever of two equal entries placed them.
void TickAnsweredWords(QMenu* menu, const TQuestion& question);

} // namespace scn
