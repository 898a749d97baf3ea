// The print preview window and the printing of a worksheet.

#include "PrintPreviewDialog.h"

#include "platform/Errors.h"
#include "settings/Registry.h"
#include "platform/Rounding.h"
#include "questions/Lesson.h"
#include "questions/Question.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Takes the desktop theme's icon by this name, and the style's standard pixmap when the theme has
// none, so each toolbar action still gets an icon.
QIcon ToolIcon(const char* themeName, QStyle::StandardPixmap fallback, const QWidget* widget) {
    return QIcon::fromTheme(QLatin1String(themeName), widget->style()->standardIcon(fallback));
}

// The paint box: it leaves its painting to the window.
class TPaintBox : public QWidget {
public:
    using QWidget::QWidget;
};

// A white sheet of paper in the scroll box with its paint box.
QWidget* NewPagePanel(QWidget* parent, QWidget*& box, QObject* filter, const QString& name) {
    // Returns the panel and hands back its paint box through box. The panel fills its background
    // from the white palette. The box starts with no size: it is only fitted to the panel when the
    // window's event filter sees the panel resize, and only that filter paints it. The first
    // panel's box is named PageBox; the others get the panel's name plus PageBox, as in
    // PagePanel2PageBox.
    auto* panel = new QWidget(parent);
    panel->setObjectName(name);
    panel->setAutoFillBackground(true);
    QPalette white = panel->palette();
    white.setColor(QPalette::Window, Qt::white);
    panel->setPalette(white);
    box = new TPaintBox(panel);
    box->setObjectName(name == QLatin1String("PagePanel") ? QStringLiteral("PageBox") : name + QStringLiteral("PageBox"));
    box->installEventFilter(filter);
    panel->installEventFilter(filter);
    return panel;
}

// Space between the pages shown side by side.
constexpr int kPageGap = 12;

// Values of the remembered choices.
const QString kWordOrderValue = QStringLiteral("WordOrder");
const QString kNameLineValue = QStringLiteral("NameLine");
const QString kCutOutValue = QStringLiteral("CutOut");
const QString kAnswerKeyValue = QStringLiteral("AnswerKey");

} // namespace

