#pragma once
// The print preview: the worksheet on a picture of the sheet of paper, with
// the choice of orientation, layout, label text and leader lines, the student
// sheet's word order and name line, the cut-out labels and the answer key
// (shown beside the sheet), and the Print button that sends the pages to a
// printer (or a PDF file) chosen in the system's print dialog: as many
// copies of the sheet as the dialog asks for, then the answer key.
//
// The editor's Print command:
//     TPrintPreviewDialog frm(this, *Question);
//     frm.RememberOptionsIn(key);
//     frm.exec();

#include "PrinterPages.h"
#include "questions/Worksheet.h"

#include <QDialog>
#include <QPageLayout>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QPrinter;
class QRadioButton;
class QScrollArea;
class QToolBar;
class TQuestion;

class TPrintPreviewDialog : public QDialog {
    Q_OBJECT
public:
    // Remembers the question (neither copied nor freed). Prints on the
    // program's printer (Printer()) unless another one is given.
    TPrintPreviewDialog(QWidget* owner, TQuestion& question, QPrinter* printer = nullptr);
    ~TPrintPreviewDialog() override;

    // The choices of the toolbar.
    TWorksheetLayout Layout() const;
    QPageLayout::Orientation Orientation() const;
    bool PrintText() const;
    bool PrintLines() const;
    TWorksheetOptions SheetOptions() const; // word order and name line
    // The pages printed for copies sheets: the sheet, its cut-out labels,
    // the answer key.
    TClassSet ClassSet(int copies) const;

    // Reads the student sheet's choices (word order, name line, cut-out
    // labels, answer key) from this settings key, and writes them there when
    // the window closes. Without it they start from their defaults each time.
    void RememberOptionsIn(const QString& registryKey);

    // A lesson's worksheets: Print sends every one of these questions, in
    // order, as one job, each with the class-set choices (the preview shows
    // the question the dialog was made with, the first of them). Printing
    // several shows a progress dialog whose Cancel stops the job.
    void SetLessonQuestions(std::vector<const TQuestion*> questions);

    // Prints the sheet on the printer as it is set up now, in the chosen
    // orientation, as many times as its copy count says (then the answer key
    // when asked; the count is back as it was afterwards), and puts the
    // printer's orientation back to remembered afterwards. Answers the error's message, empty on success. (The Print
    // button's work after the print dialog; no message box.)
    QString PrintSheet(QPageLayout::Orientation remembered);

    // The sheet's size on screen for a scroll box whose client area is
    // clientHeight pixels high, at ppi pixels per inch, for paper of
    // paperWidth x paperHeight printer pixels at dpiX x dpiY.
    static QSize PreviewSheetSize(int clientHeight, int ppi, int paperWidth, int paperHeight, int dpiX, int dpiY);

    // The toolbar, the sheet options and the sheets shown.
    QToolBar* PreviewToolbar = nullptr;
    QAction* CloseBtn = nullptr;
    QAction* PrintBtn = nullptr;
    QAction* PortraitBtn = nullptr;
    QAction* LandscapeBtn = nullptr;
    QRadioButton* DefaultRB = nullptr;
    QRadioButton* CenterRB = nullptr;
    QRadioButton* FitToPageRB = nullptr;
    QCheckBox* TextChk = nullptr;
    QCheckBox* LinesChk = nullptr;
    QComboBox* WordOrderCombo = nullptr; // "Label order", "A to Z", "Shuffled"
    QCheckBox* NameLineChk = nullptr;
    QCheckBox* CutOutChk = nullptr;
    QCheckBox* AnswerKeyChk = nullptr;
    QScrollArea* Scrollbox = nullptr;
    QWidget* PagePanel = nullptr; // the sheet; further pages stand to its right
    QWidget* PageBox = nullptr;
    // The paint boxes of the further pages (cut-out labels, answer key).
    QList<QWidget*> ExtraPageBoxes;

public slots:
    void CloseBtnClick();
    void PrintBtnClick();
    void PortraitBtnClick(QAction* sender);
    void LayoutOptionClick();
    void ScrollboxResize();

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PaintFirstPage();
    void PaintPage(QWidget* box, const TSheetPage& page);
    void SheetOptionsChanged();
    void UpdatePages();
    TPrinterResolution Resolution() const;

    QWidget* Sheets_ = nullptr;             // holds the pages side by side
    QList<QWidget*> ExtraPanels_;
    std::vector<TSheetPage> PreviewPages_;  // what each page shows
    QString OptionsKey_;
    std::vector<const TQuestion*> LessonQuestions_;

    TQuestion* Question;
    QPrinter* Printer_;
    bool Landscape_ = false;
};
