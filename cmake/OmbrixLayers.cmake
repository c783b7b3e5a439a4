# ombrix_add_layer(<folder> [DEPENDS <folders...>])
#
# Makes installer/<folder> one layer of the library: an object library, ombrix_<folder>, whose sources
# see the headers of their own folder and of the folders it DEPENDS on (and theirs), nothing else. An
# include of a header from a layer above fails to compile, so the folders keep their order:
#
#   common < payload < remote < repositories < operations < components < core < gui
#
# A call that has to go upward goes through an interface that the lower layer declares and the upper
# one implements or registers. The layer's objects become part of the static library ombrix, whose
# users see every layer. Call it first in the folder's own CMakeLists.txt, then add the sources to
# ombrix_<folder> and finish with ombrix_moc_per_header(ombrix_<folder>).
function(ombrix_add_layer folder)
    cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
    set(layer ombrix_${folder})
    add_library(${layer} OBJECT)
    target_include_directories(${layer} PUBLIC "${PROJECT_SOURCE_DIR}/installer/${folder}")
    target_link_libraries(${layer}
        PUBLIC Qt5::Core Qt5::CorePrivate Qt5::Network Qt5::Qml Qt5::Xml Qt5::Concurrent LibArchive::LibArchive
        PRIVATE Qt5::Widgets Qt5::Gui)
    foreach(dependency IN LISTS ARG_DEPENDS)
        target_link_libraries(${layer} PUBLIC ombrix_${dependency})
    endforeach()
    ombrix_set_compile_options(${layer})
    target_compile_definitions(${layer} PRIVATE QT_NO_CAST_FROM_ASCII)
    target_link_libraries(ombrix PUBLIC ${layer})
endfunction()
