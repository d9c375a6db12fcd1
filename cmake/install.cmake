# Two ways to install, one set of rules each, as install components:
#
# portable (the default): `cmake --install build --prefix ~/Tolvaro` (a folder the user owns)
# gives a ready program directory and the desktop's menu entry:
#   PREFIX/Tolvaro, fix, Tolvaro.ini, tolvaro.svg, tolvaro-48.png   the program directory
#   PREFIX/tolvaro-chart.so                                        the History window's charts
#   PREFIX/tolvaro-window.so                                       the windows, which Tolvaro loads
#   PREFIX/tolvaro-balance.so                                      --balance, which Tolvaro loads
#   PREFIX/share/applications/Tolvaro.desktop                      Exec by the program's path
#   PREFIX/share/icons/hicolor/{48x48,scalable}/apps/tolvaro.{png,svg}
#   PREFIX/share/metainfo/Tolvaro.metainfo.xml
# The program keeps its files beside itself when it can write there, so the program directory
# is the prefix itself unless TOLVARO_INSTALL_PROGRAM_DIR says otherwise (relative to it).
#
# system (-DTOLVARO_SYSTEM_LAYOUT=ON, and the Debian package): by the file-system hierarchy,
# for a prefix such as /usr that its users cannot write; each user's files then live in the
# user's XDG folders:
#   PREFIX/bin/tolvaro, PREFIX/bin/tolvaro-fix
#   PREFIX/lib/tolvaro/plugins/tolvaro-chart.so                     the History window's charts
#   PREFIX/lib/tolvaro/plugins/tolvaro-window.so                    the windows, which tolvaro loads
#   PREFIX/lib/tolvaro/plugins/tolvaro-balance.so                   --balance, which tolvaro loads
#   PREFIX/share/tolvaro/Tolvaro.ini                                the default settings
#   PREFIX/share/applications/Tolvaro.desktop                      Exec and TryExec by name
#   PREFIX/share/icons/hicolor/..., PREFIX/share/metainfo/Tolvaro.metainfo.xml
#   PREFIX/share/man/man1/tolvaro.1.gz, tolvaro-fix.1.gz, PREFIX/share/doc/tolvaro/
#   PREFIX/share/bash-completion/completions/tolvaro                the command line's completion
# The option picks what a plain `cmake --install` does; the other layout stays at hand with
# `cmake --install build --component portable|system`.
option(TOLVARO_SYSTEM_LAYOUT
       "Install by the file-system hierarchy (bin/, share/), for all users of a system" OFF)
set(TOLVARO_INSTALL_PROGRAM_DIR "." CACHE STRING
    "Portable layout: program directory (programs, settings file), relative to the prefix")
# Empty until the project has a web site: the metainfo and the package then name no homepage
# and no screenshots rather than addresses that do not exist.
set(TOLVARO_HOMEPAGE "" CACHE STRING
    "The project's web address, for the metainfo's homepage and screenshots (none when empty)")
# A build configured before kept the old placeholder address in its cache.
if(TOLVARO_HOMEPAGE STREQUAL "https://tolvaro.example.org")
    set_property(CACHE TOLVARO_HOMEPAGE PROPERTY VALUE "")
endif()
# The day this version is released: the metainfo's release and the Debian changelog's entry.
set(TOLVARO_RELEASE_DATE 2026-12-24)

if(TOLVARO_SYSTEM_LAYOUT)
    set(portable_only_on_request EXCLUDE_FROM_ALL)
    set(system_only_on_request)
else()
    set(portable_only_on_request)
    set(system_only_on_request EXCLUDE_FROM_ALL)
endif()

# The desktop entry of share/ is the system one (Exec by name). Installed portable, the
# entry names the program by its absolute path, known only at install time (the prefix may
# be given to `cmake --install`). The path is quoted and escaped as desktop entries require,
# so a prefix with blanks, quotes or dollar signs stays one argument.
set(portable_desktop_entry_code [[
    set(program_dir "${CMAKE_INSTALL_PREFIX}/@TOLVARO_INSTALL_PROGRAM_DIR@")
    cmake_path(NORMAL_PATH program_dir)
    string(REGEX REPLACE "/$" "" program_dir "${program_dir}")
    set(exec "${program_dir}/Tolvaro")
    foreach(c "\\" "\"" "`" "$")
        string(REPLACE "${c}" "\\${c}" exec "${exec}")
    endforeach()
    string(REPLACE "\\" "\\\\" exec "${exec}")
    string(REPLACE "\\" "\\\\" path "${program_dir}")
    file(READ "@PROJECT_SOURCE_DIR@/share/Tolvaro.desktop" entry)
    string(REGEX REPLACE "\nTryExec=[^\n]*" "" entry "${entry}")
    string(REGEX REPLACE "\nExec=[^\n]*" "\n<exec>" entry "${entry}")
    string(REPLACE "<exec>" "Exec=\"${exec}\"\nPath=${path}" entry "${entry}")
    set(entry_file "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/applications/Tolvaro.desktop")
    message(STATUS "Installing: ${entry_file}")
    file(WRITE "${entry_file}" "${entry}")
]])
string(CONFIGURE "${portable_desktop_entry_code}" portable_desktop_entry_code @ONLY)

