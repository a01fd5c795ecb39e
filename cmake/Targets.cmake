# How layers and programs are made from folders.

# The precompiled headers name system headers only, so their contents do not depend on where the checkout is.
set(HOLLYFEN_STANDARD_HEADERS
    <algorithm> <any> <array> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory>
    <numeric> <optional> <ranges> <set> <span> <stdexcept> <string> <string_view> <typeindex> <unordered_map>
    <utility> <variant> <vector> <fmt/core.h>)

# Makes the library hollyfen_<name> from src/<name>; the other arguments are what it links. Programs take all of a
# layer's objects, because components and saved classes register themselves and nothing else names them.
function(hollyfen_layer name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/${name}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(objects hollyfen_${name}_objects)
  add_library(hollyfen_${name} INTERFACE)
  if(NOT sources)
    list(REMOVE_ITEM ARGN PUBLIC PRIVATE)
    target_link_libraries(hollyfen_${name} INTERFACE ${ARGN})
    return()
  endif()
  add_library(${objects} STATIC ${sources})
  target_include_directories(${objects} PUBLIC src)
  target_link_libraries(${objects} ${ARGN})
  target_precompile_headers(${objects} PRIVATE ${HOLLYFEN_STANDARD_HEADERS})
  target_link_libraries(hollyfen_${name} INTERFACE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${objects}>")
endfunction()

function(hollyfen_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINK")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${arg_SOURCES})
  if(sources)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${arg_LINK})
  endif()
endfunction()
