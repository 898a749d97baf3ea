#pragma once
// The text dialog of a label and of the instructions. One instance lives as
// long as the program and is reused for every edit.

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

class TTextDialog : public QDialog {
    Q_OBJECT
public:
    explicit TTextDialog(QWidget* owner = nullptr);

    bool InstructionsMode = false;
    // The code page of the question whose text is edited: Apply refuses
    // characters it cannot hold.
    int CodePage = 1252;
    QPlainTextEdit* LabelMemo = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    // Label mode: Enter accepts. Instructions mode: Enter starts a new line.
    void SetInstructionsMode(bool value);
    // The text with its lines joined by CR LF, and setting it from such a text.
    QString Text() const;
    void SetText(const QString& text);
    // The text box's font and text colour: a new label's words are typed in
    // the label font, colour included. On a background that colour can hardly
    // be read on (white words on a white box), the box takes the labels'
    // background colour behind them instead.
    void SetTextFont(const QFont& font, const QColor& colour, const QColor& labelBackground);

public slots:
    void LabelMemoChange();
    void OKBtnClick();
    void CancelBtnClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // False (after telling the user) when the text holds characters the
    // question's code page cannot hold. The text given by SetText is always
    // storable: it was read from the file.
    bool TextStorable();
    QString Given_;
};

// The program's one text dialog, created on first use.
TTextDialog* TextDialog();
// Deletes the program's text dialog if it was ever made (at the program's end).
void DeleteTextDialog();
