// The print preview window and the printing of a worksheet.

#include "uPrint.h"

#include "PrnUtils.h"
#include "platform/Errors.h"
#include "platform/Rounding.h"
#include "questions/RA3Questions.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Uses the desktop theme's icon of that name, or the style's standard pixmap when the theme has
// none.
QIcon ToolIcon(const char* themeName, QStyle::StandardPixmap fallback, const QWidget* widget) {
    return QIcon::fromTheme(QLatin1String(themeName), widget->style()->standardIcon(fallback));
}

// The paint box: it leaves its painting to the window.
class TPaintBox : public QWidget {
public:
    using QWidget::QWidget;
};

} // namespace

// With no printer given, the program's Printer() is used. The question is held by pointer for the
// window's whole life.
TPrintFrm::TPrintFrm(QWidget* owner, TPicQuestionEX& question, QPrinter* printer)
    : QDialog(owner), Question(&question), Printer_(printer ? printer : &Printer()) {
    setObjectName(QStringLiteral("PrintFrm"));
    setWindowTitle(QStringLiteral("PrintFrm"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setWindowState(windowState() | Qt::WindowMaximized);
    // This only sets the normal size. The window still opens maximised, as set just above.
    resize(900, 700); // the size it returns to when no longer maximised

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    SpTBXToolbar1 = new QToolBar(this);
    SpTBXToolbar1->setObjectName(QStringLiteral("SpTBXToolbar1"));
    SpTBXToolbar1->setIconSize(QSize(24, 24));
    SpTBXToolbar1->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    SpTBXToolbar1->setMovable(false);
    layout->addWidget(SpTBXToolbar1);

    CloseBtn = SpTBXToolbar1->addAction(ToolIcon("window-close", QStyle::SP_DialogCloseButton, this),
                                        QStringLiteral("Close"));
    CloseBtn->setObjectName(QStringLiteral("CloseBtn"));
    CloseBtn->setToolTip(QStringLiteral("Close (Esc)"));
    // Closing rejects the dialog, so exec() returns Rejected.
    connect(CloseBtn, &QAction::triggered, this, &TPrintFrm::SpeedButton1Click);

    PrintBtn = SpTBXToolbar1->addAction(ToolIcon("document-print", QStyle::SP_FileDialogDetailedView, this),
                                        QStringLiteral("Print"));
    PrintBtn->setObjectName(QStringLiteral("PrintBtn"));
    PrintBtn->setShortcut(QKeySequence::Print);
    // The tooltip shows the platform's own key text for the Print shortcut.
    PrintBtn->setToolTip(QStringLiteral("Print (%1)").arg(QKeySequence(QKeySequence::Print).toString()));
    connect(PrintBtn, &QAction::triggered, this, &TPrintFrm::PrintBtnClick);

    auto* orientation = new QActionGroup(this);
    // Exactly one orientation is checked at a time. The group's triggered signal hands
    // PortraitBtnClick the action that was chosen.
    orientation->setExclusive(true);
    PortraitBtn = SpTBXToolbar1->addAction(ToolIcon("object-rotate-left", QStyle::SP_ArrowUp, this),
                                           QStringLiteral("Portrait"));
    PortraitBtn->setObjectName(QStringLiteral("PortraitBtn"));
    LandscapeBtn = SpTBXToolbar1->addAction(ToolIcon("object-rotate-right", QStyle::SP_ArrowRight, this),
                                            QStringLiteral("Landscape"));
    LandscapeBtn->setObjectName(QStringLiteral("LandscapeBtn"));
    for (QAction* a : {PortraitBtn, LandscapeBtn}) {
        a->setCheckable(true);
        orientation->addAction(a);
    }
    // Portrait is checked to match Landscape_, which starts as false.
    PortraitBtn->setChecked(true);
    connect(orientation, &QActionGroup::triggered, this, &TPrintFrm::PortraitBtnClick);

    SpTBXToolbar1->addSeparator();
    // The group keeps the three layout choices exclusive. Each click only repaints, because
    // PBPaint reads the choices through Layout().
    auto* layouts = new QButtonGroup(this);
    DefaultRB = new QRadioButton(QStringLiteral("&Default"), SpTBXToolbar1);
    DefaultRB->setObjectName(QStringLiteral("DefaultRB"));
    CenterRB = new QRadioButton(QStringLiteral("&Centre"), SpTBXToolbar1);
    CenterRB->setObjectName(QStringLiteral("CenterRB"));
    FitToPageRB = new QRadioButton(QStringLiteral("&Fit to page"), SpTBXToolbar1);
    FitToPageRB->setObjectName(QStringLiteral("FitToPageRB"));
    for (QRadioButton* rb : {DefaultRB, CenterRB, FitToPageRB}) {
        layouts->addButton(rb);
        SpTBXToolbar1->addWidget(rb);
        connect(rb, &QRadioButton::clicked, this, &TPrintFrm::LayoutRGClick);
    }
    DefaultRB->setChecked(true);

    SpTBXToolbar1->addSeparator();
    TextChk = new QCheckBox(QStringLiteral("Print label &text"), SpTBXToolbar1);
    TextChk->setObjectName(QStringLiteral("TextChk"));
    LinesChk = new QCheckBox(QStringLiteral("Print &lines"), SpTBXToolbar1);
    LinesChk->setObjectName(QStringLiteral("LinesChk"));
    // By default lines are printed and label text is not. Toggling either one only repaints.
    LinesChk->setChecked(true);
    for (QCheckBox* c : {TextChk, LinesChk}) {
        SpTBXToolbar1->addWidget(c);
        connect(c, &QCheckBox::clicked, this, &TPrintFrm::LayoutRGClick);
    }

    Scrollbox = new QScrollArea(this);
    Scrollbox->setObjectName(QStringLiteral("Scrollbox"));
    Scrollbox->setFrameShape(QFrame::NoFrame);
    // The page panel keeps the size ScrollboxResize gives it. Scrollbars appear when that size
    // exceeds the viewport.
    Scrollbox->setWidgetResizable(false);
    Scrollbox->setBackgroundRole(QPalette::Dark);
    layout->addWidget(Scrollbox, 1);

    PagePanel = new QWidget;
    PagePanel->setObjectName(QStringLiteral("PagePanel"));
    PagePanel->setAutoFillBackground(true);
    QPalette white = PagePanel->palette();
    white.setColor(QPalette::Window, Qt::white);
    PagePanel->setPalette(white);
    PB = new TPaintBox(PagePanel);
    PB->setObjectName(QStringLiteral("PB"));
    PB->installEventFilter(this);
    // The event filter sends the paint box's painting to PBPaint. It keeps the box the size of the
    // panel, and it resizes the sheet when the viewport changes size.
    PagePanel->installEventFilter(this);
    Scrollbox->setWidget(PagePanel);
    Scrollbox->viewport()->installEventFilter(this);
}

TPrintFrm::~TPrintFrm() = default;

TWorksheetLayout TPrintFrm::Layout() const {
    // Centre is tested before Fit to page. Default is the answer when neither is checked.
    if (CenterRB->isChecked())
        return wlCentre;
    if (FitToPageRB->isChecked())
        return wlFitToPage;
    return wlDefault;
}

QPageLayout::Orientation TPrintFrm::Orientation() const {
    return Landscape_ ? QPageLayout::Landscape : QPageLayout::Portrait;
}

bool TPrintFrm::PrintText() const { return TextChk->isChecked(); }
bool TPrintFrm::PrintLines() const { return LinesChk->isChecked(); }

TPrinterResolution TPrintFrm::Resolution() const {
    // The printer reports one resolution, so the same value is used for both axes.
    const int res = Printer_->resolution();
    return {res, res};
}

QSize TPrintFrm::PreviewSheetSize(int clientHeight, int ppi, int paperWidth, int paperHeight, int dpiX, int dpiY) {
    if (ppi < 1 || paperWidth < 1 || paperHeight < 1 || dpiX < 1 || dpiY < 1)
        return {0, 0};
    // Screen inches per inch of paper.
    const double g = (double(clientHeight - 20) / ppi) / (double(paperHeight) / dpiY);
    const int w = scn::RoundHalfEven(static_cast<long double>(ppi) * g * paperWidth / dpiX);
    const int h = scn::RoundHalfEven(static_cast<long double>(ppi) * g * paperHeight / dpiY);
    // A client height of 20 or less makes g zero or negative. The clamp still keeps the size at
    // least 1 × 1.
    return {std::max(w, 1), std::max(h, 1)};
}

bool TPrintFrm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == PB && event->type() == QEvent::Paint) {
        PBPaint();
        // The paint event is consumed, so the plain widget draws nothing beyond what PBPaint
        // draws.
        return true;
    }
    // Resize events are only observed here; they still pass on to the base filter.
    if (watched == PagePanel && event->type() == QEvent::Resize)
        PB->setGeometry(PagePanel->rect());
    if (watched == Scrollbox->viewport() && event->type() == QEvent::Resize)
        ScrollboxResize();
    return QDialog::eventFilter(watched, event);
}