// With no printer given, the shared Printer() is used, so its set-up carries over to the next
// preview.
TPrintPreviewDialog::TPrintPreviewDialog(QWidget* owner, TQuestion& question, QPrinter* printer)
    : QDialog(owner), Question(&question), Printer_(printer ? printer : &Printer()) {
    setObjectName(QStringLiteral("PrintPreview"));
    setWindowTitle(tr("Print preview"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setWindowState(windowState() | Qt::WindowMaximized);
    resize(900, 700); // the size it returns to when no longer maximised

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    PreviewToolbar = new QToolBar(this);
    PreviewToolbar->setObjectName(QStringLiteral("PreviewToolbar"));
    PreviewToolbar->setIconSize(QSize(24, 24));
    PreviewToolbar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    PreviewToolbar->setMovable(false);
    layout->addWidget(PreviewToolbar);

    CloseBtn = PreviewToolbar->addAction(ToolIcon("window-close", QStyle::SP_DialogCloseButton, this),
                                        tr("Close"));
    CloseBtn->setObjectName(QStringLiteral("CloseBtn"));
    CloseBtn->setToolTip(tr("Close (Esc)"));
    connect(CloseBtn, &QAction::triggered, this, &TPrintPreviewDialog::CloseBtnClick);

    PrintBtn = PreviewToolbar->addAction(ToolIcon("document-print", QStyle::SP_FileDialogDetailedView, this),
                                        tr("Print"));
    PrintBtn->setObjectName(QStringLiteral("PrintBtn"));
    PrintBtn->setShortcut(QKeySequence::Print);
    PrintBtn->setToolTip(tr("Print (%1)").arg(QKeySequence(QKeySequence::Print).toString()));
    connect(PrintBtn, &QAction::triggered, this, &TPrintPreviewDialog::PrintBtnClick);

    auto* orientation = new QActionGroup(this);
    orientation->setExclusive(true);
    PortraitBtn = PreviewToolbar->addAction(ToolIcon("object-rotate-left", QStyle::SP_ArrowUp, this),
                                           tr("Portrait"));
    PortraitBtn->setObjectName(QStringLiteral("PortraitBtn"));
    LandscapeBtn = PreviewToolbar->addAction(ToolIcon("object-rotate-right", QStyle::SP_ArrowRight, this),
                                            tr("Landscape"));
    LandscapeBtn->setObjectName(QStringLiteral("LandscapeBtn"));
    for (QAction* a : {PortraitBtn, LandscapeBtn}) {
        a->setCheckable(true);
        orientation->addAction(a);
    }
    PortraitBtn->setChecked(true);
    // The exclusive group keeps one orientation checked and passes the triggered action on;
    // PortraitBtnClick compares that action with LandscapeBtn.
    connect(orientation, &QActionGroup::triggered, this, &TPrintPreviewDialog::PortraitBtnClick);

    PreviewToolbar->addSeparator();
    auto* layouts = new QButtonGroup(this);
    DefaultRB = new QRadioButton(tr("&Default"), PreviewToolbar);
    DefaultRB->setObjectName(QStringLiteral("DefaultRB"));
    CenterRB = new QRadioButton(tr("&Centre"), PreviewToolbar);
    CenterRB->setObjectName(QStringLiteral("CenterRB"));
    FitToPageRB = new QRadioButton(tr("&Fit to page"), PreviewToolbar);
    FitToPageRB->setObjectName(QStringLiteral("FitToPageRB"));
    // The button group makes the three layouts exclusive; Layout() reads which one is checked.
    for (QRadioButton* rb : {DefaultRB, CenterRB, FitToPageRB}) {
        layouts->addButton(rb);
        PreviewToolbar->addWidget(rb);
        connect(rb, &QRadioButton::clicked, this, &TPrintPreviewDialog::LayoutOptionClick);
    }
    DefaultRB->setChecked(true);

    PreviewToolbar->addSeparator();
    TextChk = new QCheckBox(tr("Print label &text"), PreviewToolbar);
    TextChk->setObjectName(QStringLiteral("TextChk"));
    LinesChk = new QCheckBox(tr("Print &lines"), PreviewToolbar);
    LinesChk->setObjectName(QStringLiteral("LinesChk"));
    LinesChk->setChecked(true);
    for (QCheckBox* c : {TextChk, LinesChk}) {
        PreviewToolbar->addWidget(c);
        connect(c, &QCheckBox::clicked, this, &TPrintPreviewDialog::LayoutOptionClick);
    }
    // Label text also switches between the answer sheet and the student sheet, so its toggle
    // enables or disables the student-sheet controls as well.
    connect(TextChk, &QCheckBox::toggled, this, &TPrintPreviewDialog::SheetOptionsChanged);

    // The student sheet's choices and the pages that go with it.
    PreviewToolbar->addSeparator();
    auto* wordsLabel = new QLabel(tr(" &Words: "), PreviewToolbar);
    WordOrderCombo = new QComboBox(PreviewToolbar);
    WordOrderCombo->setObjectName(QStringLiteral("WordOrderCombo"));
    // The item indexes are the word-order values: SheetOptions turns the index into TWordOrder and
    // the settings store the index itself, so the order of these items must stay as it is.
    WordOrderCombo->addItems({tr("Label order"), tr("A to Z"), tr("Shuffled")});
    WordOrderCombo->setToolTip(tr("The order of the word list on the student sheet"));
    wordsLabel->setBuddy(WordOrderCombo);
    PreviewToolbar->addWidget(wordsLabel);
    PreviewToolbar->addWidget(WordOrderCombo);
    connect(WordOrderCombo, &QComboBox::currentIndexChanged, this, &TPrintPreviewDialog::SheetOptionsChanged);
    NameLineChk = new QCheckBox(tr("&Name line"), PreviewToolbar);
    NameLineChk->setObjectName(QStringLiteral("NameLineChk"));
    NameLineChk->setToolTip(tr("Name, class and date lines at the top of the student sheet"));
    // The name line starts on and the cut-out labels and answer key start off; RememberOptionsIn
    // may change all of these.
    NameLineChk->setChecked(true);
    CutOutChk = new QCheckBox(tr("C&ut-out labels"), PreviewToolbar);
    CutOutChk->setObjectName(QStringLiteral("CutOutChk"));
    CutOutChk->setToolTip(tr("A page of the words to cut out and stick in the boxes after each sheet"));
    AnswerKeyChk = new QCheckBox(tr("Add answer &key"), PreviewToolbar);
    AnswerKeyChk->setObjectName(QStringLiteral("AnswerKeyChk"));
    AnswerKeyChk->setToolTip(tr("An answer sheet after the copies of the student sheet"));
    for (QCheckBox* c : {NameLineChk, CutOutChk, AnswerKeyChk}) {
        PreviewToolbar->addWidget(c);
        connect(c, &QCheckBox::toggled, this, &TPrintPreviewDialog::SheetOptionsChanged);
    }

    Scrollbox = new QScrollArea(this);
    Scrollbox->setObjectName(QStringLiteral("Scrollbox"));
    Scrollbox->setFrameShape(QFrame::NoFrame);
    // The scroll area keeps Sheets_ at the size ScrollboxResize gives it, rather than stretching
    // it to the viewport.
    Scrollbox->setWidgetResizable(false);
    Scrollbox->setBackgroundRole(QPalette::Dark);
    layout->addWidget(Scrollbox, 1);

    Sheets_ = new QWidget;
    Sheets_->setObjectName(QStringLiteral("Sheets"));
    PagePanel = NewPagePanel(Sheets_, PageBox, this, QStringLiteral("PagePanel"));
    Scrollbox->setWidget(Sheets_);
    // Resizes of the viewport reach eventFilter, which sizes the sheets again, so the sheet's
    // height follows the viewport's.
    Scrollbox->viewport()->installEventFilter(this);
    // One default page stands in until UpdatePages builds the real list, so the first paint has a
    // page to draw.
    PreviewPages_ = {TSheetPage{}};
}

TPrintPreviewDialog::~TPrintPreviewDialog() = default;

TWorksheetLayout TPrintPreviewDialog::Layout() const {
    if (CenterRB->isChecked())
        return wlCentre;
    if (FitToPageRB->isChecked())
        return wlFitToPage;
    return wlDefault;
}

QPageLayout::Orientation TPrintPreviewDialog::Orientation() const {
    return Landscape_ ? QPageLayout::Landscape : QPageLayout::Portrait;
}

bool TPrintPreviewDialog::PrintText() const { return TextChk->isChecked(); }
bool TPrintPreviewDialog::PrintLines() const { return LinesChk->isChecked(); }

TWorksheetOptions TPrintPreviewDialog::SheetOptions() const {
    TWorksheetOptions o;
    // Clamped to the three orders: an index of -1, with nothing selected, becomes 0, label order.
    o.WordOrder = TWordOrder(std::clamp(WordOrderCombo->currentIndex(), 0, 2));
    o.NameLine = NameLineChk->isChecked();
    return o;
}

TClassSet TPrintPreviewDialog::ClassSet(int copies) const {
    TClassSet set;
    // Zero or negative copies still give one. AnswerSheets follows label text: when label text is
    // printed, the sheet is printed as an answer sheet.
    set.Copies = std::max(1, copies);
    set.AnswerSheets = PrintText();
    set.AnswerKey = AnswerKeyChk->isChecked();
    set.CutOut = CutOutChk->isChecked();
    return set;
}

// The key is kept before anything is read, so done() writes the choices back even when the key
// cannot yet be opened for reading.
void TPrintPreviewDialog::RememberOptionsIn(const QString& registryKey) {
    OptionsKey_ = registryKey;
    TRegistry reg(false);
    if (!reg.OpenKeyReadOnly(registryKey))
        return;
    // A value of the wrong type, or none, leaves its default.
    auto read = [&reg](const QString& name, int fallback) {
        try {
            return reg.ValueExists(name) ? int(reg.ReadInteger(name)) : fallback;
        } catch (const std::exception&) {
            return fallback;
        }
    };
    const int order = read(kWordOrderValue, 0);
    // A stored order outside 0 to 2, such as 5, selects label order instead.
    WordOrderCombo->setCurrentIndex(order >= 0 && order <= 2 ? order : 0);
    // The name line defaults to on when nothing is stored and the other two default to off; any
    // non-zero value checks its box.
    NameLineChk->setChecked(read(kNameLineValue, 1) != 0);
    CutOutChk->setChecked(read(kCutOutValue, 0) != 0);
    AnswerKeyChk->setChecked(read(kAnswerKeyValue, 0) != 0);
}

// Close and Esc both end in done() through reject(), so the student-sheet choices are written
// here, when a key was given, before the dialog closes.
void TPrintPreviewDialog::done(int result) {
    if (!OptionsKey_.isEmpty()) {
        // Settings that cannot be written are not worth an error box.
        try {
            TRegistry reg;
            if (reg.OpenKey(OptionsKey_, true)) {
                // The word order is stored as its combo index, the same value RememberOptionsIn
                // reads back.
                reg.WriteInteger(kWordOrderValue, WordOrderCombo->currentIndex());
                reg.WriteBool(kNameLineValue, NameLineChk->isChecked());
                reg.WriteBool(kCutOutValue, CutOutChk->isChecked());
                reg.WriteBool(kAnswerKeyValue, AnswerKeyChk->isChecked());
            }
        } catch (const std::exception&) {
        }
    }
    QDialog::done(result);
}

void TPrintPreviewDialog::SheetOptionsChanged() {
    // Word order, name line, cut-out labels and key belong to student sheets.
    const bool student = !PrintText();
    for (QWidget* w : {static_cast<QWidget*>(WordOrderCombo), static_cast<QWidget*>(NameLineChk),
                       static_cast<QWidget*>(CutOutChk), static_cast<QWidget*>(AnswerKeyChk)})
        w->setEnabled(student);
    // The pages are rebuilt because the sheet kind decides whether cut-out pages are counted at
    // all.
    UpdatePages();
}

TPrinterResolution TPrintPreviewDialog::Resolution() const {
    const int res = Printer_->resolution();
    return {res, res};
}

// Scales the paper so that its height fills the client height less 20 pixels, keeping the paper's
// shape. For example, a 720-pixel client at 96 ppi with paper of 5100 x 6600 at 600 dpi gives g =
// (700/96)/11, a height of 96*g*11 = 700 and a width of 700*8.5/11 = 540.9, rounded to 541. A zero
// or negative ppi, paper side or dpi gives 0 x 0. A client of 20 pixels or less makes g zero or
// negative, and each side is then held at 1.
QSize TPrintPreviewDialog::PreviewSheetSize(int clientHeight, int ppi, int paperWidth, int paperHeight, int dpiX, int dpiY) {
    if (ppi < 1 || paperWidth < 1 || paperHeight < 1 || dpiX < 1 || dpiY < 1)
        return {0, 0};
    // Screen inches per inch of paper.
    const double g = (double(clientHeight - 20) / ppi) / (double(paperHeight) / dpiY);
    const int w = scn::RoundHalfEven(static_cast<long double>(ppi) * g * paperWidth / dpiX);
    const int h = scn::RoundHalfEven(static_cast<long double>(ppi) * g * paperHeight / dpiY);
    return {std::max(w, 1), std::max(h, 1)};
}

// Paints and sizes the paint boxes, which draw nothing themselves. The first box is painted with
// page 0 and extra box i with page i + 1, and each such paint event is consumed; a box with no
// page left falls through to the default handling. Resize events are never consumed: a panel's
// resize fits its box to it, and the viewport's resize lays the sheets out again.
bool TPrintPreviewDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == PageBox && event->type() == QEvent::Paint) {
        PaintFirstPage();
        return true;
    }
    if (event->type() == QEvent::Paint) {
        // A watched object that is not a widget casts to null, which the list never holds, so it
        // is not found.
        const qsizetype i = ExtraPageBoxes.indexOf(qobject_cast<QWidget*>(watched));
        if (i >= 0 && size_t(i) + 1 < PreviewPages_.size()) {
            PaintPage(ExtraPageBoxes[i], PreviewPages_[size_t(i) + 1]);
            return true;
        }
    }
    if (event->type() == QEvent::Resize) {
        if (watched == PagePanel)
            PageBox->setGeometry(PagePanel->rect());
        const qsizetype i = ExtraPanels_.indexOf(qobject_cast<QWidget*>(watched));
        if (i >= 0)
            ExtraPageBoxes[i]->setGeometry(ExtraPanels_[i]->rect());
    }
    if (watched == Scrollbox->viewport() && event->type() == QEvent::Resize)
        ScrollboxResize();
    return QDialog::eventFilter(watched, event);
}

