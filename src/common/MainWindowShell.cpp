/*
 * Builds the pieces both programs' main windows share. The constructor creates the Help and About
 * actions, the help router and the untitled word menu. The Re-open menu and the Appearance,
 * Language and Help menus appear only when the derived window calls AddReopenMenu and
 * AddShellMenus. Recent files and window placement are stored under the program description's
 * registry key, and LoadRecentFiles and SaveRecentFiles need AddReopenMenu first, since
 * RecentFileList is null until then. SetupHelp enables the two help actions only when the pages
 * exist, and RebuildWordMenu refills the word menu from the derived window's ShownQuestion.
 */
#include "MainWindowShell.h"

#include "AboutBox.h"
#include "AppearanceMenu.h"
#include "CommonUi.h"
#include "HelpWindow.h"
#include "LanguageMenu.h"
#include "RecentFiles.h"
#include "WindowPlacement.h"
#include "WordMenu.h"
#include "platform/Errors.h"
#include "questions/Question.h"
#include "settings/AppPaths.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

// Kept in a free function because Q_INIT_RESOURCE cannot be used inside a namespace; it registers
// the resource file named common.
static void InitShellResources() { Q_INIT_RESOURCE(common); }

TMainWindowShell::TMainWindowShell(TProgramDescription program, QWidget* parent)
    : QMainWindow(parent), Program_(std::move(program)) {
    // A function-local static runs the registration once, for the first window built, before any
    // icon is looked up.
    static const bool resourcesReady = (InitShellResources(), true); // the icons below
    Q_UNUSED(resourcesReady);
    HelpContentsAction = new QAction(scn::CommonIcon(QStringLiteral("contents")), tr("Contents.."), this);
    HelpContentsAction->setObjectName(QStringLiteral("HelpContentsAction"));
    HelpContentsAction->setStatusTip(tr("Show the contents of the help"));
    HelpContentsAction->setToolTip(HelpContentsAction->statusTip());
    // Bound to the platform's standard help key, F1 on Windows.
    HelpContentsAction->setShortcut(QKeySequence::HelpContents);
    connect(HelpContentsAction, &QAction::triggered, this, &TMainWindowShell::ShowHelpContents);
    SearchHelpAction = new QAction(scn::CommonIcon(QStringLiteral("search")), tr("Search for help on.."), this);
    SearchHelpAction->setObjectName(QStringLiteral("SearchHelpAction"));
    SearchHelpAction->setStatusTip(tr("Search the help index"));
    SearchHelpAction->setToolTip(SearchHelpAction->statusTip());
    connect(SearchHelpAction, &QAction::triggered, this, &TMainWindowShell::SearchHelp);
    AboutAction = new QAction(scn::CommonIcon(QStringLiteral("about")), tr("About.."), this);
    AboutAction->setObjectName(QStringLiteral("AboutAction"));
    AboutAction->setStatusTip(tr("About this program"));
    AboutAction->setToolTip(AboutAction->statusTip());
    connect(AboutAction, &QAction::triggered, this, &TMainWindowShell::ShowAbout);
    // The router starts without a help window, which is why CloseHelp checks for one.
    HelpRouter = new THelpRouter(this);

    // Not added to the menu bar here; RebuildWordMenu fills it with the shown question's words.
    WordMenu = new QMenu(this);
    WordMenu->setObjectName(QStringLiteral("WordMenu"));
    WordMenu->setAccessibleName(tr("Words"));
}

// ---------------------------------------------------------------- recent files

void TMainWindowShell::AddReopenMenu(QMenu* fileMenu) {
    ReopenMenu = fileMenu->addMenu(scn::CommonIcon(QStringLiteral("reopen")), tr("Re-open.."));
    ReopenMenu->setObjectName(QStringLiteral("ReopenMenu"));
    ReopenMenu->menuAction()->setStatusTip(tr("Open one of the files used last"));
    RecentFileList = new TRecentFiles(ReopenMenu, this);
    RecentFileList->setObjectName(QStringLiteral("RecentFileList"));
    connect(RecentFileList, &TRecentFiles::Click, this, &TMainWindowShell::RecentFileClick);
}

void TMainWindowShell::LoadRecentFiles() {
    try {
        RecentFileList->LoadFromRegistry(Program_.RegistryKey);
    } catch (const Exception&) {
        // Clear drops any entries that were loaded before the failure.
        RecentFileList->Clear(); // an unreadable list starts empty
    }
}

void TMainWindowShell::SaveRecentFiles() {
    try {
        RecentFileList->SaveToRegistry(Program_.RegistryKey);
    } catch (const Exception&) {
        // not stored; the session ends all the same
    }
}

// ---------------------------------------------------------------- placement

bool TMainWindowShell::RestoreWindowState() { return scn::RestoreWindowState(this, Program_.RegistryKey); }

void TMainWindowShell::SaveWindowState() { scn::SaveWindowState(this, Program_.RegistryKey); }

void TMainWindowShell::PlaceWindowDefault() { scn::PlaceWindowDefault(this); }

// ---------------------------------------------------------------- menus, help, About

void TMainWindowShell::AddShellMenus() {
    AppearanceMenu = new TAppearanceMenu(this);
    menuBar()->addMenu(AppearanceMenu);
    LanguageMenu = new TLanguageMenu(Program_.RegistryKey, Program_.Title, this);
    menuBar()->addMenu(LanguageMenu);
    HelpMenu = menuBar()->addMenu(tr("&Help"));
    HelpMenu->setObjectName(QStringLiteral("HelpMenu"));
    HelpMenu->addAction(HelpContentsAction);
    HelpMenu->addAction(SearchHelpAction);
    HelpMenu->addSeparator();
    HelpMenu->addAction(AboutAction);
}

void TMainWindowShell::SetupHelp() {
    // HelpFolder is relative, so ProgramFile resolves it first; Available then decides both
    // actions, and calling SetupHelp again re-evaluates them.
    HelpRouter->SetHelpFolder(scn::ProgramFile(Program_.HelpFolder), Program_.HelpTitle);
    const bool available = HelpRouter->Available();
    HelpContentsAction->setEnabled(available);
    SearchHelpAction->setEnabled(available);
}

void TMainWindowShell::ShowHelpContents() { HelpRouter->ShowContents(); }

void TMainWindowShell::SearchHelp() { HelpRouter->ShowIndex(QString()); }

void TMainWindowShell::ShowAbout() {
    // Modal and on the stack, so the box is gone once exec returns.
    TAboutBox about(this, scn::ProgramFile(Program_.AboutPicture), Program_.Version);
    // Puts the box's centre on the window's: a window centre of (500,400) and a box rect centre of
    // (150,100) move the box's top-left corner to (350,300).
    about.move(geometry().center() - about.rect().center());
    about.exec();
}

void TMainWindowShell::CloseHelp() {
    // Window() may still be null when help was never opened.
    if (HelpRouter->Window())
        HelpRouter->Window()->close();
}

// ---------------------------------------------------------------- word menu

void TMainWindowShell::RebuildWordMenu() {
    // With no question shown, the menu keeps its previous words.
    if (const TQuestion* question = ShownQuestion())
        scn::RebuildWordMenu(WordMenu, *question, question->LabelFont, font().pointSize());
}
