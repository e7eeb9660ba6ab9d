# The Debian package of the suite: `scripts/package` (or `cpack` in a build folder) turns what
# `cmake --install` puts into /usr into one .deb. The libraries it needs are found from the
# binaries by dpkg-shlibdeps; what no binary links but every window needs is named here: the
# Qt platform plugins, a CJK font for the Chinese texts, and Qt's own Chinese texts.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${SUITE_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Engineering calculator suite")
# Debian wants the synopsis and the description in English, in lines of at most 80 characters.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Chinese engineering calculators: purlins, units, earthwork, rebar, pipes")
set(CPACK_PACKAGE_DESCRIPTION [=[
Five Chinese-language desktop calculators for structural and site engineers,
whose reports match the hand calculation to the last printed digit:
 - morvane: cold-formed lipped-channel roof purlins under CECS102:98,
   GBJ18-87 or GB/T 50018-2025, with the complete calculation report
   (saved as RTF, text or PDF) and the lightest passing section chosen
   from a table;
 - unit: 181 units of 32 quantities, and whole numbers in bases 10, 8, 16, 2;
 - dexling: excavation volume of a foundation pit with sloped sides;
 - halvek: cut length of a spiral bar wound on a truncated cone;
 - cotterm: painted surface of a pipe, and the surface and volume of its
   insulation.

The command-line tools do the same without a display: morvane-report (the
report, its PDF, its checks as JSON, the section selection), unit-convert,
and site-takeoff (a whole job's pits, spiral bars or pipes from a CSV table).]=])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Engineering calculator suite developers <developers@example.org>")
# Installed programs stripped, as Debian ships them; the build folder keeps its symbols.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n, fonts-wqy-microhei | fonts-noto-cjk")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
# lintian's false positives on the window programs, each with its reason (where lintian looks
# for them in an installed package).
if(SUITE_WITH_QT)
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/install/lintian-overrides
          DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME ${SUITE_PACKAGE_NAME})
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/install/postrm.in ${CMAKE_BINARY_DIR}/package/postrm @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_BINARY_DIR}/package/postrm)
include(CPack)

# The package built from this build, unpacked into a scratch folder and checked file by file. It
# holds the windows, so only a build with them makes it. lintian judges the package as Debian would
# ship it, so only where the build is hardened for that: not a Debug, sanitizer or fuzzing build.
if(SUITE_WITH_QT)
  set(suite_lintian ON)
  if(SUITE_SANITIZE OR SUITE_FUZZ OR CMAKE_BUILD_TYPE STREQUAL "Debug")
    set(suite_lintian OFF)
  endif()
  add_test(NAME debian_package
    COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR} -DWORK=${CMAKE_BINARY_DIR}/package-check
            -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DVERSION=${PROJECT_VERSION} -DLINTIAN=${suite_lintian}
            -DPROGRAMS=${suite_programs} -DTOOLS=${suite_tools} -DUNIT_DIR=${SUITE_UNIT_DIR}
            -DHELPER_DIR=${SUITE_HELPER_DIR} -DHELPERS=${suite_helpers} -DICON_SIZES=${suite_icon_sizes}
            -DDATADIR=${CMAKE_INSTALL_DATADIR} -DMANDIR=${CMAKE_INSTALL_MANDIR} -DDOCDIR=${SUITE_INSTALL_DOCDIR}
            -P ${CMAKE_CURRENT_LIST_DIR}/install/check-package.cmake)
  # Both installs touch the build folder's install manifest: one at a time.
  set_tests_properties(debian_package install_into_destdir PROPERTIES RESOURCE_LOCK install_manifest)
endif()