void TPrintPreviewDialog::CloseBtnClick() { reject(); }

void TPrintPreviewDialog::LayoutOptionClick() {
    PageBox->update();
    // The layout decides the size of the cut-out pieces.
    UpdatePages();
}

// Triggering the orientation already chosen changes nothing and rebuilds nothing.
void TPrintPreviewDialog::PortraitBtnClick(QAction* sender) {
    const bool landscape = sender == LandscapeBtn;
    if (landscape == Landscape_)
        return;
    Landscape_ = landscape;
    // Sized again and repainted, with as many cut-out pages as the new
    // paper needs.
    UpdatePages();
}

// Lays the pages out left to right at the preview size, kPageGap apart. With a 541-pixel sheet,
// the second page starts at 553, and three pages make Sheets_ 3 * 553 - 12 = 1647 pixels wide.
// When the printer has no page layout, nothing moves.
void TPrintPreviewDialog::ScrollboxResize() {
    TPageLayout page;
    if (!GetPageLayout(Printer_, Orientation(), &page))
        return;
    const TPrinterResolution res = Resolution();
    const QSize sheet = PreviewSheetSize(Scrollbox->viewport()->height(), logicalDpiY(), page.PaperRect.Width(),
                                         page.PaperRect.Height(), res.X, res.Y);
    PagePanel->move(0, 0);
    PagePanel->resize(sheet);
    for (qsizetype i = 0; i < ExtraPanels_.size(); ++i) {
        ExtraPanels_[i]->move(int(i + 1) * (sheet.width() + kPageGap), 0);
        ExtraPanels_[i]->resize(sheet);
    }
    Sheets_->resize(int(ExtraPanels_.size() + 1) * (sheet.width() + kPageGap) - kPageGap, sheet.height());
}

