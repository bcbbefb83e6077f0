# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 the Fazmer3 maintainers
# Fails when a source file includes a header of a layer it may not depend on, or when the core
# includes the toolkit. Run as: cmake -DSOURCE_ROOT=<src folder> -P CheckLayers.cmake
#
# Each folder may include its own headers and those of the folders listed for it:
#   ports <- model <- experiment <- sound,  model <- graphs,  model <- calculator,  ports <- help;
#   core <- ui <- app,
# and inside ui: common <- picture, common <- report, common <- sound; picture, report, sound <-
# windows <- lesson; picture, report <- print; lesson, print <- the shell (ui's own root) <- script.
# The ports depend on nothing of the program.
cmake_minimum_required(VERSION 3.25)
set(core ports model experiment graphs calculator help sound)
set(allowed_ports ports)
set(allowed_model ports model)
set(allowed_experiment ports model experiment)
set(allowed_graphs ports model graphs)
set(allowed_calculator ports model calculator)
set(allowed_help ports help)
set(allowed_sound ports model experiment sound)
set(allowed_ui/common ${core} ui/common)
set(allowed_ui/picture ${core} ui/common ui/picture)
set(allowed_ui/report ${core} ui/common ui/report)
set(allowed_ui/sound ${core} ui/common ui/sound)
set(allowed_ui/windows ${core} ui/common ui/picture ui/report ui/sound ui/windows)
set(allowed_ui/lesson ${core} ui/common ui/picture ui/report ui/sound ui/windows ui/lesson)
set(allowed_ui/print ${core} ui/common ui/picture ui/report ui/print)
set(allowed_ui ${core} ui/common ui/picture ui/report ui/sound ui/windows ui/lesson ui/print ui)
set(allowed_ui/script ${core} ui/common ui/picture ui/report ui/sound ui/windows ui/lesson ui/print ui ui/script)
set(allowed_app ${core} ui/common ui/picture ui/report ui/sound ui/windows ui/lesson ui/print ui ui/script)

if(NOT SOURCE_ROOT)
  message(FATAL_ERROR "SOURCE_ROOT is not set")
endif()
get_filename_component(SOURCE_ROOT ${SOURCE_ROOT} ABSOLUTE)
file(GLOB_RECURSE sources RELATIVE ${SOURCE_ROOT} ${SOURCE_ROOT}/*.h ${SOURCE_ROOT}/*.cpp)
set(faults 0)
foreach(source IN LISTS sources)
  get_filename_component(folder ${source} DIRECTORY)
  if(NOT DEFINED allowed_${folder})
    message(SEND_ERROR "${source}: the folder ${folder} is in no layer")
    math(EXPR faults "${faults} + 1")
    continue()
  endif()
  file(STRINGS ${SOURCE_ROOT}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
  foreach(line IN LISTS includes)
    if(line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
      get_filename_component(target_folder ${CMAKE_MATCH_1} DIRECTORY)
      if(NOT target_folder IN_LIST allowed_${folder})
        message(SEND_ERROR "${source}: includes ${CMAKE_MATCH_1}, against the layers")
        math(EXPR faults "${faults} + 1")
      endif()
    elseif(line MATCHES "#[ \t]*include[ \t]*<(Q[A-Za-z]*)" AND folder IN_LIST core)
      message(SEND_ERROR "${source}: the core includes the toolkit's <${CMAKE_MATCH_1}>")
      math(EXPR faults "${faults} + 1")
    endif()
  endforeach()
endforeach()
list(LENGTH sources count)
if(faults GREATER 0)
  message(FATAL_ERROR "${faults} include(s) against the layers in ${count} files")
endif()
message(STATUS "${count} files keep to the layers")
