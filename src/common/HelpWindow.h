#pragma once
// The programs' help: HTML pages in a folder beside the program
// (Help/LabelAuthor, Help/LabelPlay), shown in a help window with a contents
// tab (the links of index.html, in order) and a searchable index (the
// keywords each page names in <meta name="keywords">, and the pages' text).

#include <QMainWindow>
#include <QMap>

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QTabWidget;
class QTextBrowser;
class QTreeWidget;

class THelpWindow : public QMainWindow {
    Q_OBJECT
public:
    THelpWindow(const QString& folder, const QString& title, QWidget* parent = nullptr);

    void ShowContents();
    void ShowIndex(const QString& keyword);
    void ShowPage(const QString& fileName);

    // Index entries: keyword -> page file name.
    const QMultiMap<QString, QString>& Keywords() const { return Keywords_; }
    // Items the index shows for a typed text: keywords containing it, or,
    // when none does, the titles of pages whose text holds every word of it.
    QStringList Search(const QString& text) const;

    QTextBrowser* Browser = nullptr;
    QTabWidget* Tabs = nullptr;
    QTreeWidget* ContentsTree = nullptr;
    QLineEdit* SearchEdit = nullptr;
    QListWidget* IndexList = nullptr;

private:
    void LoadPages();
    void FillIndex(const QString& text);
    void IndexItemActivated(QListWidgetItem* item);

    QString Folder_;
    QMultiMap<QString, QString> Keywords_;
    QMap<QString, QString> Titles_;    // file -> title
    QMap<QString, QString> PageText_;  // file -> plain text, lower case
};

// Routes a program's help requests to its help window.
class THelpRouter : public QObject {
    Q_OBJECT
public:
    explicit THelpRouter(QWidget* owner);

    // folder: the help pages' folder (may be empty or missing).
    void SetHelpFolder(const QString& folder, const QString& title);
    // Whether the pages are there (index.html in the folder).
    bool Available() const;
    void ShowContents();
    void ShowIndex(const QString& keyword = {});
    THelpWindow* Window() const { return Window_; }

private:
    THelpWindow* EnsureWindow();
    QWidget* Owner_;
    QString Folder_;
    QString Title_;
    THelpWindow* Window_ = nullptr;
};
