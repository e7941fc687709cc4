# Only other people's headers are precompiled: one of ours would make every edit to it a full rebuild. The JSON
# library is left out, because every source would instantiate its templates (1.5 s each).
set(ORLAMUND_PRECOMPILED_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <deque> <functional> <map> <memory> <mutex> <optional>
    <set> <span> <stdexcept> <string> <string_view> <unordered_map> <unordered_set> <utility> <variant> <vector>
    <fmt/core.h> <glm/glm.hpp>)
add_compile_definitions(_REENTRANT) # SDL defines it, and a precompiled header has to agree with its users.

# orlamund_precompiled(<name> <header>...) makes a target whose precompiled header the others reuse. No two builds of one
# are the same bytes, so ccache is given the list of headers to hash in its place. CMake makes no precompiled header for
# a target without a source, so it is given an empty one.
function(orlamund_precompiled name)
    set(empty "${PROJECT_BINARY_DIR}/generated/${name}.cpp")
    file(CONFIGURE OUTPUT "${empty}" CONTENT "")
    add_library(${name} OBJECT "${empty}")
    target_link_libraries(${name} PRIVATE fmt::fmt)
    target_precompile_headers(${name} PRIVATE ${ARGN})
    file(CONFIGURE OUTPUT "CMakeFiles/${name}.dir/cmake_pch.hxx.gch.sum" CONTENT "${ARGN} ${fmt_VERSION} ${glm_VERSION}")
endfunction()

orlamund_precompiled(precompiled ${ORLAMUND_PRECOMPILED_HEADERS})

# orlamund_sources(<variable> <folder or file>... [EXCEPT <folder or file>...]) lists the .cpp files found there.
function(orlamund_sources variable)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" EXCEPT)
    list(TRANSFORM arg_UNPARSED_ARGUMENTS APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    list(TRANSFORM patterns REPLACE "\\.cpp/\\*\\.cpp$" ".cpp")
    file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}" ${patterns})
    foreach(excluded IN LISTS arg_EXCEPT)
        list(FILTER found EXCLUDE REGEX "^${excluded}(/|$)")
    endforeach()
    set(${variable} ${found} PARENT_SCOPE)
endfunction()

# orlamund_library(<name> <source>...) makes a library that is always linked whole: components register themselves
# from static objects that nothing else refers to.
function(orlamund_library name)
    add_library(${name} OBJECT ${ARGN})
    target_sources(${name} INTERFACE $<TARGET_OBJECTS:${name}>)
    target_include_directories(${name} PUBLIC src)
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

# orlamund_program(<name> FROM <folder or file>... LINK <library>... [NEEDS <target>...]), if it has any source.
function(orlamund_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FROM;LINK;NEEDS")
    orlamund_sources(sources ${arg_FROM})
    if(sources)
        add_executable(${name} ${sources})
        target_link_libraries(${name} PRIVATE ${arg_LINK})
        target_precompile_headers(${name} REUSE_FROM precompiled)
        if(arg_NEEDS)
            add_dependencies(${name} ${arg_NEEDS})
        endif()
    endif()
endfunction()
