// Prints where this program, wherever it is copied, finds the files beside
// it, its PQ.ini and the sample folder. The install checks copy it into
// scratch layouts and compare its answers with the layout.

#include "settings/AppPaths.h"
#include "settings/SpecialFolders.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    out << "help=" << scn::ProgramFile(QStringLiteral("Help")) << "\n";
    out << "media=" << scn::ProgramFile(QStringLiteral("Media/SCN.png")) << "\n";
    out << "ini=" << scn::ProgramIniFile() << "\n";
    out << "common=" << GetSpecialFolder(scn::CSIDL_COMMON_APPDATA) << "\n";
    return 0;
}
