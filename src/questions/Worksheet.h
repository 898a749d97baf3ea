#pragma once
// The printed worksheet: the question's picture with its boxes and leader
// lines laid out on the usable part of a page, either as an answer sheet
// (words in the boxes) or as a student sheet (empty boxes and the list of
// words at the top). Drawn on any painter whose logical units are printer
// pixels: the printer's or PDF's page, or the preview under a scaling map.

#include "picture/PicturePrinter.h"
#include "platform/Geometry.h"

#include <QFont>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

class QPagedPaintDevice;
class QPainter;
class TQuestion;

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
TWorksheetMetrics WorksheetMetrics(const TQuestion& question, const TPrinterResolution& printer,
                                   const TRect& layoutRect, TWorksheetLayout layout);

// The order of the words in the student sheet's word list.
enum class TWordOrder : int {
    LabelOrder = 0, // as the labels are listed (the boxes' order, usually top to bottom)
    AToZ = 1,       // alphabetical by the system's collation, regardless of case
    Shuffled = 2,   // mixed, the same way every time for the same question
};

// The choices of the student sheet beyond layout, text and lines. The
// defaults draw the sheet as it always was.
struct TWorksheetOptions {
    TWordOrder WordOrder = TWordOrder::LabelOrder;
    uint64_t Seed = 0;     // mixed into the question's own shuffle (another seed, another order)
    bool NameLine = false; // "Name: ... Class: ... Date: ..." at the top of student sheets
};

// The word list of the student sheet: the heading line, then every label's
// word followed by "; ", in label order.
QString WorksheetWordList(const TQuestion& question);
// The same in the chosen order.
QString WorksheetWordList(const TQuestion& question, const TWorksheetOptions& options);

// The labels' indices (empty entries left out) in the chosen word order.
// Duplicated words stay duplicated; words equal but for case keep their
// label order. A shuffle depends only on the words and boxes of the question
// and the seed, and never gives back the label order when another exists.
std::vector<int> WorksheetWordOrder(const TQuestion& question, TWordOrder order, uint64_t seed = 0);
QStringList WorksheetWords(const TQuestion& question, TWordOrder order, uint64_t seed = 0);

// The line a pupil writes their name on.
extern const char* const kWorksheetNameLine;
// The font of the sheet's headings (word list, name line): Arial 10 point
// bold at the printer's resolution.
QFont WorksheetHeadingFont(const TPrinterResolution& printer);
// The band at the top of layoutRect that the name line takes (one line of
// the heading font and half a line of space below it).
TRect WorksheetNameLineBand(const TRect& layoutRect, const TPrinterResolution& printer);
// Draws the name line at the top of layoutRect and clips the painter to what
// lies below its band, so that nothing drawn after it (before the caller
// restores the painter) lands on it.
void DrawWorksheetNameLine(QPainter& canvas, const TPrinterResolution& printer, const TRect& layoutRect);
// What is left of layoutRect for the question and the word list: all of it,
// or on a student sheet with the name line what lies below its band.
TRect WorksheetBodyRect(const TRect& layoutRect, const TPrinterResolution& printer, bool printText,
                        const TWorksheetOptions& options);

// The student sheet's word list as it is printed: the heading, then the
// words, each wrapped to the width of the band they are laid out in. Words
// that read right to left (Arabic, Hebrew) are laid out right to left, from
// the band's right edge, each word's separator after it in reading order;
// the heading goes the way its own language reads.
struct TWordListLine {
    QString Text;
    TRect Rect;               // printer pixels, one line of the heading font high
    bool RightToLeft = false; // laid out from the right edge
};
std::vector<TWordListLine> WorksheetWordListLines(const TQuestion& question, const TPrinterResolution& printer,
                                                  const TRect& band, const TWorksheetOptions& options);
// Whether the question's words read right to left: more of them begin with a
// right-to-left letter than with a left-to-right one.
bool WordsReadRightToLeft(const TQuestion& question);
// Where the question itself is laid out: what the name line leaves of
// layoutRect, less on a student sheet the word list and half a line of
// space below it, so that the words never fall on the question.
TRect WorksheetQuestionRect(const TQuestion& question, const TRect& layoutRect, const TPrinterResolution& printer,
                            bool printText, const TWorksheetOptions& options);

// Draws the sheet. layoutRect is the usable area of the page in printer
// pixels; printing selects the route of bitmaps and JPEG images to the device
// (TPicturePrinter::Print) rather than a plain stretch. Begins and ends no page.
// A student sheet with the name line has it at the top of layoutRect, the
// word list below it, and the question laid out in what is left
// (WorksheetQuestionRect): nothing is drawn over anything else.
void DrawWorksheet(const TQuestion& question, QPainter& canvas, const TPrinterResolution& printer,
                   const TRect& layoutRect, bool printing, TWorksheetLayout layout, bool printText,
                   bool printLines, const TWorksheetOptions& options = {});

// ---------------------------------------------------------------------------
// The cut-out labels sheet: every word in a box of the size its label's box
// has on the student sheet drawn with the same arguments, in rows with
// dashed cut lines round each, in the shuffled order (options' seed).

struct TCutOutPiece {
    int Label = -1; // index of the label
    QString Word;
    TRect Box;      // printer pixels
};

// The pieces, page by page (a question with more words than one page holds
// goes on over further pages). None for a question without words or picture.
std::vector<std::vector<TCutOutPiece>> CutOutPages(const TQuestion& question, const TPrinterResolution& printer,
                                                   const TRect& layoutRect, TWorksheetLayout layout,
                                                   const TWorksheetOptions& options);
// The heading above the pieces.
extern const char* const kCutOutHeading;
// Draws one page of the cut-out sheet (its index in CutOutPages).
void DrawCutOutPage(const TQuestion& question, QPainter& canvas, const TPrinterResolution& printer,
                    const TRect& layoutRect, TWorksheetLayout layout, const TWorksheetOptions& options, int page);

// ---------------------------------------------------------------------------
// A class set: the pages a teacher hands out for one question.

struct TClassSet {
    int Copies = 1;            // sheets for the pupils
    bool AnswerSheets = false; // those sheets are answer sheets (words in the boxes)
    bool AnswerKey = false;    // an answer sheet after the student sheets
    bool CutOut = false;       // each student sheet followed by its cut-out labels
};

enum class TSheetKind { Student, Answers, CutOut };
struct TSheetPage {
    TSheetKind Kind = TSheetKind::Student;
    int CutOutPage = 0; // which page of the cut-out sheet
};

// The pages of a class set in order: Copies times the sheet (each student
// sheet followed by its cut-out pages when asked), then the answer key.
// cutOutPages is the number of pages the cut-out sheet takes.
std::vector<TSheetPage> ClassSetPages(const TClassSet& set, int cutOutPages);

// Draws one page of a class set.
void DrawSheetPage(const TQuestion& question, QPainter& canvas, const TPrinterResolution& printer,
                   const TRect& layoutRect, bool printing, TWorksheetLayout layout, bool printLines,
                   const TWorksheetOptions& options, const TSheetPage& page);

// Draws the class set of a question on a paged device (printer, PDF file),
// starting a new page before each page except when blankPage says the
// device's current page is still empty (it is false afterwards). Answers the
// number of pages drawn.
int DrawClassSet(const TQuestion& question, QPainter& canvas, QPagedPaintDevice& device,
                 const TPrinterResolution& printer, const TRect& layoutRect, bool printing, TWorksheetLayout layout,
                 bool printLines, const TWorksheetOptions& options, const TClassSet& set, bool& blankPage);