// The pages the preview shows: the sheet and, for a student sheet, the pages
// printed with it once each (its cut-out labels, the answer key).
void TPrintPreviewDialog::UpdatePages() {
    int cutOutPages = 0;
    TPageLayout page;
    // Cut-out pages are counted only for a student sheet with cut-out labels checked and a printer
    // page to measure them against; otherwise the count stays 0.
    if (Question && CutOutChk->isChecked() && !PrintText() && GetPageLayout(Printer_, Orientation(), &page))
        cutOutPages = int(CutOutPages(*Question, Resolution(), page.LayoutRect, Layout(), SheetOptions()).size());
    // One copy of the class set, so the preview shows each kind of page once, whatever copy count
    // the printer has.
    PreviewPages_ = ClassSetPages(ClassSet(1), cutOutPages);
    const qsizetype extra = qsizetype(PreviewPages_.size()) - 1;
    // Surplus panels are deleted; each box is a child of its panel and goes with it, so only its
    // pointer is dropped from the list.
    while (ExtraPanels_.size() > extra) {
        delete ExtraPanels_.takeLast();
        ExtraPageBoxes.removeLast();
    }
    // New panels are numbered from 2 (PagePanel2, PagePanel3 and so on) to follow the first. Each
    // is shown explicitly, since children added to a parent that is already visible start hidden.
    while (ExtraPanels_.size() < extra) {
        QWidget* box = nullptr;
        ExtraPanels_ << NewPagePanel(Sheets_, box, this,
                                     QStringLiteral("PagePanel%1").arg(ExtraPanels_.size() + 2));
        ExtraPageBoxes << box;
        ExtraPanels_.last()->show();
    }
    // The pages are laid out again for the new page count, then every box is repainted.
    ScrollboxResize();
    PageBox->update();
    for (QWidget* box : std::as_const(ExtraPageBoxes))
        box->update();
}

