# The shared objects the player loads, as the dynamic loader reports them (LD_DEBUG=files):
# a headless run loads none of the window's (the window module, SDL and its picture, font
# and mixer libraries); a headless screenshot loads the window module and SDL, which
# draw it, so the check is known to see libraries opened at run time.
#   cmake -DESCAPE=<player> -DCONTENT=<dir> -DWORK=<dir> -P LoadedLibraries.cmake
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

# Sets <var> to the list of files the loader loaded for a run of the player with `args`.
function(loaded_by var name)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LD_DEBUG=files
                          "${ESCAPE}" --headless --content "${CONTENT}" --data "${WORK}/${name}" ${ARGN}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the ${name} run failed (exit ${status}):\n${out}${err}")
  endif()
  # Lines such as "file=libm.so.6 [0];  needed by ..." (the ';' would split a list item).
  string(REGEX MATCHALL "file=[^ \n]+ \\[[0-9]+\\]" lines "${err}")
  set(files "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^file=([^ ]+) .*" "\\1" file "${line}")
    list(APPEND files "${file}")
  endforeach()
  list(REMOVE_DUPLICATES files)
  set(${var} "${files}" PARENT_SCOPE)
endfunction()

set(window_library "SDL|escape-window")

loaded_by(headless headless --frames 1)
list(LENGTH headless count)
message("a headless run loads ${count} shared objects: ${headless}")
if(count EQUAL 0)
  message(FATAL_ERROR "the loader reported no shared object at all: LD_DEBUG=files did not work here")
endif()
list(FILTER headless INCLUDE REGEX "${window_library}")
if(headless)
  message(FATAL_ERROR "a headless run loads window libraries: ${headless}")
endif()

loaded_by(screenshot screenshot --frames 1 --screenshot "${WORK}/shot.png")
list(LENGTH screenshot count)
list(FILTER screenshot INCLUDE REGEX "${window_library}")
message("a headless screenshot loads ${count} shared objects, among them ${screenshot}")
foreach(needed "escape-window\\.so" "libSDL2-2")
  if(NOT screenshot MATCHES "${needed}")
    message(FATAL_ERROR "a headless screenshot should load ${needed}, but loads only: ${screenshot}")
  endif()
endforeach()
