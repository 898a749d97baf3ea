// The document commands of the main window (New, Open, Re-open, Save, Save
// as, Print, Exit, the picture, font, instructions, margins, colours, picture
// size, the preview's Reset), the prompts that guard unsaved work, and the
// enabled state of the commands. Each change of the question is a step pushed
// onto the document's undo stack; the window shows it when the document says
// it changed (EditorWindowDocument.cpp).

#include "EditorWindow.h"

#include "editor/undo/ChangePicture.h"
#include "editor/undo/ChangeQuestion.h"
#include "ColorPalette.h"
#include "LessonWindow.h"
#include "TextDialog.h"
#include "MarginsDialog.h"

#include "common/AnswerKeyboard.h"
#include "common/EncodingMenus.h"
#include "common/PaintPanel.h"
#include "common/RecentFiles.h"
#include "picture/PictureFormats.h"
#include "picture/PictureStore.h"
#include "platform/CodePage.h"
#include "settings/Registry.h"
#include "platform/Rounding.h"
#include "PrintPreviewDialog.h"
#include "questions/Question.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QtMath>
#include <QSpinBox>
#include <QStatusBar>
#include <QToolButton>
#include <QUndoStack>
#include <QUrl>
#include <cmath>

namespace {

// The folder part of a path, as the dialogs want it.
QString FolderOf(const QString& path) { return QFileInfo(path).absolutePath(); }

// The folder a dialog opens in: the one asked for, or when it is gone (a
// documents folder that was never made, a removed USB stick) its nearest
// existing parent, else the home folder.
QString ExistingFolder(const QString& folder) {
    if (folder.isEmpty())
        return QDir::homePath();
    QString path = QDir::cleanPath(QDir(folder).absolutePath());
    while (!QFileInfo(path).isDir()) {
        const QString parent = QFileInfo(path).path();
        if (parent == path)
            return QDir::homePath();
        path = parent;
    }
    return path;
}

// The message of whatever a command raised.
QString ErrorText(const std::exception& e) {
    if (const auto* own = dynamic_cast<const Exception*>(&e))
        return own->Message;
    return QString::fromLocal8Bit(e.what());
}

// A failed save names the file, also when the stream layer's message alone
// ("Stream write error") does not.
QString SaveErrorText(const std::exception& e, const QString& fileName) {
    const QString message = ErrorText(e);
    const QString shown = QDir::toNativeSeparators(fileName);
    if (message.contains(shown))
        return message;
    return QCoreApplication::translate("TEditorWindow", "Cannot save file \"%1\". %2").arg(shown, message);
}

// The teacher's choice for pictures of many colours, kept in the settings.
const QString kJpegForManyColours = QStringLiteral("PicturesOfManyColoursAsJpeg");

bool IsQuestionFile(const QString& path) { return path.endsWith(QLatin1String(".pq"), Qt::CaseInsensitive); }

// The local files of a drop.
QStringList DroppedFiles(const QMimeData* data) {
    QStringList files;
    if (!data || !data->hasUrls())
        return files;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile())
            files << url.toLocalFile();
    return files;
}

