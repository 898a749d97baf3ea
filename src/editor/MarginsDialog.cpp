/*
 * Lets the user pick a question's four picture margins with horizontal scroll bars, each beside a
 * read-only box that mirrors the bar's value. Left and right run from 0 to half the canvas width,
 * top and bottom to half its height, and the question's current margins are clamped into those
 * ranges at the start. The shown code only reads the question; Apply accepts, Cancel rejects, and
 * Margins() reports the four bar values for the caller to use.
 */
#include "MarginsDialog.h"

#include "common/CommonUi.h"
#include "questions/Question.h"

#include <QFrame>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

TMarginsDialog::TMarginsDialog(QWidget* owner, const TQuestion& question) : QDialog(owner), Question(question) {
    setObjectName(QStringLiteral("MarginsDialog"));
    setWindowTitle(tr("Picture margins"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The size is fixed because every child below is placed at absolute coordinates.
    setFixedSize(335, 216);

    // Half the canvas, truncated (never below zero, whatever a file claims).
    const int w2 = std::max(0, Question.CanvasWidth / 2);
    const int h2 = std::max(0, Question.CanvasHeight / 2);

    // Hsb and ST point at this dialog's own member fields, so one loop can create all four rows
    // and store each bar and box. Captions are marked with QT_TR_NOOP and translated by tr() where
    // they are used.
    struct Row {
        const char* Caption;
        const char* Bar;
        const char* Box;
        QScrollBar** Hsb;
        QLineEdit** ST;
        int Maximum;
        int Position;
    };
    const Row rows[] = {
        {QT_TR_NOOP("Left margin"), "LeftHsb", "LeftST", &LeftHsb, &LeftST, w2, Question.LeftMargin},
        {QT_TR_NOOP("Top margin"), "TopHsb", "TopST", &TopHsb, &TopST, h2, Question.TopMargin},
        {QT_TR_NOOP("Right margin"), "RightHsb", "RightST", &RightHsb, &RightST, w2, Question.RightMargin},
        {QT_TR_NOOP("Bottom margin"), "BottomHsb", "BottomST", &BottomHsb, &BottomST, h2, Question.BottomMargin},
    };
    // Rows sit 34 pixels apart: y is 20, 54, 88 and 122.
    int y = 20;
    for (const Row& r : rows) {
        auto* label = new QLabel(tr(r.Caption), this);
        label->setGeometry(24, y - 2, 110, 20);
        auto* bar = new QScrollBar(Qt::Horizontal, this);
        bar->setObjectName(QLatin1String(r.Bar));
        bar->setAccessibleName(tr(r.Caption));
        bar->setGeometry(140, y, 89, 14);
        bar->setMinimum(0);
        // A scroll bar clamps setValue to its current range, 0 to 99 by default, so setting the
        // position first would cut 150 down to 99.
        bar->setMaximum(r.Maximum); // the maximum first, then the position
        bar->setSingleStep(1);
        bar->setPageStep(1);
        // For a canvas 301 wide, w2 is 150: a stored 200 shows as 150, and a stored -5 shows as 0.
        bar->setValue(std::clamp(r.Position, 0, r.Maximum));
        label->setBuddy(bar);
        auto* box = new QLineEdit(this);
        box->setObjectName(QLatin1String(r.Box));
        box->setAccessibleName(tr("%1 value").arg(tr(r.Caption)));
        box->setReadOnly(true);
        box->setGeometry(240, y - 4, 42, 21);
        *r.Hsb = bar;
        *r.ST = box;
        // All four bars share one handler, which is passed the bar that changed.
        connect(bar, &QScrollBar::valueChanged, this, [this, bar] { LeftHsbChange(bar); });
        y += 34;
    }
    // Keyboard order: the four bars top to bottom, then the four boxes.
    setTabOrder(LeftHsb, TopHsb);
    setTabOrder(TopHsb, RightHsb);
    setTabOrder(RightHsb, BottomHsb);
    setTabOrder(BottomHsb, LeftST);
    setTabOrder(LeftST, TopST);
    setTabOrder(TopST, RightST);
    setTabOrder(RightST, BottomST);
    // The values were set before the connections existed, so the boxes are filled here once;
    // without this they would start empty.
    for (QScrollBar* bar : {LeftHsb, TopHsb, RightHsb, BottomHsb})
        LeftHsbChange(bar);

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(8, 160, 319, 4);

    OKBtn = new QPushButton(QIcon(QStringLiteral(":/editor/icons/tick.svg")), tr("Apply"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setGeometry(60, 174, 101, 31);
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(QIcon(QStringLiteral(":/editor/icons/cross.svg")), tr("Cancel"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    CancelBtn->setGeometry(176, 174, 96, 31);
    connect(OKBtn, &QPushButton::clicked, this, &TMarginsDialog::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &TMarginsDialog::CancelBtnClick);

    scn::MirrorForRightToLeft(this);
    // Centres the dialog on the primary screen's available area when such a screen exists.
    if (QScreen* s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
}

void TMarginsDialog::LeftHsbChange(QScrollBar* sender) {
    // Maps each bar to its box; any bar other than the first three gets BottomST.
    QLineEdit* box = sender == LeftHsb ? LeftST : sender == TopHsb ? TopST : sender == RightHsb ? RightST : BottomST;
    box->setText(QString::number(sender->value()));
}

TMargins TMarginsDialog::Margins() const {
    // The values are in the order left, top, right, bottom.
    return TMargins{LeftHsb->value(), TopHsb->value(), RightHsb->value(), BottomHsb->value()};
}

void TMarginsDialog::OKBtnClick() { accept(); }

void TMarginsDialog::CancelBtnClick() { reject(); }
