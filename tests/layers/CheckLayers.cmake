# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 the Fazmer3 maintainers
# Fails when a source file of the core includes the toolkit. Run as:
#   cmake -DCORE_FOLDERS=<folder>|<folder>... -P CheckLayers.cmake
# The build keeps every other floor: a room reaches only the headers of the rooms it links (see
# fazmer_room in src/CMakeLists.txt). Qt's headers are another matter: a core header that only
# the ui includes would be compiled with Qt at hand, so this check reads the core's includes.
cmake_minimum_required(VERSION 3.25)
if(NOT CORE_FOLDERS)
  message(FATAL_ERROR "CORE_FOLDERS is not set")
endif()
string(REPLACE "|" ";" CORE_FOLDERS "${CORE_FOLDERS}")
set(faults 0)
set(count 0)
foreach(folder IN LISTS CORE_FOLDERS)
  get_filename_component(folder ${folder} ABSOLUTE)
  get_filename_component(name ${folder} NAME)
  file(GLOB_RECURSE sources RELATIVE ${folder} ${folder}/*.h ${folder}/*.cpp)
  foreach(source IN LISTS sources)
    math(EXPR count "${count} + 1")
    file(STRINGS ${folder}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*<Q[A-Za-z]*")
    foreach(line IN LISTS includes)
      string(REGEX MATCH "<[^>]+>" header "${line}")
      message(SEND_ERROR "${name}/${source}: the core includes the toolkit's ${header}")
      math(EXPR faults "${faults} + 1")
    endforeach()
  endforeach()
endforeach()
if(faults GREATER 0)
  message(FATAL_ERROR "${faults} include(s) of the toolkit in the core's ${count} files")
endif()
message(STATUS "the core's ${count} files include nothing of the toolkit")
