# `cmake --install build --prefix ~/Tolvaro` (a folder the user owns) gives a ready program
# directory and the desktop's menu entry:
#   PREFIX/Tolvaro, fix, Tolvaro.ini, tolvaro.svg, tolvaro-48.png   the program directory
#   PREFIX/share/applications/Tolvaro.desktop
#   PREFIX/share/icons/hicolor/{48x48,scalable}/apps/tolvaro.{png,svg}
#   PREFIX/share/metainfo/Tolvaro.metainfo.xml
# The program keeps its meter files beside itself, so its directory must be writable by the
# user who runs it; the program directory is therefore the prefix itself unless
# TOLVARO_INSTALL_PROGRAM_DIR says otherwise (relative to the prefix).
set(TOLVARO_INSTALL_PROGRAM_DIR "." CACHE STRING
    "Program directory (programs, settings file, meter files), relative to the prefix")

install(TARGETS Tolvaro fix RUNTIME DESTINATION ${TOLVARO_INSTALL_PROGRAM_DIR})
install(FILES share/Tolvaro.ini DESTINATION ${TOLVARO_INSTALL_PROGRAM_DIR})
# The icons are optional so that a tree without them still installs.
install(FILES share/icons/tolvaro.svg share/icons/tolvaro-48.png
        DESTINATION ${TOLVARO_INSTALL_PROGRAM_DIR} OPTIONAL)
install(FILES share/icons/tolvaro-48.png DESTINATION share/icons/hicolor/48x48/apps
        RENAME tolvaro.png OPTIONAL)
install(FILES share/icons/tolvaro.svg DESTINATION share/icons/hicolor/scalable/apps OPTIONAL)
install(FILES share/Tolvaro.metainfo.xml DESTINATION share/metainfo)

# The menu entry names the program by its absolute path, known only at install time (the
# prefix may be given to `cmake --install`). The path is quoted and escaped as desktop entries
# require, so a prefix with blanks, quotes or dollar signs stays one argument.
set(desktop_entry_code [[
    set(program_dir "${CMAKE_INSTALL_PREFIX}/@TOLVARO_INSTALL_PROGRAM_DIR@")
    cmake_path(NORMAL_PATH program_dir)
    string(REGEX REPLACE "/$" "" program_dir "${program_dir}")
    set(exec "${program_dir}/Tolvaro")
    foreach(c "\\" "\"" "`" "$")
        string(REPLACE "${c}" "\\${c}" exec "${exec}")
    endforeach()
    string(REPLACE "\\" "\\\\" exec "${exec}")
    string(REPLACE "\\" "\\\\" path "${program_dir}")
    # The entry of share/ names the program plainly; installed, it names it by its path.
    file(READ "@PROJECT_SOURCE_DIR@/share/Tolvaro.desktop" entry)
    string(REGEX REPLACE "\nExec=[^\n]*" "\n<exec>" entry "${entry}")
    string(REPLACE "<exec>" "Exec=\"${exec}\"\nPath=${path}" entry "${entry}")
    set(entry_file "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/applications/Tolvaro.desktop")
    message(STATUS "Installing: ${entry_file}")
    file(WRITE "${entry_file}" "${entry}")
]])
string(CONFIGURE "${desktop_entry_code}" desktop_entry_code @ONLY)
install(CODE "${desktop_entry_code}")
