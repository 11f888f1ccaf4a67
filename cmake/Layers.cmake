set(common_headers
    <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional>
    <ranges> <set> <span> <string> <unordered_map> <unordered_set> <utility> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# A static library of every source in FOLDERS. It fails to build when one of them includes a folder of src/ that is not
# in FOLDERS or SEES, or (without ANY_LIBRARY) a library that belongs behind host/.
function(add_layer name)
    cmake_parse_arguments(LAYER "ANY_LIBRARY" "" "FOLDERS;SEES;LINKS" ${ARGN})
    set(files)
    foreach(folder IN LISTS LAYER_FOLDERS)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS "src/${folder}/*.cpp" "src/${folder}/*.h")
        list(APPEND files ${found})
    endforeach()
    list(FILTER files EXCLUDE REGEX "/main\\.cpp$")

    set(stamp "${PROJECT_BINARY_DIR}/${name}.includes-checked")
    list(JOIN LAYER_FOLDERS "," folders)
    list(JOIN LAYER_SEES "," sees)
    add_custom_command(OUTPUT "${stamp}"
        COMMAND "${CMAKE_COMMAND}" -DSOURCE=${PROJECT_SOURCE_DIR}/src -DFOLDERS=${folders} -DSEES=${sees}
            -DANY_LIBRARY=${LAYER_ANY_LIBRARY} -P "${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake"
        COMMAND "${CMAKE_COMMAND}" -E touch "${stamp}"
        DEPENDS ${files} "${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake"
        COMMENT "Checking the includes of ${name}")

    add_library(${name} STATIC ${files} "${stamp}")
    set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${name} PUBLIC ${LAYER_LINKS})
    target_precompile_headers(${name} PRIVATE ${common_headers})
endfunction()
