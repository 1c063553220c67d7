# Plays a walkthrough script with the player, from an empty data folder, as CI does:
#   cmake -DESCAPE=<player> -DCONTENT=<dir> -DSCRIPT=<file> -DWORK=<dir> [-DSCENE=<name>]
#         [-DWINDOW=ON] [-DBREAK_FILE=<file>] [-DBREAK_LINE=<n> | -DBREAK_MATCH=<line>]
#         [-DBREAK_WITH=<command>] [-DPROGRESS=<scene;scene...>] -P RunWalk.cmake
# The script must pass. With BREAK_LINE, a copy of the script's folder is made in which
# line n of the script (or of BREAK_FILE, a file it includes, relative to its folder) is
# replaced by BREAK_WITH; the copy of the script is played instead, and it must fail on that
# line of that file. BREAK_MATCH names that line by its text (the first line that reads so),
# for scripts that grow. With WINDOW, it plays in the window on a
# virtual X display (xvfb-run) without a sound device, which must cost one warning line
# and nothing else about sound; without xvfb-run the test says so and is skipped. With
# PROGRESS, it plays with --progress: the scenes reached must begin with the ones listed,
# and the last line must say where the script ends (the times are not checked).
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/data")

set(script "${SCRIPT}")
if(DEFINED BREAK_LINE OR DEFINED BREAK_MATCH)
  get_filename_component(folder "${SCRIPT}" DIRECTORY)
  get_filename_component(script_name "${SCRIPT}" NAME)
  file(COPY "${folder}/" DESTINATION "${WORK}/walk")
  set(script "${WORK}/walk/${script_name}")
  if(NOT DEFINED BREAK_FILE)
    set(BREAK_FILE "${script_name}")
  endif()
  set(broken "${WORK}/walk/${BREAK_FILE}")
  # Lines as a list: the characters that mean something in a CMake list are kept aside.
  file(READ "${broken}" text)
  string(REPLACE ";" "<semicolon>" text "${text}")
  string(REPLACE "[" "<open>" text "${text}")
  string(REPLACE "]" "<close>" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  if(DEFINED BREAK_MATCH)
    list(FIND lines "${BREAK_MATCH}" index)
    if(index EQUAL -1)
      message(FATAL_ERROR "no line of ${BREAK_FILE} reads '${BREAK_MATCH}'")
    endif()
    math(EXPR BREAK_LINE "${index} + 1")
  endif()
  math(EXPR index "${BREAK_LINE} - 1")
  list(REMOVE_AT lines ${index})
  list(INSERT lines ${index} "${BREAK_WITH}")
  list(JOIN lines "\n" text)
  string(REPLACE "<semicolon>" ";" text "${text}")
  string(REPLACE "<open>" "[" text "${text}")
  string(REPLACE "<close>" "]" text "${text}")
  file(WRITE "${broken}" "${text}")
endif()

set(command "${ESCAPE}" --content "${CONTENT}" --data "${WORK}/data" --script "${script}")
if(DEFINED SCENE)
  list(APPEND command --scene "${SCENE}")
endif()
if(DEFINED PROGRESS)
  list(APPEND command --progress)
endif()
if(WINDOW)
  find_program(XVFB_RUN xvfb-run)
  if(NOT XVFB_RUN)
    message("xvfb-run is not installed, so the window cannot be tested here (scripts/setup installs it)")
    return()
  endif()
  # No sound device: ALSA with an empty configuration lists none.
  file(WRITE "${WORK}/no-sound-card.conf" "")
  set(ENV{SDL_AUDIODRIVER} alsa)
  set(ENV{ALSA_CONFIG_PATH} "${WORK}/no-sound-card.conf")
  # SDL unloads the X libraries it loaded before the program ends, so what they keep for
  # the process's life can no longer be told from a leak of ours: a sanitizer build checks
  # the window run for address errors only (the headless runs check leaks too).
  if(DEFINED ENV{ASAN_OPTIONS})
    set(ENV{ASAN_OPTIONS} "$ENV{ASAN_OPTIONS}:detect_leaks=0")
  endif()
  set(command "${XVFB_RUN}" --auto-servernum --server-args=-screen\ 0\ 1024x1024x24 ${command} --window)
endif()

execute_process(COMMAND ${command} WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")

if(DEFINED BREAK_LINE)
  string(REGEX REPLACE "([][+.*()^$?|\\])" "\\\\\\1" where "${broken}:${BREAK_LINE}: expected ")
  if(NOT status EQUAL 1 OR NOT out MATCHES "${where}")
    message(FATAL_ERROR "the copy with a wrong line ${BREAK_LINE} of ${BREAK_FILE} should fail there (exit 1), but exited ${status}")
  endif()
elseif(NOT status EQUAL 0 OR NOT out MATCHES " passed: ")
  message(FATAL_ERROR "the script failed (exit ${status})")
endif()

if(WINDOW)
  string(REPLACE ";" "," err "${err}")  # not a list separator
  string(REGEX MATCHALL "[^\n]*(ALSA|[Aa]udio|[Ss]ound)[^\n]*" sound "${err}")
  list(LENGTH sound count)
  if(NOT count EQUAL 1 OR NOT sound MATCHES "playing in silence")
    message(FATAL_ERROR "without a sound device the window should print one warning about sound, not ${count} lines: ${sound}")
  endif()
endif()

if(DEFINED PROGRESS)
  string(REGEX MATCHALL "escape: [^ \n]+ at [0-9.]+ s of game time, [0-9.]+ s of wall time" lines "${out}")
  string(REGEX REPLACE "escape: ([^ ;]+) at [^;]+" "\\1" reached "${lines}")
  list(LENGTH PROGRESS count)
  list(LENGTH reached reached_count)
  if(reached_count LESS count)
    message(FATAL_ERROR "the progress should begin with the scenes ${PROGRESS}, but reached only: ${reached}")
  endif()
  list(SUBLIST reached 0 ${count} first)
  if(NOT first STREQUAL PROGRESS)
    message(FATAL_ERROR "the progress should begin with the scenes ${PROGRESS}, not: ${reached}")
  endif()
  list(GET reached -1 last)
  if(last STREQUAL "GameEnd")
    set(ending "escape: GameEnd reached\n")
  else()
    set(ending "escape: ${last} reached, end of the walkthrough\n")
  endif()
  string(FIND "${out}" "${ending}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the progress should end with '${ending}' after the last scene reached, ${last}")
  endif()
endif()
