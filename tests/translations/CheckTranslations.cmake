# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 the Fazmer3 maintainers
# Fails naming each text of the sources that the translation lacks, leaves unfinished or leaves
# empty, and when the translation keeps texts that no source has any more. lupdate reads the
# sources as the build's update_translations does, into a copy of the translation, so that a text
# added or changed anywhere shows up here as unfinished.
# Run as: cmake -DLUPDATE=<program> -DSOURCES=<folder> -DTS=<file.ts> -DOPTIONS=<lupdate options>
#               -DWORK=<scratch folder> -P CheckTranslations.cmake
cmake_minimum_required(VERSION 3.25)
foreach(variable LUPDATE SOURCES TS WORK)
  if(NOT ${variable})
    message(FATAL_ERROR "${variable} is not set")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
get_filename_component(name ${TS} NAME)
file(COPY ${TS} DESTINATION ${WORK})
string(REPLACE " " ";" options "${OPTIONS}")
execute_process(COMMAND ${LUPDATE} ${options} ${SOURCES} -ts ${WORK}/${name}
                RESULT_VARIABLE result OUTPUT_VARIABLE said ERROR_VARIABLE said)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "lupdate failed:\n${said}")
endif()

# The texts of a translation as "context: source", and in `unfinished` those whose translation is
# unfinished or empty.
function(read_texts file texts unfinished)
  file(READ ${file} content)
  # A CMake list parts its items at ";" and keeps them whole within "[...]": these stand in words
  # here, so that each text stays one item.
  string(REPLACE ";" "@semicolon@" content "${content}")
  string(REPLACE "[" "@bracket@" content "${content}")
  string(REPLACE "]" "@closing-bracket@" content "${content}")
  string(REGEX MATCHALL
         "<name>[^<]*</name>|<source>[^<]*</source>[ \t\n]*<translation[^>]*>[^<]*</translation>|<source>[^<]*</source>[ \t\n]*<translation[^>]*/>"
         entries "${content}")
  set(context "")
  set(all "")
  set(open "")
  foreach(entry IN LISTS entries)
    if(entry MATCHES "^<name>([^<]*)</name>$")
      set(context ${CMAKE_MATCH_1})
    elseif(entry MATCHES "<source>([^<]*)</source>[ \t\n]*<translation([^>]*)(/>|>([^<]*)</translation>)")
      set(text "${context}: ${CMAKE_MATCH_1}")
      set(attributes "${CMAKE_MATCH_2}")
      set(translation "${CMAKE_MATCH_4}")
      list(APPEND all "${text}")
      if(attributes MATCHES "unfinished" OR translation STREQUAL "")
        list(APPEND open "${text}")
      endif()
    endif()
  endforeach()
  set(${texts} "${all}" PARENT_SCOPE)
  set(${unfinished} "${open}" PARENT_SCOPE)
endfunction()

read_texts(${TS} kept kept_open)
read_texts(${WORK}/${name} current unfinished)
set(faults "")
foreach(text IN LISTS unfinished)
  list(APPEND faults "untranslated: ${text}")
endforeach()
foreach(text IN LISTS kept)
  if(NOT text IN_LIST current)
    list(APPEND faults "in no source: ${text}")
  endif()
endforeach()
list(LENGTH current count)
if(faults)
  list(LENGTH faults fault_count)
  list(JOIN faults "\n  " lines)
  string(REPLACE "@semicolon@" ";" lines "${lines}")
  string(REPLACE "@bracket@" "[" lines "${lines}")
  string(REPLACE "@closing-bracket@" "]" lines "${lines}")
  message(FATAL_ERROR "${fault_count} fault(s) in ${name} (cmake --build build --target update_translations brings "
                      "it up to date with the sources; Qt Linguist translates):\n  ${lines}")
endif()
message(STATUS "${name}: all ${count} texts of the sources are translated")
