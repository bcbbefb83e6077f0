# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 the Fazmer3 maintainers
# Fails when a place that names the program's version names another than project(VERSION):
# the program's --version, the changelog's newest entry, the manual page and the metadata's newest
# release. Run as: cmake -DVERSION=... -DPROGRAM=... -DCHANGELOG=... -DMANUAL=... -DMETAINFO=...
#   -P CheckVersion.cmake
cmake_minimum_required(VERSION 3.25)
set(faults "")

execute_process(COMMAND ${PROGRAM} --version OUTPUT_VARIABLE said OUTPUT_STRIP_TRAILING_WHITESPACE
                RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR NOT said STREQUAL "fazmer3 ${VERSION}")
  list(APPEND faults "the program says '${said}'")
endif()

file(STRINGS ${CHANGELOG} entry LIMIT_COUNT 1)
if(NOT entry MATCHES "^fazmer3 \\(${VERSION}\\) ")
  list(APPEND faults "the changelog's newest entry is '${entry}'")
endif()

file(STRINGS ${MANUAL} heading REGEX "^\\.TH " LIMIT_COUNT 1)
if(NOT heading MATCHES "\"fazmer3 ${VERSION}\"")
  list(APPEND faults "the manual page's heading is '${heading}'")
endif()

file(READ ${METAINFO} metadata)
if(NOT metadata MATCHES "<releases>[ \t\r\n]*<release version=\"([^\"]*)\"" OR NOT CMAKE_MATCH_1 STREQUAL VERSION)
  list(APPEND faults "the metadata's newest release is '${CMAKE_MATCH_1}'")
endif()

if(faults)
  list(JOIN faults "; " text)
  message(FATAL_ERROR "not version ${VERSION}: ${text}")
endif()
message(STATUS "every place names version ${VERSION}")