void TPrintFrm::SpeedButton1Click() { reject(); }

void TPrintFrm::LayoutRGClick() { PB->update(); }

void TPrintFrm::PortraitBtnClick(QAction* sender) {
    const bool landscape = sender == LandscapeBtn;
    // Choosing the orientation already shown changes nothing.
    if (landscape == Landscape_)
        return;
    Landscape_ = landscape;
    // The sheet's shape changes with the orientation, so its size is worked out again before
    // repainting.
    ScrollboxResize();
    PB->update();
}

void TPrintFrm::ScrollboxResize() {
    TPageLayout page;
    // If the printer yields no page layout, the panel keeps its previous size.
    if (!GetPageLayout(Printer_, Orientation(), &page))
        return;
    const TPrinterResolution res = Resolution();
    const QSize sheet = PreviewSheetSize(Scrollbox->viewport()->height(), logicalDpiY(), page.PaperRect.Width(),
                                         page.PaperRect.Height(), res.X, res.Y);
    // The panel stays at the scroll area's origin.
    PagePanel->move(0, 0);
    PagePanel->resize(sheet);
}

void TPrintFrm::PBPaint() {
    TPageLayout page;
    // Without a page layout, nothing is painted.
    if (!GetPageLayout(Printer_, Orientation(), &page))
        return;
    QPainter painter(PB);
    // From here on the paint box is addressed in printer pixels of the sheet.
    painter.setWindow(0, 0, std::max(1, page.PaperRect.Width()), std::max(1, page.PaperRect.Height()));
    // The viewport is the whole paint box, so everything drawn below is scaled from sheet pixels
    // to screen pixels.
    painter.setViewport(PB->rect());
    painter.fillRect(QRect(0, 0, page.PaperRect.Width(), page.PaperRect.Height()), Qt::white);

    const TRect& l = page.LayoutRect;
    QPen dotted(QColor(0, 0, 255), 0, Qt::DotLine);
    // A cosmetic pen of width 0 stays one screen pixel wide, however far the sheet is scaled down.
    dotted.setCosmetic(true);
    painter.setPen(dotted);
    // The dotted guides run across the whole sheet along the four edges of the usable area.
    painter.drawLine(l.Left, 0, l.Left, page.PaperRect.Height());
    painter.drawLine(l.Right, 0, l.Right, page.PaperRect.Height());
    painter.drawLine(0, l.Top, page.PaperRect.Width(), l.Top);
    painter.drawLine(0, l.Bottom, page.PaperRect.Width(), l.Bottom);

    if (Question)
        DrawWorksheet(*Question, painter, Resolution(), l, false, Layout(), PrintText(), PrintLines());
}

