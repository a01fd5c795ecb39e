# Compiler settings shared by every target.

if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "Hollyfen builds with clang: g++ 12 frees temporaries inside a co_await expression twice.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

set(HOLLYFEN_SANITIZERS "" CACHE STRING "Comma-separated sanitizers to build with")

# Prices and rewards rely on single-precision rounding, so no multiply-add may be fused.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-missing-designated-field-initializers
                    -ffp-contract=off -pthread)
# clang 19 reports a deprecation inside the stable_sort of libstdc++ 12.
add_compile_options(-Wno-deprecated-declarations)
add_link_options(-fuse-ld=mold)

if(HOLLYFEN_SANITIZERS)
  add_compile_options(-fsanitize=${HOLLYFEN_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${HOLLYFEN_SANITIZERS})
endif()
if(HOLLYFEN_SANITIZERS MATCHES address)
  # The counters by which the fuzzers steer. They cost the other tests next to nothing.
  add_compile_options(-fsanitize-coverage=inline-8bit-counters,pc-table)
endif()

# The layers are never installed, so their archives need only list their objects.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")

# With these settings separate checkouts share one cache.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
      CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp" -fdebug-compilation-dir=.)
endif()
