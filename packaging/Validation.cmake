# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 the Fazmer3 maintainers
# The menu entry and the AppStream metadata pass their validators (scripts/setup.sh installs
# them; a missing validator fails its test). The installed tree holds every file the menu needs.
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
find_program(APPSTREAMCLI appstreamcli)
add_test(NAME packaging.desktop-file COMMAND ${DESKTOP_FILE_VALIDATE} ${CMAKE_CURRENT_SOURCE_DIR}/fazmer3.desktop)
add_test(NAME packaging.metainfo COMMAND ${APPSTREAMCLI} validate --pedantic --no-net ${FAZMER_METAINFO})
find_program(APPSTREAM_UTIL appstream-util)
add_test(NAME packaging.metainfo-strict COMMAND ${APPSTREAM_UTIL} validate-strict --nonet ${FAZMER_METAINFO})
add_test(NAME packaging.install
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/check-install.sh ${CMAKE_BINARY_DIR} ${FAZMER_APP_ID})
# One version: project(VERSION) holds it; the program, the manual page and the metadata take it
# from there, and the changelog's newest entry must name it.
add_test(NAME packaging.version
         COMMAND ${CMAKE_COMMAND} -DVERSION=${PROJECT_VERSION} -DPROGRAM=$<TARGET_FILE:fazmer3>
                 -DCHANGELOG=${PROJECT_SOURCE_DIR}/debian/changelog -DMANUAL=${CMAKE_CURRENT_BINARY_DIR}/fazmer3.1
                 -DMETAINFO=${FAZMER_METAINFO} -P ${CMAKE_CURRENT_SOURCE_DIR}/CheckVersion.cmake)