// The Windows font dialog's colour list, which Qt's font dialog lacks.
struct TNamedColour {
    const char* Name;
    TColor Colour;
};
constexpr TNamedColour kFontColours[] = {
    {QT_TRANSLATE_NOOP("TEditorWindow", "Black"), RGBToColor(0, 0, 0)},         {QT_TRANSLATE_NOOP("TEditorWindow", "Maroon"), RGBToColor(128, 0, 0)},
    {QT_TRANSLATE_NOOP("TEditorWindow", "Green"), RGBToColor(0, 128, 0)},       {QT_TRANSLATE_NOOP("TEditorWindow", "Olive"), RGBToColor(128, 128, 0)},
    {QT_TRANSLATE_NOOP("TEditorWindow", "Navy"), RGBToColor(0, 0, 128)},        {QT_TRANSLATE_NOOP("TEditorWindow", "Purple"), RGBToColor(128, 0, 128)},
    {QT_TRANSLATE_NOOP("TEditorWindow", "Teal"), RGBToColor(0, 128, 128)},      {QT_TRANSLATE_NOOP("TEditorWindow", "Gray"), RGBToColor(128, 128, 128)},
    {QT_TRANSLATE_NOOP("TEditorWindow", "Silver"), RGBToColor(192, 192, 192)},  {QT_TRANSLATE_NOOP("TEditorWindow", "Red"), RGBToColor(255, 0, 0)},
    {QT_TRANSLATE_NOOP("TEditorWindow", "Lime"), RGBToColor(0, 255, 0)},        {QT_TRANSLATE_NOOP("TEditorWindow", "Yellow"), RGBToColor(255, 255, 0)},
    {QT_TRANSLATE_NOOP("TEditorWindow", "Blue"), RGBToColor(0, 0, 255)},        {QT_TRANSLATE_NOOP("TEditorWindow", "Fuchsia"), RGBToColor(255, 0, 255)},
    {QT_TRANSLATE_NOOP("TEditorWindow", "Aqua"), RGBToColor(0, 255, 255)},      {QT_TRANSLATE_NOOP("TEditorWindow", "White"), RGBToColor(255, 255, 255)},
};

QIcon SwatchIcon(TColor colour) {
    // At the screen's device pixel ratio: sharp edges on a scaled screen.
    const qreal dpr = qApp->devicePixelRatio();
    QPixmap pixmap(qCeil(16 * dpr), qCeil(12 * dpr));
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(ColorToQColor(colour));
    QPainter p(&pixmap);
    p.setPen(Qt::gray);
    p.drawRect(0, 0, 15, 11);
    return QIcon(pixmap);
}

// Fills the colour box with the list, plus the current colour when the list
// does not hold it (a system colour such as the window-text colour), and
// selects the current colour.
void LoadFontColours(QComboBox* box, TColor current) {
    box->clear();
    bool found = false;
    for (const TNamedColour& c : kFontColours)
        found = found || c.Colour == current;
    if (!found)
        box->addItem(SwatchIcon(current),
                     current == clWindowText ? QCoreApplication::translate("TEditorWindow", "Automatic")
                                             : QCoreApplication::translate("TEditorWindow", "Custom"),
                     QVariant::fromValue(uint(current)));
    for (const TNamedColour& c : kFontColours)
        box->addItem(SwatchIcon(c.Colour), QCoreApplication::translate("TEditorWindow", c.Name), QVariant::fromValue(uint(c.Colour)));
    box->setCurrentIndex(box->findData(QVariant::fromValue(uint(current))));
}

QFont ToDialogFont(const TFont& f) {
    QFont font(f.Name);
    font.setPointSize(std::clamp(f.Size, 1, 1638));
    font.setBold((f.Style & fsBold) != 0);
    font.setItalic((f.Style & fsItalic) != 0);
    font.setUnderline((f.Style & fsUnderline) != 0);
    font.setStrikeOut((f.Style & fsStrikeOut) != 0);
    return font;
}

} // namespace

// ---------------------------------------------------------------- set-up

