# Warnings, defines and sanitizers shared by the library, the executables and the tests.

if(OMBRIX_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

# A program depends only on the shared libraries it calls: the static library lists every module it
# may need, but a test of the lock file must not load the script engine or the widgets.
add_link_options(LINKER:--as-needed)

add_compile_definitions(
    QT_NO_CAST_TO_ASCII
    QT_NO_URL_CAST_FROM_STRING
    QT_USE_QSTRINGBUILDER
    QT_NO_FOREACH
    QT_DISABLE_DEPRECATED_BEFORE=0x050F00)

function(ombrix_set_compile_options target)
    target_compile_options(${target} PRIVATE
        -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual -Wformat=2)
    # Every build type logs the place of a warning, as a Debug build does by itself, so log lines
    # read the same in each.
    target_compile_definitions(${target} PRIVATE $<$<NOT:$<CONFIG:Debug>>:QT_MESSAGELOGCONTEXT>)
    if(OMBRIX_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()

# ombrix_moc_per_header(<target>)
#
# Gives each header of a static library target that declares a meta-object its own moc object file,
# in place of AUTOMOC's one combined file. A program then takes from the library only the classes it
# uses: the combined file refers to every class at once and would drag the whole library, and every
# module it calls, into the smallest test. Call it after all sources of the target are added, in the
# directory that created the target.
function(ombrix_moc_per_header target)
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    set(headers)
    foreach(source IN LISTS sources)
        if(NOT source MATCHES "\\.h$")
            continue()
        endif()
        get_filename_component(header "${source}" ABSOLUTE BASE_DIR "${source_dir}")
        file(STRINGS "${header}" declarations REGEX "^[ \t]*(Q_OBJECT|Q_GADGET|Q_NAMESPACE)")
        if(declarations)
            list(APPEND headers "${header}")
        endif()
    endforeach()
    qt5_wrap_cpp(mocs ${headers} TARGET ${target})
    target_sources(${target} PRIVATE ${mocs})
    set_source_files_properties(${headers} PROPERTIES SKIP_AUTOMOC ON)
endfunction()
