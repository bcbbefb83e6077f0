# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 the Fazmer3 maintainers
# Fails when a tracked C++ source or header is not formatted as .clang-format says.
# Run as: cmake -DREPOSITORY=<checkout> -DCLANG_FORMAT=<program> -P CheckFormat.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT REPOSITORY OR NOT CLANG_FORMAT)
  message(FATAL_ERROR "REPOSITORY and CLANG_FORMAT must be set")
endif()
find_package(Git QUIET)
if(Git_FOUND AND EXISTS ${REPOSITORY}/.git)
  execute_process(COMMAND ${GIT_EXECUTABLE} ls-files *.h *.cpp WORKING_DIRECTORY ${REPOSITORY}
                  OUTPUT_VARIABLE listed OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  string(REPLACE "\n" ";" sources "${listed}")
else()
  # A source tree without git: every source below the project's own folders.
  file(GLOB_RECURSE sources RELATIVE ${REPOSITORY} ${REPOSITORY}/src/*.h ${REPOSITORY}/src/*.cpp
       ${REPOSITORY}/tests/*.h ${REPOSITORY}/tests/*.cpp ${REPOSITORY}/bench/*.h ${REPOSITORY}/bench/*.cpp
       ${REPOSITORY}/soak/*.h ${REPOSITORY}/soak/*.cpp ${REPOSITORY}/fuzz/*.h ${REPOSITORY}/fuzz/*.cpp)
endif()
execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${sources} WORKING_DIRECTORY ${REPOSITORY}
                RESULT_VARIABLE result ERROR_VARIABLE findings)
if(NOT result EQUAL 0)
  string(REGEX MATCHALL "[^\n]*: error:" faults "${findings}")
  list(TRANSFORM faults REPLACE ":[0-9]+:[0-9]+: error:$" "")
  list(REMOVE_DUPLICATES faults)
  list(LENGTH faults count)
  list(JOIN faults "\n  " names)
  message(FATAL_ERROR "${count} file(s) not formatted as .clang-format says (scripts/format.sh formats them):\n  ${names}")
endif()
list(LENGTH sources count)
message(STATUS "${count} files formatted as .clang-format says")