void TEditorWindow::SetupDocumentCommands() {
    // Qt has no idle event: the command states follow every change they
    // depend on (the document, the label selection, the view, the clipboard).
    QClipboard* clipboard = QGuiApplication::clipboard();
    auto clipboardChanged = [this, clipboard] {
        const QMimeData* data = clipboard->mimeData();
        ClipboardHasPicture_ = data && MimeDataHasPicture(*data);
        UpdateCommandStates();
    };
    connect(clipboard, &QClipboard::dataChanged, this, clipboardChanged);
    clipboardChanged();
    // Pictures of many colours: exact 24-bit bitmaps, or JPEG images (a
    // tenth of the size, not exact), as the teacher last chose.
    JpegForManyColours = new QAction(QIcon(QStringLiteral(":/editor/icons/saveas.svg")),
                                     tr("Store pictures of many colours as JPEG"), this);
    JpegForManyColours->setObjectName(QStringLiteral("JpegForManyColours"));
    JpegForManyColours->setCheckable(true);
    JpegForManyColours->setStatusTip(tr("Photos and other pictures of more than 256 colours are stored as JPEG "
                                        "images: much smaller, not pixel for pixel the same"));
    {
        TRegistry reg(false);
        if (reg.OpenKeyReadOnly(RegistryKey()) && reg.ValueExists(kJpegForManyColours)) {
            try {
                JpegForManyColours->setChecked(reg.ReadInteger(kJpegForManyColours) != 0);
            } catch (const ERegistryException&) {
            }
        }
    }
    connect(JpegForManyColours, &QAction::toggled, this, [this](bool on) {
        TRegistry reg;
        if (!reg.OpenKey(RegistryKey(), true))
            return;
        try {
            reg.WriteInteger(kJpegForManyColours, on ? 1 : 0);
        } catch (const ERegistryException&) {
        }
    });
    PictureMenu->insertAction(MarginsAction, JpegForManyColours);
    PictureMenu->insertSeparator(MarginsAction);
    connect(LabelListbox, &QListWidget::itemSelectionChanged, this, &TEditorWindow::UpdateCommandStates);
    connect(ViewGroup, &QActionGroup::triggered, this, &TEditorWindow::UpdateCommandStates);
    connect(LabelModeGroup, &QActionGroup::triggered, this, &TEditorWindow::UpdateCommandStates);

    setAcceptDrops(true);
    UpdateCommandStates();
}

// The font dialog gets the colour list of the system's font dialog, next to
// its underline and strike-out boxes.
void TEditorWindow::AddFontColourList(QFontDialog* dialog) {
    QGroupBox* effects = nullptr;
    if (auto* check = dialog->findChild<QCheckBox*>())
        effects = qobject_cast<QGroupBox*>(check->parentWidget());
    QWidget* host = effects ? static_cast<QWidget*>(effects) : static_cast<QWidget*>(dialog);
    auto* colourBox = new QComboBox(host);
    colourBox->setObjectName(QStringLiteral("FontColour"));
    colourBox->setAccessibleName(tr("Colour"));
    if (effects && effects->layout()) {
        auto* row = new QHBoxLayout;
        auto* caption = new QLabel(tr("&Colour:"), effects);
        caption->setBuddy(colourBox);
        row->addWidget(caption);
        row->addWidget(colourBox, 1);
        if (auto* box = qobject_cast<QBoxLayout*>(effects->layout()))
            box->addLayout(row);
        else
            effects->layout()->addWidget(colourBox);
    }
}

// ---------------------------------------------------------------- save prompts

