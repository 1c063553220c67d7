# Common compile settings and the module helper.
#
# Every folder of src/ is one static library whose sources are all the .cpp files in it
# (CONFIGURE_DEPENDS, so a new file needs no CMake edit). A module names the modules it
# may use; the layering of the project is therefore written down here and nowhere else.

set(ESCAPE_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
    -Wcast-align -Woverloaded-virtual -Wformat=2 -Wimplicit-fallthrough)

add_library(escape_options INTERFACE)
target_compile_options(escape_options INTERFACE ${ESCAPE_WARNINGS})
# A unity build includes each .cpp into a generated one, so GCC takes a test fixture in an
# anonymous namespace for a header's type and warns about every TEST_F deriving from it.
if(CMAKE_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(escape_options INTERFACE -Wno-subobject-linkage)
endif()
# GCC 12 at -O2 and above warns of overlapping copies inside its own std::string for
# "text" + std::move(name) (its bug 105329, fixed in GCC 13): no code of ours overlaps.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(escape_options INTERFACE -Wno-restrict)
endif()
# Every preset turns this on: a build of any preset that warns stops, so warnings are fixed
# where they appear instead of piling up unread in the build output.
option(ESCAPE_WARNINGS_AS_ERRORS "Stop the build at a warning" OFF)
if(ESCAPE_WARNINGS_AS_ERRORS)
  target_compile_options(escape_options INTERFACE -Werror)
endif()
target_compile_definitions(escape_options INTERFACE GLM_FORCE_XYZW_ONLY GLM_ENABLE_EXPERIMENTAL)
if(ESCAPE_SANITIZE)
  target_compile_options(escape_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                         -fno-sanitize-recover=undefined)
  target_link_options(escape_options INTERFACE -fsanitize=address,undefined)
endif()
if(ESCAPE_SANITIZE_THREAD)
  target_compile_options(escape_options INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
  target_link_options(escape_options INTERFACE -fsanitize=thread)
endif()
if(ESCAPE_FUZZ)
  # Coverage for libFuzzer in everything but the targets marked ESCAPE_NO_FUZZ_COVERAGE
  # (fuzz/CMakeLists.txt says why); only the fuzz programs link its main.
  target_compile_options(escape_options INTERFACE
                         $<$<NOT:$<BOOL:$<TARGET_PROPERTY:ESCAPE_NO_FUZZ_COVERAGE>>>:-fsanitize=fuzzer-no-link>)
endif()

# escape_module(<name> [DEPS <targets>...])
# Builds the folder of the calling CMakeLists as library escape_<name>.
function(escape_module name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  add_library(escape_${name} STATIC ${sources})
  target_include_directories(escape_${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(escape_${name} PUBLIC escape_options ${ARG_DEPS})
endfunction()

# escape_tests(<name> DEPS <targets>...)
# One GoogleTest program from every *_test.cpp below the calling folder; each test is
# registered with CTest on its own so that failures name the test.
function(escape_tests name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${name}_tests ${sources})
  target_link_libraries(${name}_tests PRIVATE escape_test_support ${ARG_DEPS} GTest::gtest GTest::gtest_main)
  gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST)
endfunction()

# escape_bench(<name> <source> DEPS <targets>...)
function(escape_bench name source)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE escape_options ${ARG_DEPS} benchmark::benchmark)
endfunction()

# escape_fuzzer(<name> <source> DEPS <targets>...)
# A libFuzzer program, built with the target "fuzz".
function(escape_fuzzer name source)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE escape_fuzz_support ${ARG_DEPS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  add_dependencies(fuzz ${name})
endfunction()
