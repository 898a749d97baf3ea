#include "SpecialFolders.h"

#include "AppPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString WithoutTrailingSeparator(QString path) {
    while (path.size() > 1 && (path.endsWith('/') || path.endsWith('\\')))
        path.chop(1);
    return path;
}

} // namespace

QString GetSpecialFolder(int csidl) {
    QString path;
    if (csidl == scn::CSIDL_PERSONAL) {
        path = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    } else if (csidl == scn::CSIDL_COMMON_APPDATA) {
        // The data folder that holds this installation's shared files
        // (Brightwell/Scenara), so that a package installed under /usr finds
        // its samples although /usr/local/share comes first in XDG_DATA_DIRS.
        path = scn::CommonDataFolderWithSamples();
    }
    if (path.isEmpty() && csidl == scn::CSIDL_COMMON_APPDATA) {
        // Otherwise the first system-wide data folder (XDG_DATA_DIRS), not the user's own.
        const QString user = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        for (const QString& dir : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
            if (QDir::cleanPath(dir) != QDir::cleanPath(user)) {
                path = dir;
                break;
            }
        }
    }
    if (path.isEmpty() || !QFileInfo(path).isDir())
        return {};
    return WithoutTrailingSeparator(QDir::toNativeSeparators(path));
}

