# Debian's hardening build flags (as dpkg-buildflags gives them with hardening=+all, less
# -Werror=format-security: a package's build never turns warnings into errors): a stack
# protector, the checked variants of the C library's string and memory functions where the
# build optimises (they need it), and read-only relocations resolved at start (bindnow).
add_compile_options(-fstack-protector-strong -Wformat -Wformat-security)
add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
add_link_options(LINKER:-z,relro,-z,now)
