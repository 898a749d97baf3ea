#pragma once
// The About box both programs show: the program's picture with a white border
// and a grey bottom line painted over it, the maker's web address as a link,
// the telephone and fax lines, and "version " with the program's version.

#include <QDialog>
#include <cstdint>

class QLabel;

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    // pictureFile: the About picture (may be missing: no picture then).
    // version: the program's version ("1.4.1.90"); empty shows "version ".
    TAboutBox(QWidget* owner, const QString& pictureFile, const QString& version);

    static QString WebAddress();
    // "%d.%d.%d.%d" of a version given as two 32-bit halves.
    static QString FormatFileVersion(uint32_t ms, uint32_t ls);
    // The picture as shown: white 10-pixel border, grey (127) bottom row.
    static QImage DecoratePicture(const QImage& picture);

    QLabel* Logo = nullptr;
    QLabel* WebLink = nullptr;
    QLabel* ContactLabel = nullptr;
    QLabel* VersionLabel = nullptr;
    class QPushButton* OkButton = nullptr;

public slots:
    void OpenWebAddress();
    void OkButtonClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
