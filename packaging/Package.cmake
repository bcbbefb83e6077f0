# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 the Fazmer3 maintainers
# The Debian package, built by scripts/package.sh with `cpack -G DEB`: the installed tree, with
# the libraries' packages found by dpkg-shlibdeps (Qt's Widgets, Charts and Multimedia among them, the
# latter with the sound server's client library) and the font the windows are laid out in, and
# Qt's own texts in the interface's language recommended (without them Qt's menus and dialogs
# stay English). The program's English is built into it.
set(CPACK_PACKAGE_NAME fazmer3)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Fazmer3 maintainers")
set(CPACK_PACKAGE_CONTACT "Fazmer3 maintainers <maintainers@fazmer3.example>")
set(CPACK_PACKAGE_HOMEPAGE_URL ${FAZMER_HOMEPAGE})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "computational experiment on the classical Doppler effect")
# Kept under 80 columns a line, as Debian asks.
set(CPACK_PACKAGE_DESCRIPTION
    "A teaching and calculation tool for the classical Doppler effect in a plane.
A source and a receiver move with constant velocities through a medium; the
program animates the experiment step by step, reports the observed frequency
period by period against the Lorentz, Zelmin and Einstein formulas, plots
theoretical curves with the experiment's points and has a calculator.
The interface is in Russian or English.")
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
include(CPack)
