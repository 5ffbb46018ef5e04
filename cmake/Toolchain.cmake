# What every target shares: language, warnings, sanitizers, output folders and the means to build quickly.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib)

set(CARDHALL_DEPLOYMENT ${CMAKE_SOURCE_DIR}/deploy/practice.json CACHE FILEPATH "Hosts, keys and texts of the operator")
set(CARDHALL_SANITIZE "" CACHE STRING "Sanitizers to build with, such as address,undefined")
option(CARDHALL_FUZZ "Build the fuzzers as libFuzzer programs, the library instrumented for them" OFF)

# Programs find the built skin at ../resources, seen from their own folder.
set(CARDHALL_RESOURCES ${CMAKE_BINARY_DIR}/resources)

add_compile_options(-Wall -Wextra -Wshadow -Werror -Wno-missing-field-initializers)
if(CARDHALL_SANITIZE)
  add_compile_options(-fsanitize=${CARDHALL_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${CARDHALL_SANITIZE})
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
  add_compile_options("$<$<CXX_COMPILER_ID:Clang>:SHELL:-Xclang -fno-pch-timestamp>")
endif()
find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(jsoncpp REQUIRED IMPORTED_TARGET GLOBAL jsoncpp)
include_directories(${CMAKE_SOURCE_DIR})

# Sets `variable` to the C++ sources below the given folders.
function(cardhall_sources variable)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# Precompiles the usual standard headers for `target`, and any further ones given.
function(cardhall_precompile target)
  target_precompile_headers(${target} PRIVATE
    <algorithm> <array> <chrono> <cmath> <cstdint> <deque> <filesystem> <functional> <map> <memory> <mutex> <optional>
    <random> <set> <span> <string> <string_view> <unordered_map> <variant> <vector> <json/json.h> ${ARGN})
endfunction()
