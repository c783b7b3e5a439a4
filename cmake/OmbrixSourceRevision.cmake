# Sets OMBRIX_SOURCE_REVISION to the short identifier of the checked-out source revision, or
# "0000000" outside a git checkout. The version texts of the program name it.
find_package(Git QUIET)
set(OMBRIX_SOURCE_REVISION "0000000")
if(GIT_FOUND)
    execute_process(COMMAND "${GIT_EXECUTABLE}" rev-parse --short=7 HEAD
        WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}" OUTPUT_VARIABLE revision
        OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE revision_result)
    if(revision_result EQUAL 0 AND revision)
        set(OMBRIX_SOURCE_REVISION "${revision}")
    endif()
endif()
