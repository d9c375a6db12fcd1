# AddressSanitizer and UndefinedBehaviorSanitizer in every target built after this point; any
# finding ends the program with an error. The built-in defaults below reach every program the
# tests start (the desktop runs included), whatever environment they are given.
add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                    -fno-omit-frame-pointer)
add_link_options(-fsanitize=address,undefined)
add_library(sanitizer_defaults OBJECT ${CMAKE_CURRENT_LIST_DIR}/sanitizer_defaults.cpp)
link_libraries(sanitizer_defaults)
