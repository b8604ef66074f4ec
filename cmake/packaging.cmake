# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: `cpack -G DEB` in a build folder makes
# crepusk_<version>_<arch>.deb from what `cmake --install` puts under /usr.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME crepusk)
set(CPACK_PACKAGE_VENDOR Crepusk)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Crepusk <${CREPUSK_EMAIL}>")
set(CPACK_PACKAGE_HOMEPAGE_URL ${CREPUSK_WEB})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# No semicolons: CMake would read them as list separators.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Crepusk tells the local clock times of sunrise and sunset for a place and\n"
    "day. Its window holds a month calendar, and a location dialog picks the\n"
    "place from a city list or by longitude, latitude, time zone and daylight\n"
    "saving. The command-line program crepusk-table writes a day, a month or a\n"
    "year of sunrise, sunset and twilight times as a text table, CSV, JSON or\n"
    "iCalendar. The background program crepusk-reminders shows a desktop\n"
    "notification every day at a chosen event of the sun, such as half an hour\n"
    "before sunset.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Debug information stays in the build; the package ships stripped programs.
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Crepusk <${CREPUSK_EMAIL}>")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${CREPUSK_WEB})
# Libraries are worked out from the programs; what the programs open at run
# time is named here: the fonts of the result boxes and dialogs, the
# toolkit's platform plugins (the X11 and Wayland ones are not linked) and the
# gazetteer library, opened at the first search.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-dejavu-core, fonts-comic-neue, fonts-liberation2, qt6-qpa-plugins, libgeonames0")
# Native on Wayland desktops; without it the program runs through XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The reminders' autostart entry lies in /etc: the user's edits to it survive
# an upgrade.
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${PROJECT_SOURCE_DIR}/packaging/conffiles)

include(CPack)
