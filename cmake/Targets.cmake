# How layers and programs are made from folders.

set(HOLLYFEN_STANDARD_HEADERS
    algorithm any array chrono cmath coroutine cstdint deque filesystem functional map memory numeric optional ranges
    set span stdexcept string string_view typeindex unordered_map utility variant vector fmt/core.h)

set(HOLLYFEN_NETWORK_HEADERS
    boost/asio/any_completion_handler.hpp boost/asio/co_spawn.hpp boost/asio/detached.hpp boost/asio/redirect_error.hpp
    boost/asio/ssl.hpp boost/asio/steady_timer.hpp boost/asio/use_awaitable.hpp boost/beast/core.hpp
    boost/beast/http.hpp boost/beast/ssl.hpp boost/beast/websocket.hpp boost/beast/websocket/ssl.hpp)

find_file(ANY_SYSTEM_HEADER stdio.h REQUIRED)

# Precompiles system headers into <name>.pch. CMake's own precompiled headers hold the path of the build folder; these
# come out the same in every checkout, so ccache can share what is compiled against them.
function(hollyfen_precompile name)
  string(TOUPPER "${CMAKE_BUILD_TYPE}" config)
  separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${config}}")
  if(HOLLYFEN_SANITIZERS)
    list(APPEND flags -fsanitize=${HOLLYFEN_SANITIZERS})
  endif()
  # What the files that take this header add to the flags, such as their own optimisation level.
  list(APPEND flags ${HOLLYFEN_PRECOMPILE_FLAGS})
  list(TRANSFORM ARGN PREPEND --include=)
  set(pch ${CMAKE_BINARY_DIR}/${name}.pch)
  add_custom_command(
    OUTPUT ${pch}
    COMMAND ${CMAKE_CXX_COMPILER} ${flags} -std=c++20 -pthread -ffp-contract=off -DFMT_SHARED -DGTEST_HAS_PTHREAD=1
            -fpch-instantiate-templates
            -Xclang -fno-pch-timestamp ${ARGN} -x c++-header ${ANY_SYSTEM_HEADER} -o ${pch} -MD -MF ${pch}.d
    DEPFILE ${pch}.d
    WORKING_DIRECTORY /
    VERBATIM)
  add_custom_target(${name}_pch DEPENDS ${pch})
endfunction()

function(hollyfen_use_precompiled target name)
  set(pch ${CMAKE_BINARY_DIR}/${name}.pch)
  get_target_property(sources ${target} SOURCES)
  set_source_files_properties(${sources} PROPERTIES OBJECT_DEPENDS ${pch})
  target_compile_options(${target} PRIVATE "SHELL:-Xclang -include-pch -Xclang ${pch}")
  add_dependencies(${target} ${name}_pch)
endfunction()

hollyfen_precompile(standard ${HOLLYFEN_STANDARD_HEADERS})

# Makes the library hollyfen_<name> from src/<name> or tools/<name>; the other arguments are what it links. Programs take all of a
# layer's objects, because components and saved classes register themselves and nothing else names them.
function(hollyfen_layer name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/${name}/*.cpp tools/${name}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(objects hollyfen_${name}_objects)
  add_library(hollyfen_${name} INTERFACE)
  if(NOT sources)
    list(REMOVE_ITEM ARGN PUBLIC PRIVATE)
    target_link_libraries(hollyfen_${name} INTERFACE ${ARGN})
    return()
  endif()
  # Sources marked HOLLYFEN_NO_PCH (their own optimisation level, which the precompiled headers would refuse, or their
  # own precompiled header, named by HOLLYFEN_PCH) make a second library.
  set(apart "")
  foreach(source IN LISTS sources)
    get_source_file_property(no_pch ${source} HOLLYFEN_NO_PCH)
    if(no_pch)
      list(APPEND apart ${source})
    endif()
  endforeach()
  list(REMOVE_ITEM sources ${apart})
  add_library(${objects} STATIC ${sources})
  target_include_directories(${objects} PUBLIC src)
  target_link_libraries(${objects} ${ARGN})
  hollyfen_use_precompiled(${objects} standard)
  target_link_libraries(hollyfen_${name} INTERFACE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${objects}>")
  if(apart)
    add_library(${objects}_apart STATIC ${apart})
    foreach(source IN LISTS apart)
      get_source_file_property(pch ${source} HOLLYFEN_PCH)
      if(pch)
        set_property(SOURCE ${source} APPEND PROPERTY OBJECT_DEPENDS ${CMAKE_BINARY_DIR}/${pch}.pch)
        set_property(SOURCE ${source} APPEND PROPERTY COMPILE_OPTIONS -include-pch ${CMAKE_BINARY_DIR}/${pch}.pch)
        add_dependencies(${objects}_apart ${pch}_pch)
      endif()
    endforeach()
    target_include_directories(${objects}_apart PUBLIC src)
    target_link_libraries(${objects}_apart ${ARGN})
    target_link_libraries(hollyfen_${name} INTERFACE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${objects}_apart>")
  endif()
endfunction()

function(hollyfen_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINK")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${arg_SOURCES})
  if(sources)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${arg_LINK})
    hollyfen_use_precompiled(${name} standard)
  endif()
endfunction()
