# The browser build (emscripten): what the native build finds as packages.
#
# The header-only libraries come from the same Debian packages as the native build, but
# their folder /usr/include also holds the native C library's headers, which must not
# shadow emscripten's. Each library's own folder is therefore linked into a folder of the
# build and only that one is searched.
set(ESCAPE_WEB_INCLUDE "${CMAKE_BINARY_DIR}/web-include")
file(MAKE_DIRECTORY "${ESCAPE_WEB_INCLUDE}")
foreach(folder nlohmann glm CLI box2d stb)
  if(NOT EXISTS "/usr/include/${folder}")
    message(FATAL_ERROR "/usr/include/${folder} is missing: scripts/setup installs the packages the web build needs")
  endif()
  file(CREATE_LINK "/usr/include/${folder}" "${ESCAPE_WEB_INCLUDE}/${folder}" SYMBOLIC)
endforeach()

function(escape_web_headers target)
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${ESCAPE_WEB_INCLUDE}")
endfunction()
# Standard headers that emscripten's C++ library has under other names.
target_include_directories(escape_options SYSTEM INTERFACE "${PROJECT_SOURCE_DIR}/cmake/web-include")
escape_web_headers(nlohmann_json::nlohmann_json)
escape_web_headers(glm::glm)
escape_web_headers(CLI11::CLI11)
escape_web_headers(stb::stb)
# Debian ships Box2D as a native library only: the web build has its headers, and the
# shape functions the engine calls are ours (src/engine/backends/web/shapes).
escape_web_headers(box2d::box2d)

# One thread: the page runs the module on the browser's main thread.
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)

# The code catches the JSON reader's exceptions.
target_compile_options(escape_options INTERFACE -fexceptions)
# EM_ASM's $0 arguments, and the compiler's note that <coroutine> came from experimental/.
target_compile_options(escape_options INTERFACE -Wno-dollar-in-identifier-extension -Wno-deprecated-experimental-coroutine)
target_link_options(escape_options INTERFACE -fexceptions)
