# Every target is compiled with the same flags, so that one precompiled header serves them all.
add_library(vantry_common INTERFACE)
target_include_directories(vantry_common INTERFACE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
target_link_libraries(vantry_common INTERFACE Qt6::Core Qt6::Gui Qt6::Network Qt6::Qml Qt6::Quick)
target_compile_definitions(vantry_common INTERFACE QT_NO_FOREACH)

file(CONFIGURE OUTPUT pch.cpp CONTENT "")
add_library(vantry_pch OBJECT ${PROJECT_BINARY_DIR}/pch.cpp)
target_link_libraries(vantry_pch PRIVATE vantry_common)
target_precompile_headers(vantry_pch PRIVATE
    <algorithm> <any> <array> <cmath> <coroutine> <deque> <functional> <map> <memory> <optional> <ranges> <set>
    <stdexcept> <typeindex> <unordered_map> <variant> <vector>
    <QColor> <QDateTime> <QDir> <QEasingCurve> <QFile> <QHash> <QImage> <QPointer> <QQmlComponent> <QQmlEngine>
    <QQuickItem> <QRegularExpression> <QString> <QUrl> <QVariant> <QVector2D>)

get_target_property(moc_program Qt6::moc LOCATION)
configure_file(${CMAKE_CURRENT_LIST_DIR}/moc.in moc @ONLY FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

function(vantry_prepare target)
    set_target_properties(${target} PROPERTIES AUTOMOC ON AUTOMOC_EXECUTABLE ${PROJECT_BINARY_DIR}/moc)
    target_link_libraries(${target} PUBLIC vantry_common)
    target_precompile_headers(${target} REUSE_FROM vantry_pch)
endfunction()

# vantry_sources(OUT FOLDER [EXCLUDE regex]): every source and header below FOLDER, but no main.cpp.
function(vantry_sources out folder)
    cmake_parse_arguments(arg "" EXCLUDE "" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(arg_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${arg_EXCLUDE})
    endif()
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# vantry_library(NAME FOLDER [EXCLUDE regex] [USES library...])
# An object library, because classes register themselves and an archive would drop those that nothing names.
# Whatever links NAME gets its objects and, through USES, theirs.
function(vantry_library name folder)
    cmake_parse_arguments(arg "" EXCLUDE USES ${ARGN})
    vantry_sources(sources ${folder} EXCLUDE ${arg_EXCLUDE})
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE vantry_common ${arg_USES})
    if(sources)
        add_library(${name}_objects OBJECT ${sources})
        vantry_prepare(${name}_objects)
        # Without this, moc would not be run for a file that the glob has newly found.
        file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${name}_objects_autogen/timestamp)
        foreach(used IN LISTS arg_USES)
            if(used MATCHES "::")
                target_link_libraries(${name}_objects PRIVATE ${used})
            endif()
        endforeach()
        target_sources(${name} INTERFACE $<TARGET_OBJECTS:${name}_objects>)
    endif()
endfunction()

# vantry_program(NAME source... USES library...)
function(vantry_program name)
    cmake_parse_arguments(arg "" "" USES ${ARGN})
    add_executable(${name} ${arg_UNPARSED_ARGUMENTS})
    vantry_prepare(${name})
    target_link_libraries(${name} PRIVATE ${arg_USES})
    add_dependencies(${name} resources)
endfunction()
