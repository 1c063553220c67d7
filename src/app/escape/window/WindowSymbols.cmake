# Writes the dynamic symbol list (for the linker's --dynamic-list) of every symbol a shared
# module defines or needs, rewriting the file only when the list changes so that the
# programs using it relink only then.
#   cmake -DNM=<nm> -DMODULE=<module> -DLIST=<file> -P WindowSymbols.cmake
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND "${NM}" --dynamic --format=posix "${MODULE}" OUTPUT_VARIABLE table COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "[^\n]+" rows "${table}")
set(text "{\n")
foreach(row IN LISTS rows)
  # "name[@version] type [value size]"
  string(REGEX REPLACE "^([^ @]+).*" "\\1" name "${row}")
  string(APPEND text "  ${name};\n")
endforeach()
string(APPEND text "};\n")
file(WRITE "${LIST}.new" "${text}")
file(COPY_FILE "${LIST}.new" "${LIST}" ONLY_IF_DIFFERENT)
file(REMOVE "${LIST}.new")
