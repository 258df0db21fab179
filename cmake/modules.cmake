# Precompiled headers: the standard library and JSON (and, in the tests, the test framework)
# parsed once per target rather than once per file. Only headers from outside the project go
# in, so a file still has to include what it uses of ours. ccache cannot cache a file built on
# a precompiled header, so a build through ccache goes without by default (its cache serves an
# engineer better); -DDOMINOES_PCH=ON or OFF decides either way.
if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache" OR "$ENV{CMAKE_CXX_COMPILER_LAUNCHER}" MATCHES "ccache")
  set(dominoes_pch_default OFF)
else()
  set(dominoes_pch_default ON)
endif()
option(DOMINOES_PCH "Precompile the standard library, JSON and test framework headers" ${dominoes_pch_default})
set(DOMINOES_PCH_HEADERS
  <algorithm> <array> <chrono> <cmath> <cstdint> <cstring> <deque> <functional> <map> <memory>
  <optional> <set> <sstream> <string> <string_view> <unordered_map> <unordered_set> <utility>
  <variant> <vector> <nlohmann/json.hpp>)
function(dominoes_pch target)
  if(DOMINOES_PCH)
    target_precompile_headers(${target} PRIVATE ${DOMINOES_PCH_HEADERS} ${ARGN})
  endif()
endfunction()

set(DOMINOES_WARNINGS -Wall -Wextra)
# The suite's build turns warnings into errors; a player's build only shows them.
option(DOMINOES_WERROR "Treat warnings in our code as errors" OFF)
if(DOMINOES_WERROR)
  list(APPEND DOMINOES_WARNINGS -Werror)
endif()
# Under the sanitizers g++ 12 reports uninitialised uses inside the standard library's own
# templates (std::regex, std::function) that are not there; the normal build keeps the warning.
if(DOMINOES_SANITIZE)
  list(APPEND DOMINOES_WARNINGS -Wno-maybe-uninitialized)
endif()
# Inlined through a precompiled <string>, g++ 12 sees string concatenations writing out of
# bounds that do not; the warning stays, only not as an error (the build without shows it).
if(DOMINOES_PCH AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  list(APPEND DOMINOES_WARNINGS -Wno-error=array-bounds)
endif()

# One static library per source folder, named after it, built from every .cpp inside.
function(dominoes_module name)
  cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
  if(NOT ARG_DIR)
    set(ARG_DIR ${CMAKE_CURRENT_SOURCE_DIR}/${name})
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  if(NOT sources)
    # A folder not yet filled in still links as a name.
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  dominoes_pch(${name})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_compile_options(${name} PRIVATE ${DOMINOES_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# One test binary per folder of tests/, registered with CTest test by test.
function(dominoes_tests folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  set(target test_${folder})
  add_executable(${target} ${sources})
  dominoes_pch(${target} <gtest/gtest.h> <gmock/gmock.h>)
  target_compile_options(${target} PRIVATE ${DOMINOES_WARNINGS})
  target_link_libraries(${target} PRIVATE test_support ${ARG_DEPS} GTest::gmock GTest::gtest_main)
  target_compile_definitions(${target} PRIVATE DOMINOES_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  if(TARGET test_binaries)
    add_dependencies(test_binaries ${target})
  endif()
  # Each build tree gets temporary folders of its own: tests name theirs after the test, and
  # two checkouts running the suite at once must not share them.
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/test-tmp)
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "DOMINOES_ASSETS=${PROJECT_SOURCE_DIR}/assets;TEST_TMPDIR=${CMAKE_BINARY_DIR}/test-tmp/")
endfunction()
