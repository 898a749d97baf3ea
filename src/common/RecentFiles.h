#pragma once
// The recent-file list of the "Re-open.." submenu: at most four paths, newest
// first, kept in the subkey "MRU" of a program's settings key as values
// "1".."4" ("1" the newest).

#include <QObject>
#include <QStringList>

class QMenu;

class TRecentFiles : public QObject {
    Q_OBJECT
public:
    static constexpr int MaxItems = 4;

    // The entries are shown as the items of menu (which the list refills).
    explicit TRecentFiles(QMenu* menu, QObject* parent = nullptr);

    QStringList Items() const { return Items_; }
    int Count() const { return int(Items_.size()); }
    // Puts path on top; a path already there (compared without regard to
    // case) moves to the top instead; the oldest beyond four drops off.
    void Add(const QString& path);
    void Clear();

    // The menu caption of entry index (0-based): "&1 name".
    static QString Caption(int index, const QString& path);
    // The file-name part of a path (after its last '/' or '\').
    static QString FileNamePart(const QString& path);

    // Reads values "4".."1" of <key>\MRU, adding each non-empty one.
    // Opening the key creates it when it is missing, as the programs expect.
    void LoadFromRegistry(const QString& key);
    // Writes "1".."n" and deletes the values above the list's length.
    void SaveToRegistry(const QString& key) const;

signals:
    // An entry was chosen; it has already moved to the top.
    void Click(const QString& fileName);

private:
    void Rebuild();
    QMenu* Menu_;
    QStringList Items_;
};
