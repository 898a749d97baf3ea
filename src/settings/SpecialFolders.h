#pragma once
// The shell's special folders the programs use, by their Windows numbers.

#include <QString>

namespace scn {

constexpr int CSIDL_PERSONAL = 5;          // the user's documents folder
constexpr int CSIDL_COMMON_APPDATA = 35;   // data shared by all users

} // namespace scn

// The folder's path without a trailing separator; empty when the number is
// not one of the above or the folder does not exist (it is never created).
QString GetSpecialFolder(int csidl);
