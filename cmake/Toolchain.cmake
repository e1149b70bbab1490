# How everything is compiled. The flags live in one target, `fenlock-options`, which every other target links.

set(FENLOCK_SANITIZERS "" CACHE STRING "What to pass to -fsanitize=, if anything")

add_library(fenlock-options INTERFACE)
target_include_directories(fenlock-options INTERFACE "${PROJECT_SOURCE_DIR}/src")
target_compile_definitions(fenlock-options INTERFACE QT_DISABLE_DEPRECATED_BEFORE=0x060400 QT_NO_FOREACH)
target_compile_options(fenlock-options INTERFACE
    -fPIC -Wall -Wextra -Wpedantic -Werror -Wnon-virtual-dtor -Woverloaded-virtual -Wimplicit-fallthrough
    -Wno-missing-field-initializers # designated initializers rely on the members' defaults
    $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local>)

if(FENLOCK_SANITIZERS)
    target_compile_options(fenlock-options INTERFACE
        -fsanitize=${FENLOCK_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(fenlock-options INTERFACE -fsanitize=${FENLOCK_SANITIZERS})
endif()
# A fuzz target's main is the fuzzer's, which checks for leaks itself.
if(FENLOCK_SANITIZERS MATCHES "address" AND NOT FENLOCK_SANITIZERS MATCHES "fuzzer")
    add_library(fenlock-leak-check STATIC "${PROJECT_SOURCE_DIR}/cmake/LeakCheckAsMainReturns.cpp")
    target_link_libraries(fenlock-options INTERFACE fenlock-leak-check)
    target_link_options(fenlock-options INTERFACE LINKER:--wrap=main)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # These settings let precompiled headers be cached, and let several checkouts share the cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime "${CCACHE}")
    target_compile_options(fenlock-options INTERFACE "$<$<CXX_COMPILER_ID:Clang>:SHELL:-Xclang -fno-pch-timestamp>")
endif()

find_program(MOLD mold)
if(MOLD)
    target_link_options(fenlock-options INTERFACE -fuse-ld=mold)
endif()
target_link_options(fenlock-options INTERFACE LINKER:--as-needed)
