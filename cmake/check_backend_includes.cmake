# Fails when game code includes a backend: platform/sdl, platform/headless, platform/browser,
# SDL itself or emscripten's headers.
# Only the programs (app/, sim/) and the backends pick one.
#   cmake -DROOT=<source tree> -P check_backend_includes.cmake
if(NOT ROOT)
  message(FATAL_ERROR "usage: cmake -DROOT=<source tree> -P check_backend_includes.cmake")
endif()

file(GLOB_RECURSE sources RELATIVE ${ROOT} ${ROOT}/src/*.h ${ROOT}/src/*.cpp)
set(found "")
foreach(source ${sources})
  if(source MATCHES "^src/(platform/sdl|platform/headless|platform/browser|app|sim)/")
    continue()
  endif()
  file(STRINGS ${ROOT}/${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](platform/(sdl|headless|browser)/|SDL|emscripten)")
  foreach(line ${lines})
    string(STRIP "${line}" line)
    string(APPEND found "\n  ${source}: ${line}")
  endforeach()
endforeach()

if(found)
  message(FATAL_ERROR "Game code includes a backend header (only app/, sim/ and the backends may):${found}")
endif()