// Asks whether to save the changed document. Yes saves, and a cancelled or
// failed save stops the command that asked, so that nothing unsaved is thrown
// away; No goes on; Cancel stops.
bool TEditorWindow::AskToSaveChanges(const QString& question) {
    QMessageBox box(QMessageBox::Information, ApplicationTitle(), question.arg(FileName),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
    box.setObjectName(QStringLiteral("SaveChangesPrompt"));
    switch (box.exec()) {
    case QMessageBox::Yes:
        return SaveDocument();
    case QMessageBox::No:
        return true;
    default:
        return false;
    }
}

bool TEditorWindow::QuerySaveChanges() {
    if (!IsChanged())
        return true;
    return AskToSaveChanges(tr("%1 has changed.\rDo you want to save the changes?"));
}

void TEditorWindow::ShowLessonWindow() {
    if (!LessonWindow)
        LessonWindow = new TLessonWindow(this);
    LessonWindow->show();
    LessonWindow->raise();
    LessonWindow->activateWindow();
}

bool TEditorWindow::QueryClose() {
    // The lesson's changes are asked about first: its window closes with
    // the editor.
    if (LessonWindow && LessonWindow->isVisible() && !LessonWindow->QuerySave())
        return false;
    if (IsChanged())
        return AskToSaveChanges(
            tr("%1 has changed.\rDo you want to save the changes before closing?"));
    QMessageBox box(QMessageBox::Question, ApplicationTitle(), tr("Exit program"),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setObjectName(QStringLiteral("ExitPrompt"));
    return box.exec() == QMessageBox::Yes;
}

// ---------------------------------------------------------------- New, Open, Re-open

void TEditorWindow::NewFileClick() {
    if (!QuerySaveChanges())
        return;
    Document->New(); // the window follows in ShowReplacedQuestion
}

void TEditorWindow::ShowEditingView() {
    if (PreviewBtn->isChecked())
        PicturePanel->setStatusTip(tr("Click on a label to edit."));
    EditBtn->setChecked(true);
    PreviewBtn->setChecked(false);
}

void TEditorWindow::OpenQuestionFile(const QString& fileName, int codePage) {
    // A file that cannot be read raises its error with the document as it was.
    Document->Open(fileName, codePage); // the window follows in ShowReplacedQuestion
    if (LabelListbox->count() > 0)
        LabelListbox->setCurrentRow(0);
    RecentFileList->Add(fileName);
    UpdateCommandStates();
}

void TEditorWindow::ShowScaleInSizeBox(float scale) {
    // The size box shows the question's scale when it is one the box offers;
    // otherwise it keeps its value (the question keeps its scale either way).
    const float percent = scale * 100.0f;
    if (std::isfinite(percent) && percent > -1e6f && percent < 1e6f) {
        const int value = scn::RoundHalfEven(percent);
        if (value >= PictureSizeBox->minimum() && value <= PictureSizeBox->maximum()) {
            UpdatingControls = true;
            PictureSizeBox->setValue(value);
            UpdatingControls = false;
        }
    }
}

void TEditorWindow::OpenFileClick() {
    if (!QuerySaveChanges())
        return;
    OpenDlg()->setDirectory(ExistingFolder(OpenDir));
    if (OpenDlg()->exec() != QDialog::Accepted || OpenDlg()->selectedFiles().isEmpty())
        return;
    const QString name = OpenDlg()->selectedFiles().constFirst();
    try {
        OpenQuestionFile(name);
        OpenDir = FolderOf(name);
    } catch (const std::exception& e) {
        QMessageBox::critical(this, ApplicationTitle(), ErrorText(e));
    }
}

void TEditorWindow::RecentFileClick(const QString& fileName) {
    if (!QuerySaveChanges())
        return;
    try {
        OpenQuestionFile(fileName);
    } catch (const std::exception& e) {
        QMessageBox::critical(this, ApplicationTitle(), ErrorText(e));
    }
}

void TEditorWindow::ReopenWithEncodingClick(int codePage) {
    if (DocumentState == dsNew || DocumentState == dsNewModified || !QuerySaveChanges())
        return;
    try {
        OpenQuestionFile(FileName, codePage);
    } catch (const std::exception& e) {
        QMessageBox::critical(this, ApplicationTitle(), ErrorText(e));
    }
}

void TEditorWindow::EncodingChosen() {
    // A question read from a file keeps the code page it was read in (File >
    // Reopen with encoding reads it in another); an untitled one is written
    // in the new code page, unless that would lose some of its letters.
    if (DocumentState != dsNew && DocumentState != dsNewModified)
        return;
    const scn::TCodePage& chosen = scn::FileCodePage();
    if (chosen.Number() == Question->CodePage)
        return;
    QString refused = chosen.Unencodable(Question->Instructions + Question->LabelFont.Name);
    for (int i = 0; i < Question->LabelCount(); ++i)
        refused += chosen.Unencodable(Question->GetLabelText(i));
    if (!refused.isEmpty()) {
        QMessageBox::information(this, ApplicationTitle(),
                                 tr("This question stays in %1: %2 cannot hold some of its letters (%3). "
                                    "New questions are written in %2.")
                                     .arg(scn::TCodePage::Get(Question->CodePage).Description(),
                                          chosen.Description(), chosen.Unencodable(refused)));
        return;
    }
    UndoStack->push(new TChangeCodePage(*Document, chosen.Number())); // shown in ShowQuestionChanged
}

void TEditorWindow::ShowEncoding() {
    if (EncodingStatus && Question)
        EncodingStatus->Show(Question->CodePage, Question->UnreadableText);
}

// ---------------------------------------------------------------- Save, Save as

bool TEditorWindow::SaveDocument() {
    if (Document->IsUntitled())
        return SaveDocumentAs();
    return WriteDocument(FileName);
}

bool TEditorWindow::WriteDocument(const QString& name) {
    try {
        Document->SaveAs(name); // the title follows in ShowDocumentState
    } catch (const std::exception& e) {
        // The old file is as it was (the save is atomic); the document keeps
        // its name and its changed mark.
        QMessageBox::critical(this, ApplicationTitle(), SaveErrorText(e, name));
        return false;
    }
    return true;
}

QString TEditorWindow::QuestionFileName(const QString& chosen) {
    // The extension runs from the last dot of the file-name part; ".pq" in
    // any case stays as typed, any other is replaced, none gets ".pq".
    const qsizetype nameStart = std::max(chosen.lastIndexOf(QLatin1Char('/')), chosen.lastIndexOf(QLatin1Char('\\'))) + 1;
    const qsizetype dot = chosen.lastIndexOf(QLatin1Char('.'));
    if (dot < nameStart)
        return chosen + QStringLiteral(".pq");
    if (chosen.mid(dot).toUpper() == QLatin1String(".PQ"))
        return chosen;
    return chosen.left(dot) + QStringLiteral(".pq");
}

bool TEditorWindow::SaveDocumentAs() {
    SaveDlg()->setDirectory(ExistingFolder(SaveDir));
    if (SaveDlg()->exec() != QDialog::Accepted || SaveDlg()->selectedFiles().isEmpty())
        return false;
    const QString chosen = SaveDlg()->selectedFiles().constFirst();
    const QString name = QuestionFileName(chosen);
    if (!WriteDocument(name))
        return false;
    RecentFileList->Add(name);
    SaveDir = FolderOf(chosen);
    return true;
}

void TEditorWindow::SaveFileClick() { SaveDocument(); }

void TEditorWindow::SaveAsClick() { SaveDocumentAs(); }

// ---------------------------------------------------------------- Print, Exit

void TEditorWindow::PrintClick() {
    if (!Question || (!Question->Picture.HasGraphic() && Question->LabelCount() == 0))
        return;
    TPrintPreviewDialog frm(this, *Question);
    frm.RememberOptionsIn(RegistryKey() + QStringLiteral("\\Print"));
    frm.exec();
}

void TEditorWindow::ExitClick() { close(); }

// ---------------------------------------------------------------- picture

void TEditorWindow::PictureChanged(std::shared_ptr<const TGraphic> graphic, const QString& step) {
    graphic = TChangePicture::Shared(std::move(graphic), *Document);
    UndoStack->push(new TChangePicture(*Document, step, std::move(graphic)));
}

void TEditorWindow::InsertPictureFile(const QString& fileName) {
    TImportedPicture picture;
    try {
        picture = ImportPictureFile(fileName, PictureChoices());
    } catch (const std::exception& e) {
        QMessageBox::critical(this, ApplicationTitle(), ErrorText(e));
        return;
    }
    PictureChanged(picture.Graphic, tr("Insert picture"));
    ShowStoredPicture(picture);
}

void TEditorWindow::InsertPictureClick() {
    if (PictureDlg()->exec() != QDialog::Accepted || PictureDlg()->selectedFiles().isEmpty())
        return;
    InsertPictureFile(PictureDlg()->selectedFiles().constFirst());
}

void TEditorWindow::PastePictureClick() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data)
        return;
    TImportedPicture picture;
    try {
        picture = ImportMimeData(*data, PictureChoices());
        if (!picture.Graphic)
            return; // text and other data are no picture
    } catch (const std::exception& e) {
        QMessageBox::critical(this, ApplicationTitle(), ErrorText(e));
        return;
    }
    PictureChanged(picture.Graphic, tr("Paste picture"));
    ShowStoredPicture(picture);
}

