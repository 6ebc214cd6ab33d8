# The browser build: the game compiled with emscripten (emcmake cmake) against
# the static libraries scripts/web-deps builds into one prefix. Only the game
# itself is built here; the dictionary and the sounds come from a desktop
# build, packed by scripts/web.
#
# Libraries are linked by the path of their archive: emcc reads -lSDL2_mixer
# and friends as its own downloadable ports.
set(PELLUME_WEB_DEPS "" CACHE PATH "prefix that scripts/web-deps built")
if(NOT EXISTS "${PELLUME_WEB_DEPS}/lib/libSDL2.a")
  message(FATAL_ERROR "PELLUME_WEB_DEPS=${PELLUME_WEB_DEPS} holds no libSDL2.a: run scripts/web-deps and pass its prefix")
endif()
set(deps ${PELLUME_WEB_DEPS})

# The same target names the desktop build gets from find_package and pkg-config.
add_library(SQLite::SQLite3 INTERFACE IMPORTED)
set_target_properties(SQLite::SQLite3 PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES ${deps}/include
  INTERFACE_LINK_LIBRARIES ${deps}/lib/libsqlite3.a)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${deps}/include)
add_library(Threads::Threads INTERFACE IMPORTED)  # the page has one thread: nothing to link
add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
set_target_properties(PkgConfig::SDL2 PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES "${deps}/include/SDL2;${deps}/include"
  INTERFACE_LINK_LIBRARIES "${deps}/lib/libSDL2_mixer.a;${deps}/lib/libSDL2_ttf.a;${deps}/lib/libSDL2_image.a;${deps}/lib/libfreetype.a;${deps}/lib/libpng16.a;${deps}/lib/libz.a;${deps}/lib/libSDL2.a")

# Where the packed files appear in the page's file system.
set(PELLUME_SOURCE_RESOURCES /resources)
set(PELLUME_GENERATED_RESOURCES /generated)

# libc++ 13 lacks <coroutine> and floating-point from_chars / to_chars:
# small headers in front of the library's own fill them in.
set(PELLUME_WEB_COMPAT ${CMAKE_CURRENT_SOURCE_DIR}/src/engine/platform/web_compat)
# Coroutines hand over to each other by tail calls (symmetric transfer).
add_compile_options(-fexceptions -mtail-call "SHELL:-isystem ${PELLUME_WEB_COMPAT}")
add_link_options(-fexceptions -mtail-call)

add_subdirectory(src)
# The game proves the review stages it builds with the level checker's solver.
add_subdirectory(tools/level_checker)

set(web_js_library ${CMAKE_CURRENT_SOURCE_DIR}/src/engine/platform/web_library.js)
set(web_pre_js ${CMAKE_CURRENT_SOURCE_DIR}/src/engine/platform/web_pre.js)
# The app's folder name for the page script, which must mount the folder before main() runs.
set(web_app_folder_js ${CMAKE_CURRENT_BINARY_DIR}/web_app_folder.js)
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/src/app/web_app_folder.js.in ${web_app_folder_js} @ONLY)
target_link_options(pellume PRIVATE
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=67108864
  -sFORCE_FILESYSTEM=1
  -sEXIT_RUNTIME=0
  -sENVIRONMENT=web
  -lidbfs.js
  "SHELL:--js-library ${web_js_library}"
  "SHELL:--pre-js ${web_app_folder_js}"
  "SHELL:--pre-js ${web_pre_js}"
  -sEXPORTED_RUNTIME_METHODS=FS,ccall)
set_property(TARGET pellume APPEND PROPERTY LINK_DEPENDS ${web_js_library} ${web_app_folder_js} ${web_pre_js})
set_target_properties(pellume PROPERTIES SUFFIX ".js")
