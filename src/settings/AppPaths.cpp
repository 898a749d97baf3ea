/*
 * Works out the folders where the program's own files are looked up. It draws on three kinds of
 * place: the program's folder, a share folder beside a bin folder, and a source data folder
 * compiled in for build-tree runs. ProgramFile and ProgramIniFile walk those folders in order and
 * take the first match. ProgramIniFile also puts the sysconf folder second and falls back to a
 * path in the program folder. CommonDataFolderWithSamples looks for the samples subfolder in the
 * installed share folder first, then in the system data folders.
 */
#include "AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace scn {

namespace {

QString ProgramFolder() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath());
}

// True when the running program lies inside the build tree it was built in.
bool RunningFromBuildTree() {
#ifdef SCENARA_BUILD_DIR
    const QString build = QDir::cleanPath(QStringLiteral(SCENARA_BUILD_DIR));
    const QString bin = ProgramFolder();
    // The added '/' keeps a sibling such as /x/build2 from matching a build tree at /x/build.
    return bin == build || bin.startsWith(build + '/');
#else
    return false;
#endif
}

QString SourceDataFolder() {
#ifdef SCENARA_SOURCE_DATA_DIR
    // Outside the build tree the compiled-in source path is ignored, so the result is empty.
    if (RunningFromBuildTree())
        return QDir::cleanPath(QStringLiteral(SCENARA_SOURCE_DATA_DIR));
#endif
    return {};
}

QString SysconfFolder() {
#ifdef SCENARA_SYSCONF_DIR
    return QDir::cleanPath(QStringLiteral(SCENARA_SYSCONF_DIR) + "/scenara");
#else
    return QStringLiteral("/etc/scenara");
#endif
}

QString SamplesBelow(const QString& dataFolder) {
    return QDir(dataFolder).filePath(QStringLiteral("Brightwell/Scenara"));
}

} // namespace

QString InstalledDataFolder() {
    const QDir bin(ProgramFolder());
    // A program in /opt/scenara/bin gives /opt/scenara/share; one in /home/u/app gives empty.
    if (bin.dirName() != QLatin1String("bin"))
        return {};
    return QDir::cleanPath(bin.absolutePath() + "/../share");
}

QStringList ProgramFileFolders() {
    QStringList folders{ProgramFolder()};
    const QString share = InstalledDataFolder();
    if (!share.isEmpty())
        folders << share + "/scenara";
    const QString source = SourceDataFolder();
    if (!source.isEmpty())
        folders << source;
    return folders;
}

QString ProgramFile(const QString& relative) {
    for (const QString& folder : ProgramFileFolders()) {
        const QString path = QDir(folder).filePath(relative);
        if (QFileInfo::exists(path))
            return path;
    }
    return {};
}

QString ProgramIniFile() {
    const QString name = QStringLiteral("PQ.ini");
    QStringList folders = ProgramFileFolders();
    // Inserting at index 1 searches the sysconf folder after the program folder but before share
    // and source.
    folders.insert(1, SysconfFolder());
    for (const QString& folder : folders) {
        const QString path = QDir(folder).filePath(name);
        // isFile rather than exists, so a folder named like the ini is passed over.
        if (QFileInfo(path).isFile())
            return path;
    }
    return QDir(ProgramFolder()).filePath(name);
}

QString CommonDataFolderWithSamples() {
    QStringList candidates;
    const QString own = InstalledDataFolder();
    if (!own.isEmpty())
        candidates << own;
    const QString user = QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    for (const QString& dir : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        // standardLocations also lists the user's writable folder; only the own installation and
        // shared system folders count.
        if (QDir::cleanPath(dir) != user)
            candidates << QDir::cleanPath(dir);
    }
    for (const QString& dir : candidates) {
        if (QFileInfo(SamplesBelow(dir)).isDir())
            return dir;
    }
    return {};
}

} // namespace scn
