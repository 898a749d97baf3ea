#include "AboutBox.h"

#include "CommonUi.h"

#include <QDesktopServices>
#include <QEvent>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QUrl>

TAboutBox::TAboutBox(QWidget* owner, const QString& pictureFile, const QString& version)
    : QDialog(owner) {
    setObjectName(QStringLiteral("AboutFrm"));
    setWindowTitle(tr("About"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(479, 364);

    Pic = new QLabel(this);
    Pic->setObjectName(QStringLiteral("Pic"));
    Pic->setAccessibleName(tr("Picture"));
    Pic->setAlignment(Qt::AlignCenter);
    Pic->setGeometry(0, 0, 481, 297);
    if (QFileInfo(pictureFile).isFile()) {
        const QImage image(pictureFile);
        if (!image.isNull()) {
            const QImage shown = DecoratePicture(image);
            Pic->setPixmap(QPixmap::fromImage(shown));
            Pic->resize(shown.size()); // the view sizes itself to its picture
        }
    }

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setText(WebAddress());
    Label1->setAccessibleName(WebAddress());
    QFont linkFont(QStringLiteral("Arial"));
    linkFont.setPointSize(10);
    linkFont.setUnderline(true);
    Label1->setFont(linkFont);
    Label1->setStyleSheet(QStringLiteral("color: blue; background: transparent;"));
    Label1->setCursor(Qt::PointingHandCursor);
    Label1->move(10, 307);
    Label1->adjustSize();
    Label1->installEventFilter(this);

    Label4 = new QLabel(this);
    Label4->setObjectName(QStringLiteral("Label4"));
    // Placeholders of this project, not real numbers.
    Label4->setText(tr("Tel: +44 (0)1632 960000 (example)\nFax: +44 (0)1632 960001 (example)"));
    Label4->setAccessibleName(tr("Telephone and fax"));
    Label4->move(9, 325);
    Label4->adjustSize();

    VersionLabel = new QLabel(this);
    VersionLabel->setObjectName(QStringLiteral("VersionLabel"));
    VersionLabel->setText(tr("version %1").arg(version));
    VersionLabel->setAccessibleName(tr("Version"));
    VersionLabel->move(220, 308);
    VersionLabel->adjustSize();

    SpeedButton1 = new QPushButton(tr("OK"), this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setAccessibleName(tr("OK"));
    SpeedButton1->setGeometry(373, 318, 93, 33);
    SpeedButton1->setDefault(true);
    connect(SpeedButton1, &QPushButton::clicked, this, &TAboutBox::SpeedButton1Click);

    scn::MirrorForRightToLeft(this);
    if (owner)
        move(owner->geometry().center() - rect().center());
}

QString TAboutBox::WebAddress() { return QStringLiteral("https://www.example.org/scenara"); }

QString TAboutBox::FormatFileVersion(uint32_t ms, uint32_t ls) {
    return QStringLiteral("%1.%2.%3.%4").arg(ms >> 16).arg(ms & 0xFFFF).arg(ls >> 16).arg(ls & 0xFFFF);
}

QImage TAboutBox::DecoratePicture(const QImage& picture) {
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    const int w = image.width(), h = image.height();
    QPainter p(&image);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    const QColor white(255, 255, 255, 255);
    p.fillRect(QRect(0, 0, w, 10), white);
    p.fillRect(QRect(0, 0, 10, h), white);
    p.fillRect(QRect(0, h - 10, w, 10), white);
    p.fillRect(QRect(w - 10, 0, 10, h), white);
    p.fillRect(QRect(0, h - 1, w, 1), QColor(127, 127, 127, 255));
    return image;
}

void TAboutBox::Label1Click() {
    QDesktopServices::openUrl(QUrl(WebAddress())); // failures are not reported
}

void TAboutBox::SpeedButton1Click() { accept(); }

bool TAboutBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Label1 && event->type() == QEvent::MouseButtonRelease) {
        Label1Click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
