#include "TextDialog.h"

#include "common/CommonUi.h"
#include "platform/Cp1252.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

TTextDialog* TextDialog() {
    static TTextDialog* form = nullptr;
    if (!form)
        form = new TTextDialog(nullptr);
    return form;
}

TTextDialog::TTextDialog(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("HotSpotFrm"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(364, 164);

    LabelMemo = new QPlainTextEdit(this);
    LabelMemo->setObjectName(QStringLiteral("LabelMemo"));
    LabelMemo->setGeometry(0, 0, 364, 104);
    QFont memoFont(QStringLiteral("Arial"));
    memoFont.setPixelSize(13); // Arial 10 point on a 96 dpi screen
    LabelMemo->setFont(memoFont);
    LabelMemo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    LabelMemo->setTabChangesFocus(true);
    LabelMemo->installEventFilter(this);
    connect(LabelMemo, &QPlainTextEdit::textChanged, this, &TTextDialog::LabelMemoChange);

    OKBtn = new QPushButton(tr("Apply"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setGeometry(43, 116, 108, 35);
    OKBtn->setAutoDefault(false);
    SpeedButton2 = new QPushButton(tr("Cancel"), this);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setGeometry(203, 116, 108, 35);
    SpeedButton2->setAutoDefault(false);
    connect(OKBtn, &QPushButton::clicked, this, &TTextDialog::OKBtnClick);
    connect(SpeedButton2, &QPushButton::clicked, this, &TTextDialog::SpeedButton2Click);

    SetInstructionsMode(false);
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
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return text;
}

void TTextDialog::SetText(const QString& text) {
    QString plain = text;
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    plain.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    LabelMemo->setPlainText(plain);
    LabelMemo->moveCursor(QTextCursor::End);
}

void TTextDialog::LabelMemoChange() { OKBtn->setEnabled(!LabelMemo->toPlainText().isEmpty()); }

bool TTextDialog::TextStorable() {
    const QString text = LabelMemo->toPlainText();
    if (scn::CanEncodeCp1252(text))
        return true;
    QString refused;
    for (QChar c : text) {
        const QString one(c);
        if (!scn::CanEncodeCp1252(one) && !refused.contains(c) && refused.size() < 20)
            refused += c;
    }
    QMessageBox::warning(this, windowTitle(),
                         tr("The text contains characters that a question file cannot hold: %1\n"
                             "Please remove or replace them.")
                             .arg(refused));
    return false;
}

void TTextDialog::OKBtnClick() {
    if (!OKBtn->isEnabled() || !TextStorable())
        return;
    accept();
}

void TTextDialog::SpeedButton2Click() { reject(); }

bool TTextDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == LabelMemo && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (enter && !InstructionsMode) {
            // LabelMemoKeyPress: a label takes no line breaks from the keyboard.
            if (!LabelMemo->toPlainText().isEmpty())
                OKBtnClick();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