QString TPrintFrm::PrintSheet(QPageLayout::Orientation remembered) {
    QPrinter& printer = *Printer_;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The printer's full-page setting is kept here so that it can be put back after the job.
    const bool fullPage = printer.fullPage();
    QString error;
    QPainter painter;
    try {
        // The chosen orientation is set first. The layout is then read in the printer's
        // orientation as it stands after that call.
        printer.setPageOrientation(Orientation());
        TPageLayout page;
        GetPageLayout(&printer, printer.pageLayout().orientation(), &page);
        // The sheet is laid out in the coordinates of the whole paper, as
        // the preview shows it; the printer's origin goes to the paper's
        // corner so that the printed page matches the preview.
        printer.setFullPage(true);
        // If begin() fails, the message names the output file when one is set, and the printer
        // otherwise.
        if (!painter.begin(&printer)) {
            if (!printer.outputFileName().isEmpty())
                throw Exception(QStringLiteral("Cannot print to \"%1\": the file cannot be written")
                                    .arg(printer.outputFileName()));
            throw Exception(QStringLiteral("The printer \"%1\" could not start the print job")
                                .arg(printer.printerName()));
        }
        DrawWorksheet(*Question, painter, Resolution(), page.LayoutRect, true, Layout(), PrintText(), PrintLines());
        // A failing end() or the printer's Error state is reported as an error. The sheet may
        // still have come out.
        if (!painter.end() || printer.printerState() == QPrinter::Error)
            throw Exception(QStringLiteral("The printer reported an error; the sheet may not have been printed"));
    } catch (const Exception& e) {
        // Both kinds of exception end up as the returned message. The clean-up below runs either
        // way.
        error = e.Message;
    } catch (const std::exception& e) {
        error = QString::fromLocal8Bit(e.what());
    }
    // The painter is still active only when drawing threw after begin() succeeded. In that case
    // the job is aborted before the painter is ended.
    if (painter.isActive()) {
        printer.abort();
        painter.end();
    }
    // Full page, orientation and cursor are put back whether the job succeeded or failed.
    printer.setFullPage(fullPage);
    printer.setPageOrientation(remembered);
    QApplication::restoreOverrideCursor();
    return error;
}

void TPrintFrm::PrintBtnClick() {
    QPrinter& printer = *Printer_;
    // The orientation is read before the dialog, which works on the same printer and may change
    // its settings.
    const QPageLayout::Orientation remembered = printer.pageLayout().orientation();
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("Print"));
    // The worksheet is a single page, so the range is fixed at 1 to 1. Page range, selection and
    // current page are hidden.
    dialog.setMinMax(1, 1);
    dialog.setFromTo(1, 1);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    if (dialog.exec() != QDialog::Accepted) {
        // On cancel, the printer's orientation is put back, and nothing else is done.
        printer.setPageOrientation(remembered);
        return;
    }
    // PrintSheet restores the remembered orientation itself. Only a non-empty message is shown.
    const QString error = PrintSheet(remembered);
    if (!error.isEmpty())
        QMessageBox::critical(this, QStringLiteral("Error"), error, QMessageBox::Ok);
}