# The metainfo's homepage and screenshots, when there is a homepage to put them on.
set(TOLVARO_METAINFO_URLS)
if(TOLVARO_HOMEPAGE)
    string(CONCAT TOLVARO_METAINFO_URLS
           "<url type=\"homepage\">${TOLVARO_HOMEPAGE}</url>\n"
           "  <screenshots>\n"
           "    <screenshot type=\"default\">\n"
           "      <caption>The main window during a session: the total, the bill and the time "
           "online</caption>\n"
           "      <image>${TOLVARO_HOMEPAGE}/docs/main-window.png</image>\n"
           "    </screenshot>\n"
           "    <screenshot>\n"
           "      <caption>The settings dialog: currency, tariff and options</caption>\n"
           "      <image>${TOLVARO_HOMEPAGE}/docs/settings-dialog.png</image>\n"
           "    </screenshot>\n"
           "  </screenshots>")
endif()

# The Debian changelog's date for the release day, as RFC 5322 writes it (noon UTC), with
# the weekday by Sakamoto's method.
string(REGEX MATCH "^([0-9]+)-([0-9]+)-([0-9]+)$" release_date_parts "${TOLVARO_RELEASE_DATE}")
set(release_year ${CMAKE_MATCH_1})
math(EXPR release_month "${CMAKE_MATCH_2} + 0")
math(EXPR release_day "${CMAKE_MATCH_3} + 0")
set(month_offsets 0 3 2 5 0 3 5 1 4 6 2 4)
set(month_names Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
set(weekday_names Sun Mon Tue Wed Thu Fri Sat)
math(EXPR month_index "${release_month} - 1")
list(GET month_offsets ${month_index} month_offset)
list(GET month_names ${month_index} month_name)
set(weekday_year ${release_year})
if(release_month LESS 3)
    math(EXPR weekday_year "${release_year} - 1")
endif()
math(EXPR weekday "(${weekday_year} + ${weekday_year} / 4 - ${weekday_year} / 100 + \
                    ${weekday_year} / 400 + ${month_offset} + ${release_day}) % 7")
list(GET weekday_names ${weekday} weekday_name)
if(release_day LESS 10)
    set(release_day 0${release_day})
endif()
set(TOLVARO_CHANGELOG_DATE
    "${weekday_name}, ${release_day} ${month_name} ${release_year} 12:00:00 +0000")
configure_file(share/debian/changelog.in doc/changelog @ONLY)

# The metainfo names the programs each layout installs.
foreach(layout portable system)
    if(layout STREQUAL portable)
        set(TOLVARO_BINARIES "<binary>Tolvaro</binary>\n    <binary>fix</binary>")
    else()
        set(TOLVARO_BINARIES "<binary>tolvaro</binary>\n    <binary>tolvaro-fix</binary>")
    endif()
    configure_file(share/Tolvaro.metainfo.xml.in ${layout}/Tolvaro.metainfo.xml @ONLY)
endforeach()

# --- portable ---
# A system prefix is no program directory: the portable layout would put the programs and the
# settings file straight into /usr. Refused before anything is copied.
install(CODE [[
    cmake_path(NORMAL_PATH CMAKE_INSTALL_PREFIX OUTPUT_VARIABLE prefix)
    string(REGEX REPLACE "(.)/$" "\\1" prefix "${prefix}")
    if(prefix STREQUAL "")
        set(prefix /)
    endif()
    if(prefix MATCHES "^(/|/usr|/usr/local)$")
        message(FATAL_ERROR "${prefix} is a system prefix, and the portable layout would put "
                "the programs straight into it. Configure with -DTOLVARO_SYSTEM_LAYOUT=ON, or "
                "install with: cmake --install <build> --component system --prefix ${prefix}")
    endif()
]] COMPONENT portable ${portable_only_on_request})
install(TARGETS Tolvaro fix RUNTIME DESTINATION ${TOLVARO_INSTALL_PROGRAM_DIR}
        COMPONENT portable ${portable_only_on_request})
# The chart, window and balance modules beside the program, where the program looks for them
# first.
install(TARGETS tolvaro_chart tolvaro_window_module tolvaro_balance_module
        LIBRARY DESTINATION ${TOLVARO_INSTALL_PROGRAM_DIR}
        COMPONENT portable ${portable_only_on_request})
install(FILES share/Tolvaro.ini DESTINATION ${TOLVARO_INSTALL_PROGRAM_DIR}
        COMPONENT portable ${portable_only_on_request})
install(FILES share/icons/tolvaro.svg share/icons/tolvaro-48.png
        DESTINATION ${TOLVARO_INSTALL_PROGRAM_DIR}
        COMPONENT portable ${portable_only_on_request})
install(CODE "${portable_desktop_entry_code}" COMPONENT portable ${portable_only_on_request})

# --- system ---
install(PROGRAMS $<TARGET_FILE:Tolvaro> DESTINATION bin RENAME tolvaro
        COMPONENT system ${system_only_on_request})
install(PROGRAMS $<TARGET_FILE:fix> DESTINATION bin RENAME tolvaro-fix
        COMPONENT system ${system_only_on_request})
# The modules in the program's private library folder, bin/../lib/tolvaro/plugins, where
# the program looks for them next; not executable, as Debian has shared libraries. A folder
# below lib/tolvaro: CPack gives a package with a shared object in lib/ or a folder right
# under it scripts that run ldconfig, which a module that nothing links against does not need.
install(FILES $<TARGET_FILE:tolvaro_chart> $<TARGET_FILE:tolvaro_window_module>
              $<TARGET_FILE:tolvaro_balance_module>
        DESTINATION lib/tolvaro/plugins COMPONENT system ${system_only_on_request})
install(FILES share/Tolvaro.ini DESTINATION share/tolvaro
        COMPONENT system ${system_only_on_request})
install(FILES share/Tolvaro.desktop DESTINATION share/applications
        COMPONENT system ${system_only_on_request})
# Completed by bash-completion, which loads it when `tolvaro` is first completed.
install(FILES share/bash-completion/tolvaro DESTINATION share/bash-completion/completions
        COMPONENT system ${system_only_on_request})
# Stripped where the install asks for it (`cmake --install --strip`, and cpack).
set(strip_code [[
    if(CMAKE_INSTALL_DO_STRIP)
        foreach(file bin/tolvaro bin/tolvaro-fix lib/tolvaro/plugins/tolvaro-chart.so
                     lib/tolvaro/plugins/tolvaro-window.so lib/tolvaro/plugins/tolvaro-balance.so)
            execute_process(COMMAND "@CMAKE_STRIP@" --strip-unneeded --remove-section=.comment
                                    --remove-section=.note
                            "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${file}")
        endforeach()
    endif()
]])
string(CONFIGURE "${strip_code}" strip_code @ONLY)
install(CODE "${strip_code}" COMPONENT system ${system_only_on_request})
# Debian's manual pages and changelog are compressed, without a time stamp in the gzip header.
set(compressed_docs)
foreach(page tolvaro.1 tolvaro-fix.1)
    add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/man/${page}.gz
                       COMMAND ${CMAKE_COMMAND} -E make_directory man
                       COMMAND gzip -9n -c ${PROJECT_SOURCE_DIR}/share/man/${page}
                               > man/${page}.gz
                       DEPENDS share/man/${page} VERBATIM)
    list(APPEND compressed_docs ${CMAKE_CURRENT_BINARY_DIR}/man/${page}.gz)
    install(FILES ${CMAKE_CURRENT_BINARY_DIR}/man/${page}.gz DESTINATION share/man/man1
            COMPONENT system ${system_only_on_request})
endforeach()
add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/doc/changelog.gz
                   COMMAND ${CMAKE_COMMAND} -E make_directory doc
                   COMMAND gzip -9n -c ${CMAKE_CURRENT_BINARY_DIR}/doc/changelog
                           > doc/changelog.gz
                   DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/doc/changelog VERBATIM)
list(APPEND compressed_docs ${CMAKE_CURRENT_BINARY_DIR}/doc/changelog.gz)
add_custom_target(compressed_docs ALL DEPENDS ${compressed_docs})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/doc/changelog.gz share/debian/copyright
        DESTINATION share/doc/tolvaro COMPONENT system ${system_only_on_request})

# --- both ---
foreach(layout portable system)
    set(on_request ${${layout}_only_on_request})
    install(FILES share/icons/tolvaro-48.png DESTINATION share/icons/hicolor/48x48/apps
            RENAME tolvaro.png COMPONENT ${layout} ${on_request})
    install(FILES share/icons/tolvaro.svg DESTINATION share/icons/hicolor/scalable/apps
            COMPONENT ${layout} ${on_request})
    install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${layout}/Tolvaro.metainfo.xml
            DESTINATION share/metainfo COMPONENT ${layout} ${on_request})
endforeach()

include(cmake/package.cmake)