TPictureOptions TEditorWindow::PictureChoices() const {
    TPictureOptions options;
    options.ManyColoursAsJpeg = JpegForManyColours && JpegForManyColours->isChecked();
    return options;
}

// The status bar says what the picture became: "Inserted PNG image: stored as
// 8-bit bitmap, RLE8 compressed, 42 KB (the first of its 3 frames)".
void TEditorWindow::ShowStoredPicture(const TImportedPicture& picture) {
    QString text = tr("Inserted %1: stored as %2").arg(picture.Format, StoredPictureText(*picture.Graphic));
    if (!picture.Note.isEmpty())
        text += QStringLiteral(" (%1)").arg(picture.Note);
    statusBar()->showMessage(text, 15000);
}

// ---------------------------------------------------------------- font, text, margins

void TEditorWindow::FontClick() {
    TFont labelFont = Question->LabelFont;
    FontDlg()->setCurrentFont(ToDialogFont(labelFont));
    auto* colourBox = FontDlg()->findChild<QComboBox*>(QStringLiteral("FontColour"));
    if (colourBox)
        LoadFontColours(colourBox, labelFont.Color);
    if (FontDlg()->exec() != QDialog::Accepted)
        return;
    const QFont chosen = FontDlg()->selectedFont();
    labelFont.Name = chosen.family();
    labelFont.Size = chosen.pointSize() > 0 ? chosen.pointSize() : scn::RoundHalfEven(chosen.pointSizeF());
    uint8_t style = 0;
    if (chosen.bold())
        style |= fsBold;
    if (chosen.italic())
        style |= fsItalic;
    if (chosen.underline())
        style |= fsUnderline;
    if (chosen.strikeOut())
        style |= fsStrikeOut;
    labelFont.Style = style;
    if (colourBox && colourBox->currentIndex() >= 0)
        labelFont.Color = TColor(colourBox->currentData().toUInt());
    // The font's name is stored in the question's code page like its texts:
    // a name it cannot hold would come back as question marks. The teacher
    // is told, as for texts, and the label font stays as it was.
    const QString current = Question->LabelFont.Name;
    const scn::TCodePage& codePage = scn::TCodePage::Get(Question->CodePage);
    const QString refused = labelFont.Name == current ? QString() : codePage.Unencodable(labelFont.Name);
    if (!refused.isEmpty()) {
        QMessageBox::warning(this, ApplicationTitle(),
                             tr("The texts of this question are written in %1, which cannot hold these characters "
                                "of the font's name: %2\nThe label font stays %3; please choose another font.")
                                 .arg(codePage.Description(), refused, current));
        return;
    }
    UndoStack->push(new TChangeLabelFont(*Document, labelFont));
}

