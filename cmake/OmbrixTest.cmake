# The Qt headers every test program includes, compiled once for all of them: parsing them is most of
# the time a test's source takes to compile. The set names only modules whose headers read no macro
# that differs between tests (QT_GUI_LIB, QT_WIDGETS_LIB: the test headers that read those, qtest.h
# among them, stay out), so that one precompiled file serves the tests with widgets and those without;
# a mismatch would fail the build (-Winvalid-pch under -Werror) rather than pass unnoticed.
# ombrix_add_test_headers() makes it, before the tests are added.
function(ombrix_add_test_headers)
    set(source "${CMAKE_CURRENT_BINARY_DIR}/ombrix_test_headers.cpp")
    file(CONFIGURE OUTPUT "${source}" CONTENT "// The precompiled headers of the tests are made with this empty unit.\n")
    add_library(ombrix_test_headers OBJECT "${source}")
    target_link_libraries(ombrix_test_headers PRIVATE ombrix Qt5::Test)
    ombrix_set_compile_options(ombrix_test_headers)
    target_precompile_headers(ombrix_test_headers PRIVATE
        <QtCore> <QtNetwork> <QtXml> <QtConcurrent>
        <QtTest/qtestcase.h> <QtTest/qtestdata.h> <QtTest/qbenchmark.h> <QtTest/qsignalspy.h>
        <QtTest/qtesteventloop.h>)
endfunction()

# A test compiled with the tests' precompiled headers. The compiler cache can only store such a
# compilation when told that the header's macros and the time macros are not its business
# (ccache's "precompiled headers" rules); it would otherwise compile every test afresh each time.
function(ombrix_use_test_headers target)
    target_precompile_headers(${target} REUSE_FROM ombrix_test_headers)
    # AUTOMOC's unit is empty for a test whose source includes its own moc file: loading the
    # precompiled headers would cost it more than they save elsewhere.
    set_source_files_properties("${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp"
        PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    if(CCACHE_PROGRAM AND CMAKE_CXX_COMPILER_LAUNCHER STREQUAL CCACHE_PROGRAM)
        set_target_properties(${target} PROPERTIES CXX_COMPILER_LAUNCHER
            "${CMAKE_COMMAND};-E;env;CCACHE_SLOPPINESS=pch_defines,time_macros;${CCACHE_PROGRAM}")
    endif()
endfunction()

# ombrix_add_test(<name> SOURCES <files...> [LIBRARIES <libs...>])
#
# Builds a QtTest executable linked against the library and registers it with CTest. Every test runs
# headless (offscreen platform) with a private runtime directory and its own cache directory.
function(ombrix_add_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ombrix Qt5::Test ${ARG_LIBRARIES})
    ombrix_set_compile_options(${name})
    ombrix_use_test_headers(${name})
    target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/tests/common")
    target_compile_definitions(${name} PRIVATE OMBRIX_TEST_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}")
    set(runtime_dir "${CMAKE_BINARY_DIR}/test-runtime/${name}")
    file(MAKE_DIRECTORY "${runtime_dir}")
    file(CHMOD "${runtime_dir}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
    add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}")
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;XDG_RUNTIME_DIR=${runtime_dir};XDG_CACHE_HOME=${runtime_dir}/cache;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/cmake/lsan.supp:print_suppressions=0"
        TIMEOUT 300)
    if(DEFINED OMBRIX_TEST_COST_${name})
        set_tests_properties(${name} PROPERTIES COST ${OMBRIX_TEST_COST_${name}})
    endif()
endfunction()
