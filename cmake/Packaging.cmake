# The Debian package, built with CPack:
#   cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr
#   cmake --build build-release && (cd build-release && cpack)
# gives build-release/scenara_<version>_<arch>.deb, installable with
# "apt install ./scenara_<version>_<arch>.deb". The libraries it needs are
# found by dpkg-shlibdeps; what the programs load at run time without linking
# (fonts, Qt plugins) is listed by hand.

if(NOT CMAKE_INSTALL_PREFIX STREQUAL "/usr")
  message(STATUS "Packaging: the .deb installs under /usr; configure with "
                 "-DCMAKE_INSTALL_PREFIX=/usr so that the programs look for "
                 "PQ.ini in /etc/scenara (now ${CMAKE_INSTALL_FULL_SYSCONFDIR}/scenara)")
endif()

set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "scenara")
set(CPACK_PACKAGE_VENDOR "Brightwell")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "picture questions: label-the-diagram editor and viewer")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://example.org/scenara")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Scenara developers <scenara-dev@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION "education")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_FILE_NAME "DEB-DEFAULT")
# CPack indents these lines and marks the empty ones; the synopsis is the
# summary above.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"Scenara makes and answers picture questions: a picture with label boxes,
each joined by a line to the point it names, and an instructions text.

LabelAuth, the editor, lets a teacher place the labels on a bitmap, JPEG
or metafile picture, save the question as a .pq file and print it as an
answer sheet or a student worksheet. LabelPlay, the viewer, lets a student
fill each empty box by choosing its word from a list. pqtool checks,
describes and renders question files from the command line, and gives file
managers thumbnails of them.

Four sample questions are included: the parts of a flower, the water
cycle, a bicycle and the human heart.")

set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so invisible to dpkg-shlibdeps: the fonts with the
# metrics of Arial and Tahoma that questions name, a font for the Greek,
# Cyrillic and Hebrew letters they lack, and the Qt plugins for the display,
# picture formats (WebP and TIFF come from qt6-image-formats-plugins) and SVG.
# libheif (HEIC photos) is loaded when the first photo is read, so it is
# listed here too; its decoder of HEVC comes with it (libde265).
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "fonts-liberation, fonts-wine, fonts-dejavu-core, qt6-qpa-plugins, qt6-image-formats-plugins, libqt6svg6, libheif1")
# librsvg (SVG drawings with markers or text) and cairo are loaded when the
# first such drawing is read, so they are listed here too.
string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", librsvg2-2, libcairo2")
# The Noto fonts stand in for the Arabic, Thai, Chinese, Japanese and Korean
# letters of questions written in those languages. The platform theme plugins give the programs the desktop's own file dialogs
# (GTK desktops, and the XDG desktop portal in sandboxes and on KDE); without
# them Qt's own dialogs show. Qt's own texts (standard buttons and dialogs)
# in the user's language come from qt6-translations-l10n.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
  "shared-mime-info, desktop-file-utils, hicolor-icon-theme, qt6-gtk-platformtheme, qt6-xdgdesktopportal-platformtheme, fonts-noto-core, fonts-noto-cjk, qt6-translations-l10n")

include(CPack)
