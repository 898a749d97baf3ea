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
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(tr("About"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(479, 364);

    Logo = new QLabel(this);
    Logo->setObjectName(QStringLiteral("Logo"));
    Logo->setAccessibleName(tr("Picture"));
    Logo->setAlignment(Qt::AlignCenter);
    Logo->setGeometry(0, 0, 481, 297);
    if (QFileInfo(pictureFile).isFile()) {
        const QImage image(pictureFile);
        if (!image.isNull()) {
            const QImage shown = DecoratePicture(image);
            Logo->setPixmap(QPixmap::fromImage(shown));
            Logo->resize(shown.size()); // the view sizes itself to its picture
        }
    }

    WebLink = new QLabel(this);
    WebLink->setObjectName(QStringLiteral("WebLink"));
    WebLink->setText(WebAddress());
    WebLink->setAccessibleName(WebAddress());
    QFont linkFont(QStringLiteral("Arial"));
    linkFont.setPointSize(10);
    linkFont.setUnderline(true);
    WebLink->setFont(linkFont);
    WebLink->setStyleSheet(QStringLiteral("color: blue; background: transparent;"));
    WebLink->setCursor(Qt::PointingHandCursor);
    WebLink->move(10, 307);
    WebLink->adjustSize();
    WebLink->installEventFilter(this);

    ContactLabel = new QLabel(this);
    ContactLabel->setObjectName(QStringLiteral("ContactLabel"));
    // Placeholders of this project, not real numbers.
    ContactLabel->setText(tr("Tel: +44 (0)1632 960000 (example)\nFax: +44 (0)1632 960001 (example)"));
    ContactLabel->setAccessibleName(tr("Telephone and fax"));
    ContactLabel->move(9, 325);
    ContactLabel->adjustSize();

    VersionLabel = new QLabel(this);
    VersionLabel->setObjectName(QStringLiteral("VersionLabel"));
    VersionLabel->setText(tr("version %1").arg(version));
    VersionLabel->setAccessibleName(tr("Version"));
    VersionLabel->move(220, 308);
    VersionLabel->adjustSize();

    OkButton = new QPushButton(tr("OK"), this);
    OkButton->setObjectName(QStringLiteral("OkButton"));
    OkButton->setAccessibleName(tr("OK"));
    OkButton->setGeometry(373, 318, 93, 33);
    OkButton->setDefault(true);
    connect(OkButton, &QPushButton::clicked, this, &TAboutBox::OkButtonClick);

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

void TAboutBox::OpenWebAddress() {
    QDesktopServices::openUrl(QUrl(WebAddress())); // failures are not reported
}

void TAboutBox::OkButtonClick() { accept(); }

bool TAboutBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == WebLink && event->type() == QEvent::MouseButtonRelease) {
        OpenWebAddress();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