void TEditorWindow::InstructionsClick() {
    TTextDialog* dialog = TextDialog();
    dialog->CodePage = Question->CodePage;
    dialog->SetInstructionsMode(true);
    dialog->SetText(Question->GetInstructions());
    if (dialog->exec() != QDialog::Accepted)
        return;
    UndoStack->push(new TChangeInstructions(*Document, dialog->Text()));
}

void TEditorWindow::MarginsClick() {
    TMarginsDialog dialog(this, *Question);
    if (dialog.exec() != QDialog::Accepted)
        return;
    UndoStack->push(new TChangeMargins(*Document, Question->Margins(), dialog.Margins()));
}

// ---------------------------------------------------------------- colours, size

void TEditorWindow::ColorPaletteChange() {
    if (UpdatingControls)
        return;
    UndoStack->push(new TChangeColour(*Document, TChangeColour::Line, ColorPalette->Color()));
}

void TEditorWindow::FillColorPaletteChange() {
    if (UpdatingControls)
        return;
    UndoStack->push(new TChangeColour(*Document, TChangeColour::Fill, FillColorPalette->Color()));
}

void TEditorWindow::PictureSizeChanged(int value) {
    if (UpdatingControls)
        return;
    UndoStack->push(new TChangePictureSize(*Document, static_cast<float>(value * 0.01)));
}

