# `cpack -G DEB` in the build folder makes tolvaro_<version>_<arch>.deb from the system
# layout's install rules, whichever layout the build installs by default.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tolvaro)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Tolvaro developers")
set(CPACK_PACKAGE_CONTACT "Tolvaro developers <tolvaro@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "meter for the cost of a time- or volume-billed connection")
set(CPACK_PACKAGE_DESCRIPTION
    "Tolvaro meters what an internet connection billed by time or by volume costs\n\
while you are online. The tariff is so many currency units every so many\n\
seconds or minutes, or a ruleset: prices by weekday, time of day and holiday, a\n\
fee per connection, a minimum and a price per block of data beyond an\n\
allowance. While a session runs, Tolvaro counts the time and the data, prices\n\
the session and shows the time online, the bill and the running total in its\n\
window, its title and its tray tooltip.\n\
.\n\
Sessions start and stop by themselves with a PPP link or a dial-up connection\n\
of NetworkManager. Every session goes into a history with totals, charts, an\n\
export to CSV and budgets in money, time or data. The bill of a session cut\n\
short by a crash is offered for recovery at the next start. The command line\n\
serves scripts and status bars, and quotes what a call will cost.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};Tolvaro;system;/")
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT) # tolvaro_2.5.0_amd64.deb
set(CPACK_DEBIAN_PACKAGE_SECTION net)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
if(TOLVARO_HOMEPAGE)
    set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${TOLVARO_HOMEPAGE})
endif()
# The libraries come from dpkg-shlibdeps; what the programs load at run time and cannot do
# without is named here: the Qt platform plugins, the SQLite driver of the history, and the
# faces with the widths of the fonts the windows' fixed layout is made for (Liberation, the
# metric twins of Arial and Times; another face is set smaller to fit, which reads worse).
# Recommended: a sans face for the rest of the interface, Qt's Wayland platform for a Wayland
# session (without it the program says that the plugin is missing) and xdg-open for the log
# (without it the program says that it finds nothing to open the log with), the Noto faces for the
# scripts of its translations that the Latin faces lack (Arabic, Persian, Bengali, Devanagari) and
# Qt's own translations for the standard buttons and dialogs.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6sql6-sqlite, fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "fonts-dejavu-core, qt6-wayland, xdg-utils, fonts-noto-core, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
