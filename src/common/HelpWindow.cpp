/*
 * A help viewer over a folder of HTML pages, plus a router that opens it on request. The window
 * reads every page once when it is built, keeping each file's title, lower-cased plain text and
 * keywords. Its contents tree comes from the links in index.html, and its index list is refilled
 * from Search on each keystroke. Activating an entry in either one shows that file in the browser.
 * THelpRouter creates the window on first use, only when the folder holds index.html, and reuses
 * it after that.
 */
#include "HelpWindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QString ReadText(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // Pages are read as UTF-8. A file that cannot be opened gives empty text, so its title falls
    // back to the file name.
    return QString::fromUtf8(f.readAll());
}

// A QTextDocument parses the HTML so that tags and entities drop out of the text used for
// full-text search and for contents labels.
QString PlainText(const QString& html) {
    QTextDocument doc;
    doc.setHtml(html);
    return doc.toPlainText();
}

} // namespace

THelpWindow::THelpWindow(const QString& folder, const QString& title, QWidget* parent)
    : QMainWindow(parent), Folder_(folder) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(title);
    // The window stays alive after it is closed, so the router can show the same window again.
    setAttribute(Qt::WA_DeleteOnClose, false);
    resize(900, 640);

    auto* splitter = new QSplitter(this);
    Tabs = new QTabWidget(splitter);
    Tabs->setAccessibleName(tr("Help navigation"));

    ContentsTree = new QTreeWidget;
    ContentsTree->setHeaderHidden(true);
    ContentsTree->setAccessibleName(tr("Contents"));
    Tabs->addTab(ContentsTree, tr("Contents"));

    auto* indexPage = new QWidget;
    auto* indexLayout = new QVBoxLayout(indexPage);
    indexLayout->setContentsMargins(4, 4, 4, 4);
    SearchEdit = new QLineEdit;
    SearchEdit->setPlaceholderText(tr("Type a word to find"));
    SearchEdit->setAccessibleName(tr("Search"));
    SearchEdit->setClearButtonEnabled(true);
    IndexList = new QListWidget;
    IndexList->setAccessibleName(tr("Index"));
    indexLayout->addWidget(SearchEdit);
    indexLayout->addWidget(IndexList);
    Tabs->addTab(indexPage, tr("Index"));

    Browser = new QTextBrowser(splitter);
    Browser->setAccessibleName(tr("Help page"));
    // Relative links and images inside the pages resolve against the help folder.
    Browser->setSearchPaths({Folder_});
    Browser->setOpenExternalLinks(true);
    splitter->setStretchFactor(1, 3);
    splitter->setSizes({250, 650});
    setCentralWidget(splitter);

    LoadPages();

    connect(ContentsTree, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { ShowPage(item->data(0, Qt::UserRole).toString()); });
    connect(SearchEdit, &QLineEdit::textChanged, this, &THelpWindow::FillIndex);
    // Enter in the search box opens the first entry of the sorted list, if there is one.
    connect(SearchEdit, &QLineEdit::returnPressed, this, [this] {
        if (IndexList->count() > 0)
            IndexItemActivated(IndexList->item(0));
    });
    connect(IndexList, &QListWidget::itemClicked, this, &THelpWindow::IndexItemActivated);
    connect(IndexList, &QListWidget::itemActivated, this, &THelpWindow::IndexItemActivated);
    FillIndex(QString());
}

