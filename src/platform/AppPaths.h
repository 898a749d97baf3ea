#pragma once
// Where the files that lie "beside the program" are found: Help/, Media/ and
// PQ.ini. Looked up, in order: the program's own folder; the installed data
// folder (<prefix>/share/scenara, beside <prefix>/bin); the source tree's
// data/ folder, for programs started from a build tree.

#include <QString>

namespace scn {

// The full path of a file or folder beside the program (relative uses '/'),
// the first place where it exists; empty when it exists nowhere.
QString ProgramFile(const QString& relative);

// The folder PQ.ini is read from for this program (it need not exist there).
QString ProgramIniFile();

} // namespace scn
