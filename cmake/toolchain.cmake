if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR
        "GCC 12 destroys a temporary twice when it stands inside a co_await expression, and the game is full "
        "of those. Use Clang: scripts/build, or cmake --preset release.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

add_compile_options(-Wall -Wextra -Werror -Wnon-virtual-dtor -Wno-missing-designated-field-initializers)
add_link_options(-fuse-ld=lld)

find_program(CCACHE ccache)
if(CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    # ccache accepts precompiled headers only with these two settings.
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

if(CMAKE_CXX_FLAGS MATCHES "-fsanitize=[a-z,]*address")
    add_library(leak_check_setup OBJECT ${CMAKE_CURRENT_LIST_DIR}/leak_check_setup.cpp)
    link_libraries(leak_check_setup)
endif()

# Library headers that nearly every file includes.
set(PRECOMPILED_HEADERS
    <algorithm> <any> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <mutex>
    <optional> <ranges> <set> <span> <stop_token> <string> <string_view> <typeindex> <unordered_map> <variant>
    <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> <nlohmann/json_fwd.hpp>)

# Sets `variable` to the .cpp files below the given folders.
function(find_sources variable)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()
