# Packs the templates, pictures and texts into bin/bingo.rcc, which the engine maps at start, and makes the sounds
# in bin/sounds/, which it reads as it plays them. Editing a picture, a text or a sound compiles and links nothing;
# editing a template also compiles it to byte code (`compiled_templates`), which every program of the game links.
#
#   :/qml/Vantry/...     every QML file of src/, and the qmldir of the module `Vantry`
#   :/pictures/...       assets/pictures/
#   :/data/...           assets/data/
#   :/strings.tsv        every strings.tsv of src/, joined
#   bin/sounds/...       what the recipes of assets/sounds/ make

set(generated ${PROJECT_BINARY_DIR}/resources)
set(resource_entries "")
set(resource_files "")
set(sound_files "")

macro(vantry_resource alias path)
    string(APPEND resource_entries "<file alias=\"${alias}\">${path}</file>\n")
    list(APPEND resource_files ${path})
endmacro()

# A QML file with a capital name is a type of the module, unless its folder has one too (Views/, Popups/).
file(GLOB_RECURSE qml_files CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/src/*.qml)
set(qmldir "module Vantry\n")
foreach(qml IN LISTS qml_files)
    vantry_resource(qml/Vantry/${qml} ${PROJECT_SOURCE_DIR}/src/${qml})
    if(qml MATCHES "(^|/)[a-z][^/]*/([A-Z][^/]*)\\.qml$")
        set(type ${CMAKE_MATCH_2})
        file(STRINGS ${PROJECT_SOURCE_DIR}/src/${qml} is_singleton REGEX "^pragma Singleton" LIMIT_COUNT 1)
        if(is_singleton)
            string(APPEND qmldir "singleton ")
        endif()
        string(APPEND qmldir "${type} 1.0 ${qml}\n")
    endif()
endforeach()
file(CONFIGURE OUTPUT ${generated}/qmldir CONTENT "${qmldir}")

# Each template compiled ahead, so that the engine neither parses nor compiles it as the app runs. The source stays in
# the resource file: the engine uses the compiled one only while the source there is the one it was made from.
set(compiled_templates "")
foreach(qml IN LISTS qml_files)
    set(compiled ${generated}/compiled/${qml}.cpp)
    add_custom_command(OUTPUT ${compiled}
        COMMAND ${CMAKE_COMMAND} -DCOMPILER=$<TARGET_FILE:Qt6::qmlcachegen> -DSOURCE=${PROJECT_SOURCE_DIR}/src/${qml}
            -DRESOURCE_PATH=/qml/Vantry/${qml} -DOUTPUT=${compiled} -P ${CMAKE_CURRENT_LIST_DIR}/compile-template.cmake
        DEPENDS ${PROJECT_SOURCE_DIR}/src/${qml} ${CMAKE_CURRENT_LIST_DIR}/compile-template.cmake Qt6::qmlcachegen
        COMMENT "Compiling ${qml}")
    list(APPEND compiled_templates ${compiled})
endforeach()
add_library(compiled_templates OBJECT ${compiled_templates})
target_link_libraries(compiled_templates PRIVATE vantry_common)
target_precompile_headers(compiled_templates REUSE_FROM vantry_pch)
vantry_resource(qml/Vantry/qmldir ${generated}/qmldir)

file(GLOB_RECURSE asset_files CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets
    ${PROJECT_SOURCE_DIR}/assets/pictures/* ${PROJECT_SOURCE_DIR}/assets/data/*)
foreach(asset IN LISTS asset_files)
    vantry_resource(${asset} ${PROJECT_SOURCE_DIR}/assets/${asset})
endforeach()

file(GLOB_RECURSE string_tables CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/strings.tsv)
add_custom_command(OUTPUT ${generated}/strings.tsv
    COMMAND ${PROJECT_SOURCE_DIR}/scripts/join-strings ${generated}/strings.tsv ${string_tables}
    DEPENDS ${PROJECT_SOURCE_DIR}/scripts/join-strings ${string_tables}
    COMMENT "Joining the language table")
vantry_resource(strings.tsv ${generated}/strings.tsv)

include(${PROJECT_SOURCE_DIR}/assets/sounds/Sounds.cmake OPTIONAL)

file(CONFIGURE OUTPUT ${generated}/bingo.qrc CONTENT "<RCC><qresource>\n${resource_entries}</qresource></RCC>\n")
add_custom_command(OUTPUT ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/bingo.rcc
    COMMAND Qt6::rcc --binary --no-compress ${generated}/bingo.qrc -o ${generated}/bingo.rcc
    COMMAND ${CMAKE_COMMAND} -E rename ${generated}/bingo.rcc ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/bingo.rcc
    DEPENDS ${generated}/bingo.qrc ${resource_files}
    COMMENT "Packing the resources")
file(MAKE_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
add_custom_target(built_in DEPENDS ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/bingo.rcc ${sound_files})

# Everything that the programs read at run time.
add_custom_target(resources ALL)
add_dependencies(resources built_in)
