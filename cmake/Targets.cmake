# One target to a folder. A target is made of the sources that lie directly in its folder and is named after the
# folder's path: src/model/records is `model-records`, tests/model/records is `test-model-records`.
#
# WIDGETS marks a target that uses Qt Widgets; all others get Qt Core alone. LINK names what else it needs.

set(FENLOCK_CORE_HEADERS
    <algorithm> <array> <chrono> <functional> <map> <memory> <optional> <span> <variant> <vector>
    <QCoreApplication> <QDateTime> <QDir> <QHash> <QMap> <QObject> <QSet> <QString> <QTimer> <QVariant>)
set(FENLOCK_WIDGET_HEADERS
    ${FENLOCK_CORE_HEADERS} <QAction> <QApplication> <QCheckBox> <QComboBox> <QDialog> <QKeyEvent> <QLabel>
    <QLineEdit> <QPainter> <QPushButton> <QTableView> <QTreeView> <QWidget>)

# All that is installed, and no tests.
add_custom_target(programs)

# A target that only holds precompiled headers for others to reuse.
function(fenlock_precompile name)
    cmake_parse_arguments(ARG "" "" "HEADERS;LINK" ${ARGN})
    file(CONFIGURE OUTPUT "${name}.cpp" CONTENT "")
    add_library(${name} OBJECT EXCLUDE_FROM_ALL "${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp")
    target_link_libraries(${name} PRIVATE fenlock-options ${ARG_LINK})
    target_precompile_headers(${name} PRIVATE ${ARG_HEADERS})
endfunction()

function(_fenlock_folder_name out root)
    file(RELATIVE_PATH path "${PROJECT_SOURCE_DIR}/${root}" "${CMAKE_CURRENT_SOURCE_DIR}")
    string(REPLACE "/" "-" path "${path}")
    set(${out} "${path}" PARENT_SCOPE)
endfunction()

function(_fenlock_folder_sources out)
    file(GLOB sources CONFIGURE_DEPENDS *.cpp *.h)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

function(_fenlock_configure target widgets headers)
    target_link_libraries(${target} PUBLIC fenlock-options Qt6::Core)
    if(widgets)
        target_link_libraries(${target} PUBLIC Qt6::Widgets)
        if(headers STREQUAL test-headers) # <QTest> depends on whether Qt Network is linked.
            target_link_libraries(${target} PUBLIC Qt6::Network)
        endif()
        target_precompile_headers(${target} REUSE_FROM ${headers}-widgets)
    else()
        target_precompile_headers(${target} REUSE_FROM ${headers}-core)
    endif()
endfunction()

# Adds every sub-folder that has a CMakeLists.txt.
function(fenlock_add_subdirectories)
    file(GLOB lists CONFIGURE_DEPENDS */CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory("${folder}")
    endforeach()
endfunction()

# fenlock_library([WIDGETS] [LINK ...]): the folder's sources, but for main.cpp, as a static library.
function(fenlock_library)
    cmake_parse_arguments(ARG "WIDGETS" "" "LINK" ${ARGN})
    _fenlock_folder_name(name src)
    _fenlock_folder_sources(sources)
    add_library(${name} STATIC ${sources})
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    # A file that is new in the folder causes a new configuration, but would not make moc look again.
    file(REMOVE "${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/timestamp")
    _fenlock_configure(${name} ${ARG_WIDGETS} headers)
    target_link_libraries(${name} PUBLIC ${ARG_LINK})
endfunction()

# fenlock_program(<name> [LINK ...]): the folder's main.cpp as an installed program.
function(fenlock_program name)
    cmake_parse_arguments(ARG "" "" "LINK" ${ARGN})
    add_executable(${name} main.cpp)
    target_link_libraries(${name} PRIVATE fenlock-options ${ARG_LINK})
    add_dependencies(programs ${name})
    install(TARGETS ${name})
endfunction()

# fenlock_test([WIDGETS] [LINK ...] [NEEDS <programs that the tests start>...]): the folder's tests.
function(fenlock_test)
    cmake_parse_arguments(ARG "WIDGETS" "" "LINK;NEEDS" ${ARGN})
    _fenlock_folder_name(name tests)
    _fenlock_folder_sources(sources)
    add_executable(test-${name} ${sources})
    set_target_properties(test-${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/tests/bin")
    _fenlock_configure(test-${name} ${ARG_WIDGETS} test-headers)
    target_link_libraries(test-${name} PRIVATE $<IF:$<BOOL:${ARG_WIDGETS}>,test-main-widgets,test-main> ${ARG_LINK})
    if(ARG_NEEDS)
        add_dependencies(test-${name} ${ARG_NEEDS})
    endif()
    gtest_discover_tests(test-${name} TEST_PREFIX "${name}/" DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
        NO_PRETTY_VALUES PROPERTIES TIMEOUT 180)
endfunction()

# fenlock_benchmark(<source> [WIDGETS] [LINK ...] [NEEDS ...]): built by the target `benchmarks`.
function(fenlock_benchmark source)
    cmake_parse_arguments(ARG "WIDGETS" "" "LINK;NEEDS" ${ARGN})
    cmake_path(GET source STEM name)
    add_executable(${name} EXCLUDE_FROM_ALL ${source})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/tests/bench/bin")
    _fenlock_configure(${name} ${ARG_WIDGETS} test-headers)
    target_link_libraries(${name} PRIVATE $<IF:$<BOOL:${ARG_WIDGETS}>,bench-main-widgets,bench-main> ${ARG_LINK})
    if(ARG_NEEDS)
        add_dependencies(${name} ${ARG_NEEDS})
    endif()
    add_dependencies(benchmarks ${name})
endfunction()

# fenlock_fuzzer(<source> [LINK ...]): built by the target `fuzzers`, in the `fuzz` preset.
function(fenlock_fuzzer source)
    cmake_parse_arguments(ARG "" "" "LINK" ${ARGN})
    cmake_path(GET source STEM name)
    add_executable(${name} EXCLUDE_FROM_ALL ${source})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/tests/fuzz/bin")
    target_link_libraries(${name} PRIVATE fenlock-options ${ARG_LINK})
    target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/tests/fuzz")
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    add_dependencies(fuzzers ${name})
endfunction()
