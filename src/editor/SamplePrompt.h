#pragma once
// The prompt offering the sample questions at start, and whether to show it
// (the value "NoShow" of the editor's "StartUp" settings key).

#include <QDialog>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;

// The settings key of the prompt.
QString StartUpKey();

// True when the key cannot be opened for reading; otherwise the negation of
// "NoShow". A key without "NoShow" raises ERegistryException
// ("Failed to get data for 'NoShow'"); one of another type "Invalid data type".
bool StartUpPromptWanted();

class TSamplePrompt : public QDialog {
    Q_OBJECT
public:
    explicit TSamplePrompt(QWidget* owner);

    QFrame* Banner = nullptr;
    QLabel* QuestionLabel = nullptr;
    QCheckBox* DontAskAgainBox = nullptr;
    QPushButton* YesBtn = nullptr;
    QPushButton* NoBtn = nullptr;

    // Every close (Yes, No or the close button) stores the check box in "NoShow".
    void done(int result) override;

public slots:
    void YesBtnClick();
    void NoBtnClick();
};
