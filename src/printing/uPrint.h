#pragma once
// The print preview: the worksheet on a picture of the sheet of paper, with
// the choice of orientation, layout, label text and leader lines, and the
// Print button that sends the sheet to a printer (or a PDF file) chosen in
// the system's print dialog.
//
// The editor's Print command:
//     TPrintFrm frm(this, *Question);
//     frm.exec();

#include "PgSizeUtils.h"
#include "questions/Worksheet.h"

#include <QDialog>
#include <QPageLayout>

class QAction;
class QCheckBox;
class QPrinter;
class QRadioButton;
class QScrollArea;
class QToolBar;
class TPicQuestionEX;

class TPrintFrm : public QDialog {
    Q_OBJECT
public:
    // Remembers the question (neither copied nor freed). Prints on the
    // program's printer (Printer()) unless another one is given.
    TPrintFrm(QWidget* owner, TPicQuestionEX& question, QPrinter* printer = nullptr);
    ~TPrintFrm() override;

    // The choices of the toolbar.
    TWorksheetLayout Layout() const;
    QPageLayout::Orientation Orientation() const;
    bool PrintText() const;
    bool PrintLines() const;

    // Prints the sheet on the printer as it is set up now, in the chosen
    // orientation, and puts the printer's orientation back to remembered
    // afterwards. Answers the error's message, empty on success. (The Print
    // button's work after the print dialog; no message box.)
    QString PrintSheet(QPageLayout::Orientation remembered);

    // The sheet's size on screen for a scroll box whose client area is
    // clientHeight pixels high, at ppi pixels per inch, for paper of
    // paperWidth x paperHeight printer pixels at dpiX x dpiY.
    static QSize PreviewSheetSize(int clientHeight, int ppi, int paperWidth, int paperHeight, int dpiX, int dpiY);

    // Controls, by their form names.
    QToolBar* SpTBXToolbar1 = nullptr;
    QAction* CloseBtn = nullptr;
    QAction* PrintBtn = nullptr;
    QAction* PortraitBtn = nullptr;
    QAction* LandscapeBtn = nullptr;
    QRadioButton* DefaultRB = nullptr;
    QRadioButton* CenterRB = nullptr;
    QRadioButton* FitToPageRB = nullptr;
    QCheckBox* TextChk = nullptr;
    QCheckBox* LinesChk = nullptr;
    QScrollArea* Scrollbox = nullptr;
    QWidget* PagePanel = nullptr;
    QWidget* PB = nullptr;

public slots:
    void SpeedButton1Click();
    void PrintBtnClick();
    void PortraitBtnClick(QAction* sender);
    void LayoutRGClick();
    void ScrollboxResize();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PBPaint();
    TPrinterResolution Resolution() const;

    TPicQuestionEX* Question;
    QPrinter* Printer_;
    bool Landscape_ = false;
};
