/*
 * One dialog, made on first use, edits either a label's text or the question's instructions. The
 * caller sets the mode, the CodePage, the font and colours through SetTextFont, and the text
 * through SetText, then runs the dialog and reads Text(). Lines end in LF inside the box and CR LF
 * outside it. Apply is enabled only while the box holds text, and it accepts only when
 * TextStorable allows it. In label mode, an event filter turns Enter into Apply.
 */
#include "TextDialog.h"

#include "common/CommonUi.h"
#include "platform/CodePage.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace {
TTextDialog* TheTextDialog = nullptr;
}

// Made when a label or the instructions are first edited, not at start-up.
TTextDialog* TextDialog() {
    // The dialog has no owner, so no window deletes it; DeleteTextDialog must free it.
    if (!TheTextDialog)
        TheTextDialog = new TTextDialog(nullptr);
    return TheTextDialog;
}

void DeleteTextDialog() {
    delete TheTextDialog;
    TheTextDialog = nullptr;
}

TTextDialog::TTextDialog(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("TextDialog"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(364, 164);

    LabelMemo = new QPlainTextEdit(this);
    LabelMemo->setObjectName(QStringLiteral("LabelMemo"));
    LabelMemo->setGeometry(0, 0, 364, 104);
    QFont memoFont(QStringLiteral("Arial"));
    memoFont.setPixelSize(13); // Arial 10 point on a 96 dpi screen
    LabelMemo->setFont(memoFont);
    LabelMemo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Tab moves to the buttons instead of typing a tab character.
    LabelMemo->setTabChangesFocus(true);
    // The filter sees each key press before the box does, so eventFilter can catch Enter.
    LabelMemo->installEventFilter(this);
    connect(LabelMemo, &QPlainTextEdit::textChanged, this, &TTextDialog::LabelMemoChange);

    OKBtn = new QPushButton(tr("Apply"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setGeometry(43, 116, 108, 35);
    // With no auto-default button, Enter presses neither button, and eventFilter alone decides
    // what Enter does.
    OKBtn->setAutoDefault(false);
    CancelBtn = new QPushButton(tr("Cancel"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    CancelBtn->setGeometry(203, 116, 108, 35);
    CancelBtn->setAutoDefault(false);
    connect(OKBtn, &QPushButton::clicked, this, &TTextDialog::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &TTextDialog::CancelBtnClick);

    SetInstructionsMode(false);
    // The box starts empty, so this call disables Apply until something is typed.
    LabelMemoChange();
    scn::MirrorForRightToLeft(this);
    if (QScreen* s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
}

void TTextDialog::SetInstructionsMode(bool value) {
    InstructionsMode = value;
    setWindowTitle(value ? tr("Instructions text") : tr("Label text"));
    LabelMemo->setAccessibleName(windowTitle());
}

QString TTextDialog::Text() const {
    QString text = LabelMemo->toPlainText();
    // For example, "a\nb" becomes "a\r\nb".
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return text;
}

void TTextDialog::SetText(const QString& text) {
    QString plain = text;
    // CR LF pairs must be turned into LF before lone CRs are. In the other order, each pair would
    // become two line breaks. For example, "a\r\nb\rc" becomes "a\nb\nc".
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    plain.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    LabelMemo->setPlainText(plain);
    // Given_ is read back from the box, so TextStorable compares it with exactly what toPlainText
    // returns.
    Given_ = LabelMemo->toPlainText();
    LabelMemo->moveCursor(QTextCursor::End);
}

namespace {

// How far apart two colours are for the eye: the ratio of their relative
// luminances (1 for the same, 21 for black on white).
double Contrast(const QColor& a, const QColor& b) {
    auto luminance = [](const QColor& c) {
        auto channel = [](double v) {
            // Each channel is linearised from its 0 to 1 value; for example, 0.5 becomes about
            // 0.214.
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    // The +0.05 keeps the ratio finite for black. White against black gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

void TTextDialog::SetTextFont(const QFont& font, const QColor& colour,
                              const QColor& labelBackground) {
    LabelMemo->setFont(font);
    QPalette own; // only the colours set here are the box's own; the rest follow the skin
    own.setColor(QPalette::Text, colour);
    // The dialog's Base colour is the box's usual background.
    const QColor background = palette().color(QPalette::Base);
    constexpr double kReadable = 3.0; // below this, words are hard to make out
    // For example, white text on a white box has a contrast of 1, which is below 3. Against black
    // label backgrounds it has a contrast of 21, so the box turns black. If the label background
    // reads no better, the box keeps its usual background.
    if (Contrast(colour, background) < kReadable &&
        Contrast(colour, labelBackground) > Contrast(colour, background))
        own.setColor(QPalette::Base, labelBackground);
    LabelMemo->setPalette(own);
}

// An empty text can never be applied, because a label keeps a text.
void TTextDialog::LabelMemoChange() { OKBtn->setEnabled(!LabelMemo->toPlainText().isEmpty()); }

bool TTextDialog::TextStorable() {
    const QString text = LabelMemo->toPlainText();
    // A text left as it was given is stored as it was read, whatever it holds.
    if (text == Given_)
        return true;
    // CodePage is set by the caller for the question being edited.
    const scn::TCodePage& codePage = scn::TCodePage::Get(CodePage);
    QString refused = codePage.Unencodable(text);
    if (refused.isEmpty())
        return true;
    // For example, 25 refused characters are shown as the first 20 followed by an ellipsis.
    if (refused.size() > 20)
        refused = refused.left(20) + QStringLiteral("\u2026");
    QMessageBox::warning(
        this, windowTitle(),
        tr("The texts of this question are written in %1, which cannot hold these characters: %2\n"
           "Please remove or replace them. A new question takes the code page chosen under "
           "File > Encoding of question files.")
            .arg(codePage.Description(), refused));
    return false;
}

void TTextDialog::OKBtnClick() {
    // eventFilter also calls this method, so it checks the button state itself. A refused text
    // leaves the dialog open so the user can edit it.
    if (!OKBtn->isEnabled() || !TextStorable())
        return;
    accept();
}

void TTextDialog::CancelBtnClick() { reject(); }

bool TTextDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == LabelMemo && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Both the main Return key and the keypad Enter key count.
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (enter && !InstructionsMode) {
            // LabelMemoKeyPress: a label takes no line breaks from the keyboard.
            if (!LabelMemo->toPlainText().isEmpty())
                OKBtnClick();
            // In label mode the key is consumed even when the box is empty, so no line break ever
            // gets into a label.
            return true;
        }
    }
    // Other keys, and Enter in instructions mode, reach the box as usual.
    return QDialog::eventFilter(watched, event);
}
