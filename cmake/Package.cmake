# The Debian package of the suite: `scripts/package` (or `cpack` in a build folder) turns what
# `cmake --install` puts into /usr into one .deb. The libraries it needs are found from the
# binaries by dpkg-shlibdeps; what no binary links but every window needs is named here: the
# Qt platform plugins, a CJK font for the Chinese texts, and Qt's own Chinese texts.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME engineering-calculators)
set(CPACK_PACKAGE_VERSION 1.0.0)
set(CPACK_PACKAGE_VENDOR "Engineering calculator suite")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "工程计算器：檩条设计、单位换算、基坑土方、螺旋筋、刷油保温")
set(CPACK_PACKAGE_DESCRIPTION
    "Five Chinese-language calculators for structural and site engineers: cold-formed purlin design with a complete calculation report (morvane, morvane-report), unit and number-base conversion (unit, unit-convert), foundation-pit earthwork (dexling), spiral bar length on a cone (halvek), pipe painting and insulation (cotterm); the site quantities of a whole job from a table (site-takeoff).")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Engineering calculator suite developers <developers@localhost>")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n, fonts-wqy-microhei | fonts-noto-cjk")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
configure_file(${CMAKE_CURRENT_LIST_DIR}/install/postrm.in ${CMAKE_BINARY_DIR}/package/postrm @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_BINARY_DIR}/package/postrm)
include(CPack)

# The package built from this build, unpacked into a scratch folder and checked file by file. It
# holds the windows, so only a build with them makes it.
if(SUITE_WITH_QT)
  add_test(NAME debian_package
    COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR} -DWORK=${CMAKE_BINARY_DIR}/package-check
            -DPROGRAMS=${suite_programs} -DTOOLS=${suite_tools} -DUNIT_DIR=${SUITE_UNIT_DIR}
            -DHELPER_DIR=${SUITE_HELPER_DIR} -DHELPERS=${suite_helpers}
            -P ${CMAKE_CURRENT_LIST_DIR}/install/check-package.cmake)
  # Both installs touch the build folder's install manifest: one at a time.
  set_tests_properties(debian_package install_into_destdir PROPERTIES RESOURCE_LOCK install_manifest)
endif()
