# A part of the program built as a module that the program loads for the one thing it does
# (the window, the balance check): the program then pays for the module's libraries only when
# it needs them. It stands beside the programs, as an install puts it (or in
# lib/tolvaro/plugins). Of its symbols only the entry point is exported: the program holds
# copies of the lower layers too, and each keeps to its own.
#
#     tolvaro_program_module(TARGET OUTPUT_NAME LIBRARY SOURCES...)
function(tolvaro_program_module target output library)
    add_library(${target} MODULE ${ARGN})
    target_link_libraries(${target} PRIVATE ${library})
    target_link_options(${target} PRIVATE -Wl,--exclude-libs,ALL)
    set_target_properties(${target} PROPERTIES PREFIX "" OUTPUT_NAME ${output}
        LIBRARY_OUTPUT_DIRECTORY ${TOLVARO_PROGRAM_DIR}
        CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
endfunction()
