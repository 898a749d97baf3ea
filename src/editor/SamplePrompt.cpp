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
    if (!reg.OpenKeyReadOnly(StartUpKey()))
        return true;
    return !reg.ReadBool(QStringLiteral("NoShow"));
}

TSamplePrompt::TSamplePrompt(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("StartUpFrm"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    QFont f = font();
    f.setPointSize(10);
    setFont(f);
    setFixedSize(330, 141);

    Shape1 = new QFrame(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setGeometry(0, 0, 330, 42);
    Shape1->setAutoFillBackground(true);
    QPalette white = Shape1->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    Shape1->setPalette(white);
    Shape1->setStyleSheet(QStringLiteral("background: white; color: black;"));

    Label1 = new QLabel(tr("Would you like to open one of the sample files?."), Shape1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->move(21, 14);
    Label1->adjustSize();

    CheckBox1 = new QCheckBox(tr("Don't ask me this again"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->move(16, 54);
    CheckBox1->adjustSize();
    CheckBox1->setChecked(false);

    YesBtn = new QPushButton(tr("Yes"), this);
    YesBtn->setObjectName(QStringLiteral("YesBtn"));
    YesBtn->setGeometry(47, 96, 104, 29);
    YesBtn->setDefault(true);
    NoBtn = new QPushButton(tr("No"), this);
    NoBtn->setObjectName(QStringLiteral("NoBtn"));
    NoBtn->setGeometry(160, 96, 104, 29);
    connect(YesBtn, &QPushButton::clicked, this, &TSamplePrompt::YesBtnClick);
    connect(NoBtn, &QPushButton::clicked, this, &TSamplePrompt::NoBtnClick);

    scn::MirrorForRightToLeft(this);
    if (QScreen* s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
}

void TSamplePrompt::YesBtnClick() { accept(); }

void TSamplePrompt::NoBtnClick() { reject(); }

void TSamplePrompt::done(int result) {
    TRegistry reg;
    if (reg.OpenKey(StartUpKey(), true)) {
        try {
            reg.WriteBool(QStringLiteral("NoShow"), CheckBox1->isChecked());
        } catch (const ERegistryException&) {
            // the choice is not stored; nothing is reported
        }
    }
    QDialog::done(result);
}