void TPrintPreviewDialog::PaintFirstPage() { PaintPage(PageBox, PreviewPages_.empty() ? TSheetPage{} : PreviewPages_.front()); }

// Does nothing when the printer has no page layout. Otherwise the paper is filled white, and the
// layout rect's four edges are drawn as dotted guide lines across the whole paper before the
// page's content.
void TPrintPreviewDialog::PaintPage(QWidget* box, const TSheetPage& sheetPage) {
    TPageLayout page;
    if (!GetPageLayout(Printer_, Orientation(), &page))
        return;
    QPainter painter(box);
    // From here on the paint box is addressed in printer pixels of the sheet.
    painter.setWindow(0, 0, std::max(1, page.PaperRect.Width()), std::max(1, page.PaperRect.Height()));
    painter.setViewport(box->rect());
    painter.fillRect(QRect(0, 0, page.PaperRect.Width(), page.PaperRect.Height()), Qt::white);

    const TRect& l = page.LayoutRect;
    QPen dotted(QColor(0, 0, 255), 0, Qt::DotLine);
    // A cosmetic pen of width 0 stays one screen pixel wide however far the window is scaled down.
    dotted.setCosmetic(true);
    painter.setPen(dotted);
    painter.drawLine(l.Left, 0, l.Left, page.PaperRect.Height());
    painter.drawLine(l.Right, 0, l.Right, page.PaperRect.Height());
    painter.drawLine(0, l.Top, page.PaperRect.Width(), l.Top);
    painter.drawLine(0, l.Bottom, page.PaperRect.Width(), l.Bottom);

    if (Question)
        DrawSheetPage(*Question, painter, Resolution(), l, false, Layout(), PrintLines(), SheetOptions(), sheetPage);
}

