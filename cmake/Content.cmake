# Packs each folder of sandbox/content/ into a bundle, and fills bin/content/, which the sandbox serves.
# docs/bundles.md says how to add one.

vantry_library(packer ${PROJECT_SOURCE_DIR}/tools/packer USES Qt6::Svg PkgConfig::LibZip OpenSSL::Crypto)
add_executable(bingo-packer ${PROJECT_SOURCE_DIR}/tools/packer/main.cpp)
vantry_prepare(bingo-packer)
target_link_libraries(bingo-packer PRIVATE packer)

set(content_source ${PROJECT_SOURCE_DIR}/sandbox/content)
set(stage ${PROJECT_BINARY_DIR}/bundles)
set(content ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/content)
# What the font libraries leave behind at exit, and the desktop that a build lacks, are of no concern here.
set(run_packer ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 QT_LOGGING_RULES=default.warning=false
    $<TARGET_FILE:bingo-packer>)

file(GLOB indexes CONFIGURE_DEPENDS ${content_source}/*/index.json)
set(bundle_folders "")
set(stamps "")
foreach(index IN LISTS indexes)
    cmake_path(GET index PARENT_PATH folder)
    cmake_path(GET folder FILENAME name)
    add_custom_command(OUTPUT ${stage}/${name}.stamp
        COMMAND ${run_packer} pack ${stage} ${PROJECT_SOURCE_DIR}/assets/pictures
            ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/sounds ${folder}
        DEPENDS bingo-packer ${index}
        DEPFILE ${stage}/${name}.d
        COMMENT "Packing the bundle ${name}")
    list(APPEND bundle_folders ${folder})
    list(APPEND stamps ${stage}/${name}.stamp)
endforeach()

add_custom_command(OUTPUT ${content}/catalogue.json
    COMMAND ${PROJECT_SOURCE_DIR}/scripts/join-strings ${stage}/languages.tsv
        ${generated}/strings.tsv ${content_source}/strings.tsv
    COMMAND ${run_packer} publish ${content} ${stage} ${stage}/languages.tsv ${bundle_folders}
    DEPENDS bingo-packer ${stamps} ${generated}/strings.tsv ${content_source}/strings.tsv
    COMMENT "Filling the content host")
add_custom_target(content DEPENDS ${content}/catalogue.json)
add_dependencies(content bingo-packer built_in)
add_dependencies(resources content)
