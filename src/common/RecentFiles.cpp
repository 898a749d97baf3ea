/*
 * Keeps a list of file paths, newest first and capped at MaxItems, and mirrors it into a menu with
 * one action per entry. Every change (Add, Clear, loading) ends by refilling the menu from
 * scratch. Choosing an entry moves it to the top before Click is emitted. Loading reads the
 * numbered registry values oldest first and passes each through Add, so the newest ends on top and
 * duplicates that differ only in case collapse into one entry; saving writes the list back
 * numbered from "1".
 */
#include "RecentFiles.h"

#include "settings/Registry.h"

#include <QAction>
#include <QMenu>

TRecentFiles::TRecentFiles(QMenu* menu, QObject* parent) : QObject(parent), Menu_(menu) { Rebuild(); }

QString TRecentFiles::FileNamePart(const QString& path) {
    // lastIndexOf gives -1 when the separator is absent, so a bare name keeps cut at -1 and mid(0)
    // returns all of it; for "C:\a/b\c.txt" the larger index is 6 and the result is "c.txt".
    const qsizetype cut = std::max(path.lastIndexOf('/'), path.lastIndexOf('\\'));
    return path.mid(cut + 1);
}

QString TRecentFiles::Caption(int index, const QString& path) {
    // Index 0 gives "&1 name": the ampersand makes the digit the item's keyboard mnemonic.
    return QStringLiteral("&%1 %2").arg(index + 1).arg(FileNamePart(path));
}

void TRecentFiles::Add(const QString& path) {
    if (path.isEmpty())
        return;
    // Add keeps the list free of duplicates, so at most one match can exist and the loop stops at
    // it.
    for (qsizetype i = 0; i < Items_.size(); ++i) {
        if (Items_[i].compare(path, Qt::CaseInsensitive) == 0) {
            Items_.removeAt(i);
            break;
        }
    }
    Items_.prepend(path);
    while (Items_.size() > MaxItems)
        Items_.removeLast();
    Rebuild();
}

void TRecentFiles::Clear() {
    Items_.clear();
    Rebuild();
}

void TRecentFiles::Rebuild() {
    if (!Menu_)
        return;
    // Drops the previous actions, and their connections with them, before the list is shown again.
    Menu_->clear();
    for (int i = 0; i < Items_.size(); ++i) {
        // The path is captured by value, so the handler still has it after Items_ changes.
        const QString path = Items_[i];
        QAction* a = Menu_->addAction(Caption(i, path));
        a->setStatusTip(path);
        a->setToolTip(path);
        a->setData(path);
        connect(a, &QAction::triggered, this, [this, path] {
            Add(path);
            emit Click(path);
        });
    }
    // An empty list greys out the whole submenu.
    Menu_->menuAction()->setEnabled(!Items_.isEmpty());
}

void TRecentFiles::LoadFromRegistry(const QString& key) {
    Items_.clear();
    TRegistry reg;
    if (reg.OpenKey(key + QStringLiteral("\\MRU"), true)) {
        // Counts down so that "1", the newest, is added last and ends up on top; with values 1=a
        // and 2=b, b is added first and then a, giving a, b.
        for (int n = MaxItems; n >= 1; --n) {
            QString path;
            try {
                path = reg.ReadString(QString::number(n));
            } catch (const ERegistryException&) {
                continue; // a value of another type is no file name
            }
            if (!path.isEmpty())
                Add(path);
        }
    }
    Rebuild();
}

void TRecentFiles::SaveToRegistry(const QString& key) const {
    TRegistry reg;
    if (!reg.OpenKey(key + QStringLiteral("\\MRU"), true))
        return;
    try {
        for (int n = 1; n <= MaxItems; ++n) {
            // With two entries this writes "1" and "2", and deletes "3" and "4" if they exist, so
            // no stale entries are loaded again.
            if (n <= Items_.size())
                reg.WriteString(QString::number(n), Items_[n - 1]);
            else if (reg.ValueExists(QString::number(n)))
                reg.DeleteValue(QString::number(n));
        }
    } catch (const ERegistryException&) {
        // settings that cannot be written are not stored; nothing to report
    }
}