void TPrintPreviewDialog::SetLessonQuestions(std::vector<const TQuestion*> questions) {
    // Only the pointers are kept, so the questions must still exist when Print is pressed.
    LessonQuestions_ = std::move(questions);
}

// Saves the printer's full-page flag and copy count, and restores both, with the remembered
// orientation, whether the job succeeds, is cancelled or fails. The orientation is set before the
// page is measured, so the layout is taken in the printing orientation and the printer's own
// orientation is passed, asking for no change.
QString TPrintPreviewDialog::PrintSheet(QPageLayout::Orientation remembered) {
    QPrinter& printer = *Printer_;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool fullPage = printer.fullPage();
    // The copies are drawn here, so that the answer key comes once after them.
    const int copies = printer.copyCount();
    QString error;
    QPainter painter;
    try {
        printer.setPageOrientation(Orientation());
        TPageLayout page;
        GetPageLayout(&printer, printer.pageLayout().orientation(), &page);
        // The sheet is laid out in the coordinates of the whole paper, as
        // the preview shows it; the printer's origin goes to the paper's
        // corner so that the printed page matches the preview.
        printer.setFullPage(true);
        // If the copy count were left as the printer had it, the whole job, answer key and all,
        // would be repeated.
        printer.setCopyCount(1);
        if (!painter.begin(&printer)) {
            // An output file name means file output, so the message names the file instead of the
            // printer.
            if (!printer.outputFileName().isEmpty())
                throw Exception(tr("Cannot print to \"%1\": the file cannot be written")
                                    .arg(printer.outputFileName()));
            throw Exception(tr("The printer \"%1\" could not start the print job")
                                .arg(printer.printerName()));
        }
        // One flag serves the whole job and goes to every DrawClassSet call, lesson questions
        // included.
        bool blankPage = true;
        if (LessonQuestions_.empty()) {
            DrawClassSet(*Question, painter, printer, Resolution(), page.LayoutRect, true, Layout(), PrintLines(),
                         SheetOptions(), ClassSet(copies), blankPage);
        } else {
            QProgressDialog progress(tr("Printing the worksheets.."), tr("Cancel"), 0,
                                     int(LessonQuestions_.size()), this);
            progress.setObjectName(QStringLiteral("PrintProgress"));
            progress.setWindowModality(Qt::WindowModal);
            // The progress dialog shows at once rather than after the default delay; processEvents
            // lets a click on Cancel be seen before the next worksheet is drawn.
            progress.setMinimumDuration(0);
            for (size_t i = 0; i < LessonQuestions_.size(); ++i) {
                progress.setValue(int(i));
                QCoreApplication::processEvents();
                if (progress.wasCanceled())
                    throw ECancelled();
                DrawClassSet(*LessonQuestions_[i], painter, printer, Resolution(), page.LayoutRect, true, Layout(),
                             PrintLines(), SheetOptions(), ClassSet(copies), blankPage);
            }
            progress.setValue(progress.maximum());
        }
        // A painter that ends without error can still leave the printer in its error state; either
        // one counts as failure.
        if (!painter.end() || printer.printerState() == QPrinter::Error)
            throw Exception(tr("The printer reported an error; the sheet may not have been printed"));
    } catch (const ECancelled&) {
        // stopped by the user: the job is dropped, nothing to report
    } catch (const Exception& e) {
        error = e.Message;
    } catch (const std::exception& e) {
        error = QString::fromLocal8Bit(e.what());
    }
    // The painter is still active only when an exception left the job open: the job is aborted
    // rather than sent, then the painter is ended.
    if (painter.isActive()) {
        printer.abort();
        painter.end();
    }
    printer.setFullPage(fullPage);
    printer.setCopyCount(copies);
    printer.setPageOrientation(remembered);
    QApplication::restoreOverrideCursor();
    return error;
}

void TPrintPreviewDialog::PrintBtnClick() {
    QPrinter& printer = *Printer_;
    // Taken before the print dialog, which may change the printer's orientation. It is put back
    // after the job, or at once when the dialog is cancelled.
    const QPageLayout::Orientation remembered = printer.pageLayout().orientation();
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(tr("Print"));
    // The job has no page choice: the range is fixed at 1 to 1, and the page-range, selection and
    // current-page options are turned off.
    dialog.setMinMax(1, 1);
    dialog.setFromTo(1, 1);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    if (dialog.exec() != QDialog::Accepted) {
        printer.setPageOrientation(remembered);
        return;
    }
    const QString error = PrintSheet(remembered);
    // Cancelling the progress dialog leaves the message empty, so no error box appears.
    if (!error.isEmpty())
        QMessageBox::critical(this, tr("Error"), error, QMessageBox::Ok);
}
