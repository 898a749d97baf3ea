#pragma once
// The margins dialog: four scroll bars for the margins around the picture,
// each limited to half the canvas as it stands when the dialog opens. Apply
// closes it accepted; Margins() gives the four chosen.

#include <QDialog>

class QLineEdit;
class QPushButton;
class QScrollBar;
class TQuestion;
struct TMargins;

class TMarginsDialog : public QDialog {
    Q_OBJECT
public:
    TMarginsDialog(QWidget* owner, const TQuestion& question);

    // The margins the scroll bars show.
    TMargins Margins() const;

    const TQuestion& Question;
    QScrollBar* LeftHsb = nullptr;
    QScrollBar* TopHsb = nullptr;
    QScrollBar* RightHsb = nullptr;
    QScrollBar* BottomHsb = nullptr;
    QLineEdit* LeftST = nullptr;
    QLineEdit* TopST = nullptr;
    QLineEdit* RightST = nullptr;
    QLineEdit* BottomST = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

public slots:
    void LeftHsbChange(QScrollBar* sender);
    void OKBtnClick();
    void CancelBtnClick();
};
