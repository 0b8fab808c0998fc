# What nearly every file includes, for precompiling.
set(VARNEL_COMMON_HEADERS <algorithm> <chrono> <cmath> <filesystem> <functional> <map> <memory> <optional> <ranges>
    <string> <vector> <fmt/core.h>)

# Lists the .cpp files below folders of the current directory.
function(varnel_sources result)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# varnel_library(<name> FOLDERS <folder>... [PUBLIC <library>...] [PRIVATE <library>...])
function(varnel_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;PUBLIC;PRIVATE")
    varnel_sources(sources ${arg_FOLDERS})
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
endfunction()

# Sanitized builds are unoptimised, which compiles fastest. This marks the code in which tests spend their time.
function(varnel_optimise_under_sanitizers target)
    if(VARNEL_SANITIZERS)
        target_compile_options(${target} PRIVATE -O1)
    endif()
endfunction()
