#pragma once
// The main window both programs are built on. It holds what the editor and
// the viewer share around their own work: File > Re-open.. with the recent
// files, the Appearance and Language menus, the Help menu with the help
// window and the About box, the window's place kept from one session to the
// next, and the word menu of the answering view. A program describes itself
// once (TProgramDescription); its window adds its own menus, toolbars and
// client area, and says which question it shows and what opening a recent
// file does.

#include <QMainWindow>
#include <QString>

class QAction;
class QMenu;
class THelpRouter;
class TQuestion;
class TRecentFiles;

struct TProgramDescription {
    QString RegistryKey;  // the program's settings key
    QString Title;        // the caption of its message boxes
    QString HelpFolder;   // its help pages, relative to the program's files
    QString HelpTitle;    // the help window's caption
    QString AboutPicture; // the About box's picture, relative to the program's files
    QString Version;      // the version the About box shows
};

class TMainWindowShell : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainWindowShell(TProgramDescription program, QWidget* parent = nullptr);

    const TProgramDescription& Program() const { return Program_; }

    // ---- File > Re-open.. ----
    // Reads the list from the settings; a list that cannot be read starts
    // empty.
    void LoadRecentFiles();
    // Writes it; a failure is not reported (the session is ending).
    void SaveRecentFiles();
    // An entry of the list was chosen (it has moved to the top).
    virtual void RecentFileClick(const QString& fileName) = 0;

    // ---- the window's place ----
    // The place saved last time; false when there is none to use. Raises the
    // settings store's error for a stored value of the wrong type.
    bool RestoreWindowState();
    void SaveWindowState();
    // The first place: a share of the screen, centred.
    void PlaceWindowDefault();

    // ---- Appearance, Language and Help ----
    // Points the help at the program's pages; without them the two help
    // commands are disabled.
    void SetupHelp();
    void ShowHelpContents();
    void SearchHelp();
    // The About box, centred on the window.
    void ShowAbout();
    // Closes the help window when it is open.
    void CloseHelp();

    // ---- the word menu of the answering view ----
    // Fills the word menu with the words of the question shown.
    void RebuildWordMenu();

protected:
    // The shell's controls, for the windows built on it.
    QMenu* ReopenMenu = nullptr;
    TRecentFiles* RecentFileList = nullptr; // object name "RecentFileList"
    QMenu* AppearanceMenu = nullptr;
    QMenu* LanguageMenu = nullptr;
    QMenu* HelpMenu = nullptr;
    QAction* HelpContentsAction = nullptr;
    QAction* SearchHelpAction = nullptr;
    QAction* AboutAction = nullptr;
    THelpRouter* HelpRouter = nullptr;
    QMenu* WordMenu = nullptr;

    // The question the window shows, or null.
    virtual const TQuestion* ShownQuestion() const = 0;
    // Adds "Re-open.." with the recent files to fileMenu.
    void AddReopenMenu(QMenu* fileMenu);
    // Adds Appearance, Language and Help to the menu bar, in that order.
    void AddShellMenus();

private:
    TProgramDescription Program_;
};
