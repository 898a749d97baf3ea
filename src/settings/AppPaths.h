#pragma once
// Where the files that lie "beside the program" are found: Help/, Media/ and
// PQ.ini. A Windows program keeps them in its own folder; installed on Linux
// the programs follow the file-system hierarchy instead, so each file is
// looked up, in order, in:
//
//   1. the program's own folder (a copy unpacked into one folder, or a PQ.ini
//      put beside a program in a build tree);
//   2. for PQ.ini only: <sysconfdir>/scenara (/etc/scenara for a package
//      installed under /usr), where a school's IT staff put their settings;
//   3. the installed data folder <prefix>/share/scenara, <prefix> being the
//      folder above the program's bin/ folder (so a relocated install works);
//   4. the data/ folder of the source tree, but only for a program started
//      from its own build tree (an installed program never reads the tree it
//      was built from).
//
// The common data folder shared by all users (where the sample questions live
// under Brightwell/Scenara/sample) is <prefix>/share of the program's own
// installation when that holds Brightwell/Scenara, else the first system data
// folder (XDG_DATA_DIRS) that does.

#include <QString>
#include <QStringList>

namespace scn {

// The folders searched for files beside the program, in order (existing or not).
QStringList ProgramFileFolders();

// The full path of a file or folder beside the program (relative uses '/'),
// the first place where it exists; empty when it exists nowhere.
QString ProgramFile(const QString& relative);

// The PQ.ini to read: the first that exists of the program's folder,
// <sysconfdir>/scenara, <prefix>/share/scenara and, from a build tree, the
// source data/ folder. When none exists, the path in the program's folder
// (reading it gives the defaults).
QString ProgramIniFile();

// The data folder of the installation this program belongs to: <prefix>/share
// for a program in <prefix>/bin; empty when the program does not lie in a
// folder named bin.
QString InstalledDataFolder();

// The common data folder holding Brightwell/Scenara (see above); empty when
// no candidate holds it.
QString CommonDataFolderWithSamples();

} // namespace scn
