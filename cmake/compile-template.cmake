# cmake -DCOMPILER=... -DSOURCE=... -DRESOURCE_PATH=... -DOUTPUT=... -P compile-template.cmake
# Compiles one QML file to byte code as C++ (qmlcachegen writes C++ only to a .cpp), and adds what lets the app find
# it and check it against its source.
execute_process(COMMAND ${COMPILER} --only-bytecode --resource-path ${RESOURCE_PATH} -o ${OUTPUT}.part.cpp ${SOURCE}
    RESULT_VARIABLE failed)
if(failed)
    file(REMOVE ${OUTPUT}.part.cpp)
    message(FATAL_ERROR "cannot compile ${SOURCE}")
endif()
file(STRINGS ${OUTPUT}.part.cpp namespace_line REGEX "^namespace _" LIMIT_COUNT 1)
string(REGEX REPLACE "^namespace ([A-Za-z0-9_]+).*" "\\1" namespace "${namespace_line}")
if(namespace STREQUAL "")
    message(FATAL_ERROR "no compiled unit in what was made of ${SOURCE}")
endif()
file(SHA1 ${SOURCE} hash)
file(APPEND ${OUTPUT}.part.cpp "
#include \"engine/scene/CompiledTemplates.h\"
namespace QmlCacheGeneratedCode::${namespace} {
[[maybe_unused]] const bool added = CompiledTemplates::add(\"${RESOURCE_PATH}\", \"${hash}\", qmlData, aotBuiltFunctions);
}
")
file(RENAME ${OUTPUT}.part.cpp ${OUTPUT})
