/*
 * A fixed-size start-up dialog asks whether to open a sample file, above a "Don't ask me this
 * again" check box and Yes and No buttons. StartUpPromptWanted reads the stored answer before the
 * dialog is made. Yes accepts and No rejects, and both close through done, which writes the check
 * box back under the same key so the next start sees it.
 */
#include "SamplePrompt.h"

#include "EditorWindow.h"

#include "common/CommonUi.h"
#include "settings/Registry.h"

#include <QCheckBox>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

QString StartUpKey() { return TEditorWindow::RegistryKey() + QStringLiteral("\\StartUp"); }

bool StartUpPromptWanted() {
    TRegistry reg(false);
    // A key that was never written means the user never turned the prompt off, so the prompt is
    // shown.
    if (!reg.OpenKeyReadOnly(StartUpKey()))
        return true;
    return !reg.ReadBool(QStringLiteral("NoShow"));
}

TSamplePrompt::TSamplePrompt(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("SamplePrompt"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    QFont f = font();
    f.setPointSize(10);
    setFont(f);
    setFixedSize(330, 141);

    Banner = new QFrame(this);
    Banner->setObjectName(QStringLiteral("Banner"));
    Banner->setGeometry(0, 0, 330, 42);
    Banner->setAutoFillBackground(true);
    // The palette and the style sheet both make the banner white with black text.
    QPalette white = Banner->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    Banner->setPalette(white);
    Banner->setStyleSheet(QStringLiteral("background: white; color: black;"));

    QuestionLabel = new QLabel(tr("Would you like to open one of the sample files?."), Banner);
    QuestionLabel->setObjectName(QStringLiteral("QuestionLabel"));
    QuestionLabel->move(21, 14);
    QuestionLabel->adjustSize();

    DontAskAgainBox = new QCheckBox(tr("Don't ask me this again"), this);
    DontAskAgainBox->setObjectName(QStringLiteral("DontAskAgainBox"));
    DontAskAgainBox->move(16, 54);
    DontAskAgainBox->adjustSize();
    DontAskAgainBox->setChecked(false);

    YesBtn = new QPushButton(tr("Yes"), this);
    YesBtn->setObjectName(QStringLiteral("YesBtn"));
    YesBtn->setGeometry(47, 96, 104, 29);
    // Pressing Enter answers Yes.
    YesBtn->setDefault(true);
    NoBtn = new QPushButton(tr("No"), this);
    NoBtn->setObjectName(QStringLiteral("NoBtn"));
    NoBtn->setGeometry(160, 96, 104, 29);
    connect(YesBtn, &QPushButton::clicked, this, &TSamplePrompt::YesBtnClick);
    connect(NoBtn, &QPushButton::clicked, this, &TSamplePrompt::NoBtnClick);

    scn::MirrorForRightToLeft(this);
    // The dialog is centred on the usable desktop. For example, an available centre of (960, 520)
    // minus this 330×141 dialog's rect centre of (164, 70) places its corner at (796, 450).
    if (QScreen* s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
}

void TSamplePrompt::YesBtnClick() { accept(); }

void TSamplePrompt::NoBtnClick() { reject(); }

void TSamplePrompt::done(int result) {
    TRegistry reg;
    // If the key cannot be opened, the choice is dropped without a message.
    if (reg.OpenKey(StartUpKey(), true)) {
        try {
            reg.WriteBool(QStringLiteral("NoShow"), DontAskAgainBox->isChecked());
        } catch (const ERegistryException&) {
            // the choice is not stored; nothing is reported
        }
    }
    // The choice is stored before the base class closes the dialog, so it is written before exec
    // returns.
    QDialog::done(result);
}
