# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 the Fazmer3 maintainers
# Fails naming each tracked source, script or build file whose first lines do not carry the
# licence's SPDX line and a copyright line. Run as: cmake -DREPOSITORY=<checkout> -P CheckLicenseLines.cmake
cmake_minimum_required(VERSION 3.25)
find_package(Git REQUIRED)
execute_process(COMMAND ${GIT_EXECUTABLE} ls-files *.h *.cpp *.sh *.cmake CMakeLists.txt */CMakeLists.txt .ci/run
                WORKING_DIRECTORY ${REPOSITORY} OUTPUT_VARIABLE listed OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "\n" ";" files "${listed}")
list(REMOVE_DUPLICATES files)
set(faults "")
foreach(file IN LISTS files)
  file(STRINGS ${REPOSITORY}/${file} head LIMIT_COUNT 4)
  string(JOIN "\n" head ${head})
  if(NOT head MATCHES "SPDX-License-Identifier: GPL-3\\.0-or-later" OR NOT head MATCHES "Copyright [0-9]+ ")
    list(APPEND faults ${file})
  endif()
endforeach()
list(LENGTH files count)
if(faults)
  list(LENGTH faults missing)
  list(JOIN faults "\n  " names)
  message(FATAL_ERROR "${missing} of ${count} files lack the SPDX and copyright lines:\n  ${names}")
endif()
message(STATUS "${count} files carry the SPDX and copyright lines")
