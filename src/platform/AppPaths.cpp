/*
 * Finds the files shipped with the program by trying a fixed list of folders in order and
 * returning the first path that exists. ProgramIniFile falls back to the program's own folder when
 * no folder holds the file.
 */
#include "AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace scn {

static QStringList SearchFolders() {
    const QString bin = QCoreApplication::applicationDirPath();
    QStringList folders{bin, QDir::cleanPath(bin + "/../share/scenara")};
#ifdef SCENARA_SOURCE_DATA_DIR
    folders << QStringLiteral(SCENARA_SOURCE_DATA_DIR);
#endif
    return folders;
}

QString ProgramFile(const QString& relative) {
    for (const QString& folder : SearchFolders()) {
        const QString path = QDir(folder).filePath(relative);
        if (QFileInfo::exists(path))
            return path;
    }
    // Empty means no folder in the list holds the file.
    return {};
}

QString ProgramIniFile() {
    const QString found = ProgramFile(QStringLiteral("PQ.ini"));
    return found.isEmpty() ? QDir(QCoreApplication::applicationDirPath()).filePath("PQ.ini") : found;
}

} // namespace scn