void THelpWindow::LoadPages() {
    const QDir dir(Folder_);
    static const QRegularExpression titleRe(QStringLiteral("<title>(.*?)</title>"),
                                            QRegularExpression::CaseInsensitiveOption |
                                                QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression keysRe(
        QStringLiteral("<meta\\s+name=\"keywords\"\\s+content=\"([^\"]*)\""),
        QRegularExpression::CaseInsensitiveOption);
    for (const QString& file : dir.entryList({QStringLiteral("*.html"), QStringLiteral("*.htm")}, QDir::Files)) {
        const QString html = ReadText(dir.filePath(file));
        const QString title = titleRe.match(html).captured(1).trimmed();
        Titles_[file] = title.isEmpty() ? file : title;
        PageText_[file] = PlainText(html).toLower();
        // Each comma-separated keyword becomes an index entry that points at this file. So does
        // each page's title, except the title of the contents page.
        for (const QString& k : keysRe.match(html).captured(1).split(',', Qt::SkipEmptyParts))
            Keywords_.insert(k.trimmed(), file);
        if (!title.isEmpty() && file != QLatin1String("index.html"))
            Keywords_.insert(title, file);
    }
    // Contents: the links of the contents page, in order.
    static const QRegularExpression linkRe(QStringLiteral("<a\\s+href=\"([^\"#:]+\\.html)[^\"]*\"[^>]*>(.*?)</a>"),
                                           QRegularExpression::CaseInsensitiveOption |
                                               QRegularExpression::DotMatchesEverythingOption);
    // The top item stands for the contents page itself. It uses the page's title, or the window
    // title when index.html gave none.
    auto* top = new QTreeWidgetItem(ContentsTree, {Titles_.value(QStringLiteral("index.html"), windowTitle())});
    top->setData(0, Qt::UserRole, QStringLiteral("index.html"));
    auto it = linkRe.globalMatch(ReadText(dir.filePath(QStringLiteral("index.html"))));
    QStringList seen;
    while (it.hasNext()) {
        const auto m = it.next();
        // A page linked twice is listed once, at its first link. The pattern does not match links
        // with a colon or # before ".html", such as external addresses.
        if (seen.contains(m.captured(1)))
            continue;
        seen << m.captured(1);
        auto* item = new QTreeWidgetItem(top, {PlainText(m.captured(2)).simplified()});
        item->setData(0, Qt::UserRole, m.captured(1));
    }
    ContentsTree->expandAll();
}

QStringList THelpWindow::Search(const QString& text) const {
    const QString needle = text.trimmed();
    QStringList found;
    // With an empty needle every keyword is listed; a keyword already in the list is not added
    // again.
    for (auto it = Keywords_.constBegin(); it != Keywords_.constEnd(); ++it)
        if ((needle.isEmpty() || it.key().contains(needle, Qt::CaseInsensitive)) && !found.contains(it.key()))
            found << it.key();
    // Full-text search is used only when no keyword matches. A page qualifies when its text
    // contains every blank-separated word, in any order: "colour code" matches a page containing
    // both "colour" and "code". The entry listed is the page's title.
    if (found.isEmpty() && !needle.isEmpty()) {
        const QStringList words = needle.toLower().split(' ', Qt::SkipEmptyParts);
        for (auto it = PageText_.constBegin(); it != PageText_.constEnd(); ++it) {
            bool all = true;
            for (const QString& w : words)
                all = all && it.value().contains(w);
            if (all)
                found << Titles_.value(it.key());
        }
    }
    found.sort(Qt::CaseInsensitive);
    return found;
}

void THelpWindow::FillIndex(const QString& text) {
    IndexList->clear();
    for (const QString& entry : Search(text)) {
        auto* item = new QListWidgetItem(entry, IndexList);
        // An entry is either a keyword or, from the full-text fallback, a page title. The keyword
        // lookup is tried first, then a reverse lookup of the title in Titles_.
        QString page = Keywords_.value(entry);
        if (page.isEmpty())
            page = Titles_.key(entry);
        item->setData(Qt::UserRole, page);
    }
}

void THelpWindow::IndexItemActivated(QListWidgetItem* item) {
    if (item)
        ShowPage(item->data(Qt::UserRole).toString());
}

void THelpWindow::ShowPage(const QString& fileName) {
    // An entry whose page could not be found carries an empty name and does nothing.
    if (fileName.isEmpty())
        return;
    Browser->setSource(QUrl::fromLocalFile(QDir(Folder_).filePath(fileName)));
}

void THelpWindow::ShowContents() {
    Tabs->setCurrentIndex(0);
    ShowPage(QStringLiteral("index.html"));
}

void THelpWindow::ShowIndex(const QString& keyword) {
    Tabs->setCurrentIndex(1);
    // Setting the text fires textChanged, which refills the index with the matches for that
    // keyword.
    SearchEdit->setText(keyword);
    SearchEdit->setFocus();
}

THelpRouter::THelpRouter(QWidget* owner) : QObject(owner), Owner_(owner) {}

void THelpRouter::SetHelpFolder(const QString& folder, const QString& title) {
    Folder_ = folder;
    Title_ = title;
}

// Both Show methods do nothing unless a folder is set and it contains index.html; this is checked
// on every call.
bool THelpRouter::Available() const {
    return !Folder_.isEmpty() && QFileInfo(QDir(Folder_).filePath(QStringLiteral("index.html"))).isFile();
}

THelpWindow* THelpRouter::EnsureWindow() {
    if (!Window_)
        Window_ = new THelpWindow(Folder_, Title_, Owner_);
    // Qt::Window makes the owned window a separate top-level window. Showing, raising and
    // activating it on each request brings a hidden or covered window to the front.
    Window_->setWindowFlag(Qt::Window, true);
    Window_->show();
    Window_->raise();
    Window_->activateWindow();
    return Window_;
}

void THelpRouter::ShowContents() {
    if (Available())
        EnsureWindow()->ShowContents();
}

void THelpRouter::ShowIndex(const QString& keyword) {
    if (Available())
        EnsureWindow()->ShowIndex(keyword);
}
