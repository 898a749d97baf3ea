#pragma once
// The code page of question files in both programs' File menu: "Encoding of
// question files" (Automatic, from the locale, or one code page; remembered
// in the program's settings) and "Reopen with encoding" (reads the open
// file again in another code page), and the status bar's word on it.

#include <QLabel>
#include <QMenu>
#include <functional>

class QActionGroup;

// Radio items: Automatic first, then each code page; choosing one sets the
// code page that files are opened in and new questions written in.
class TEncodingMenu : public QMenu {
    Q_OBJECT
public:
    explicit TEncodingMenu(QWidget* parent = nullptr);

signals:
    // After the choice was set: 0 for automatic, or a code page number.
    void Chosen(int number);

private:
    void UpdateChecks();
    QActionGroup* Group_;
};

// One item per code page, the open question's ticked; choosing one calls
// reopen with its number.
class TReopenWithEncodingMenu : public QMenu {
    Q_OBJECT
public:
    TReopenWithEncodingMenu(std::function<int()> current, std::function<void(int)> reopen, QWidget* parent = nullptr);

private:
    QActionGroup* Group_;
};

// The right end of the status bar: the code page of the open question, and a
// note when some of its bytes stand for no character there.
class TEncodingStatus : public QLabel {
    Q_OBJECT
public:
    explicit TEncodingStatus(QWidget* parent = nullptr);
    void Show(int codePage, bool unreadable);
};

namespace scn {
// The choice is the DWORD "CodePage" of the program's key: 0 automatic.
void LoadCodePageChoice(const QString& key);
void SaveCodePageChoice(const QString& key);
} // namespace scn