// ---------------------------------------------------------------- preview

void TEditorWindow::ResetBtnClick() {
    DisplayBoxes_ = Question->ResetAndDraw(*PicturePanel->Canvas(), TRect{0, 0, PicturePanel->width(), PicturePanel->height()});
    Keyboard->DrawFocusMark(PicturePanel->KeptImage());
    PicturePanel->update();
    UpdateCommandStates();
    Keyboard->Announce(Keyboard->EmptiedText());
}

// ---------------------------------------------------------------- command states

void TEditorWindow::UpdateCommandStates() {
    if (!Question)
        return;
    const bool preview = InPreview();
    const bool picture = Question->Picture.HasGraphic();
    const bool selected = !LabelListbox->selectedItems().isEmpty();
    SaveButton->setEnabled(!preview && IsChanged());
    PastePictureButton->setEnabled(!preview && ClipboardHasPicture_);
    DeleteLabelButton->setEnabled(!preview && selected);
    EditLabelButton->setEnabled(!preview && selected);
    DeleteLabelAction->setEnabled(!preview && selected);
    EditLabelAction->setEnabled(!preview && selected);
    NewLabelAction->setEnabled(!preview);
    PastePictureAction->setEnabled(!preview && ClipboardHasPicture_);
    // Disabling the Label button does not release it: presses on a question
    // without a picture still add labels.
    AddLabel->setEnabled(!preview && picture);
    SelectBtn->setEnabled(!preview && picture);
    InsertPictureButton->setEnabled(!preview);
    ResetBtn->setVisible(preview);
    ResetBtn->setEnabled(preview && Question->AnsweredCount() > 0);
    PictureSizeBox->setEnabled(!preview && picture);
    PrintBtn->setEnabled(picture);
    UpdateUndoActions();
    // Qt's shortcuts act on the menu items without opening the menus, so the
    // menu items are kept current here as well.
    UpdateFileMenu();
    UpdatePictureMenu();
}

void TEditorWindow::UpdateFileMenu() {
    ReopenMenu->setEnabled(RecentFileList->Count() > 0);
    ReopenWithEncodingMenu->setEnabled(DocumentState == dsSaved || DocumentState == dsSavedModified);
    PrintAction->setEnabled(Question && (Question->LabelCount() > 0 || Question->Picture.HasGraphic()));
}

void TEditorWindow::UpdatePictureMenu() { InsertPictureAction->setEnabled(!InPreview()); }

// ---------------------------------------------------------------- dropping files

void TEditorWindow::dragEnterEvent(QDragEnterEvent* event) {
    const QStringList files = DroppedFiles(event->mimeData());
    if (files.size() == 1 && (IsQuestionFile(files.constFirst()) || !InPreview()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TEditorWindow::dropEvent(QDropEvent* event) {
    const QStringList files = DroppedFiles(event->mimeData());
    if (files.size() != 1) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    const QString file = files.constFirst();
    // Handled once the drop has finished, so that prompts and error boxes do
    // not run inside the drag.
    QMetaObject::invokeMethod(
        this,
        [this, file] {
            if (IsQuestionFile(file)) {
                if (!QuerySaveChanges())
                    return;
                try {
                    OpenQuestionFile(file);
                } catch (const std::exception& e) {
                    QMessageBox::critical(this, ApplicationTitle(), ErrorText(e));
                }
            } else if (!InPreview()) {
                InsertPictureFile(file);
            }
        },
        Qt::QueuedConnection);
}
