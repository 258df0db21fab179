# The web build's libraries: static archives built by scripts/web-deps into the cache's
# prefix, given the same target names the desktop build finds through pkg-config, so the
# game's own lists of sources and links stay one.
set(DOMINOES_WEB_PREFIX "$ENV{HOME}/.cache/dominoes-web/prefix" CACHE PATH "The web libraries' prefix")
if(NOT EXISTS "${DOMINOES_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "No web libraries in ${DOMINOES_WEB_PREFIX}: run scripts/web-deps first")
endif()

function(dominoes_web_library name)
  cmake_parse_arguments(ARG "" "" "LIBS;INCLUDES;OPTIONS" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set(libs)
  foreach(lib ${ARG_LIBS})
    list(APPEND libs "${DOMINOES_WEB_PREFIX}/lib/lib${lib}.a")
  endforeach()
  set(includes "${DOMINOES_WEB_PREFIX}/include")
  foreach(dir ${ARG_INCLUDES})
    list(APPEND includes "${DOMINOES_WEB_PREFIX}/include/${dir}")
  endforeach()
  set_target_properties(${name} PROPERTIES INTERFACE_LINK_LIBRARIES "${libs}"
    INTERFACE_INCLUDE_DIRECTORIES "${includes}" INTERFACE_COMPILE_OPTIONS "${ARG_OPTIONS}")
endfunction()

dominoes_web_library(nlohmann_json::nlohmann_json)
dominoes_web_library(CLI11::CLI11)
# Every archive here is static, so the desktop's statically linked names are the same ones.
dominoes_web_library(sqlite3_static LIBS sqlite3)
# Order matters to the linker: each archive before those it calls. The page links the
# mixer in (the desktop loads it when the first clip plays) with its Ogg decoder.
dominoes_web_library(PkgConfig::SDL2 LIBS SDL2_image SDL2_ttf SDL2_mixer vorbis ogg png16 z harfbuzz freetype SDL2
  INCLUDES SDL2 freetype2 harfbuzz)
dominoes_web_library(fribidi_static LIBS fribidi INCLUDES fribidi OPTIONS -DFRIBIDI_LIB_STATIC)
dominoes_web_library(PkgConfig::HARFBUZZ LIBS harfbuzz freetype INCLUDES harfbuzz freetype2)

# Coroutines reach emscripten's libc++ through the cache's <coroutine> (scripts/web-deps),
# which clang 14 reports as deprecated at every coroutine.
add_compile_options(-Wno-deprecated-experimental-coroutine)
# Exceptions carry failures inside our readers (JSON, settings), so they stay on.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
