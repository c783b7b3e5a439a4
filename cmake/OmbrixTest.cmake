# ombrix_add_test(<name> SOURCES <files...> [LIBRARIES <libs...>])
#
# Builds a QtTest executable linked against the library and registers it with CTest. Every test runs
# headless (offscreen platform) with a private runtime directory and its own cache directory.
function(ombrix_add_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ombrix Qt5::Test ${ARG_LIBRARIES})
    ombrix_set_compile_options(${name})
    target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/tests/common")
    target_compile_definitions(${name} PRIVATE OMBRIX_TEST_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}")
    set(runtime_dir "${CMAKE_BINARY_DIR}/test-runtime/${name}")
    file(MAKE_DIRECTORY "${runtime_dir}")
    file(CHMOD "${runtime_dir}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
    add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}")
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;XDG_RUNTIME_DIR=${runtime_dir};XDG_CACHE_HOME=${runtime_dir}/cache;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/cmake/lsan.supp:print_suppressions=0"
        TIMEOUT 300)
endfunction()
