# Installing like a desktop program: `cmake --install build/release` (prefix /usr/local unless
# CMAKE_INSTALL_PREFIX says otherwise) puts
#   bin/                          morvane dexling halvek cotterm unit  morvane-report unit-convert
#                                 site-takeoff
#   libexec/engineering-calculators/        morvane-report-pdf, which morvane-report starts for --pdf
#   libexec/engineering-calculators/unit/   the Unit program with its help file Unit.html beside it
#   share/applications/           one .desktop entry per window program (Chinese name and comment)
#   share/icons/hicolor/scalable/apps/      their icons
#   share/metainfo/               their software-centre entries (AppStream)
#   share/engineering-calculators/morvane/  the section table Morvane's selection runs over
# Unit keeps its window mode in "Uset.sz" in the folder that holds the program, and finds its help
# there too. An installed folder belongs to root, so bin/unit is a small launcher: when the folder is
# not writable it runs the user's own copy of the program folder, kept up to date in
# ${XDG_DATA_HOME:-~/.local/share}/engineering-calculators/unit/, where the mode is remembered.
include(GNUInstallDirs)

set(SUITE_INSTALL_NAME ${SUITE_PACKAGE_NAME})
set(SUITE_HELPER_DIR ${CMAKE_INSTALL_LIBEXECDIR}/${SUITE_INSTALL_NAME})
set(SUITE_UNIT_DIR ${SUITE_HELPER_DIR}/unit)
set(SUITE_INSTALL_FILES ${CMAKE_CURRENT_LIST_DIR}/install)

# The command-line tools are built in every configuration; the window programs and the PDF writer
# only with Qt.
set(SUITE_INSTALLED_TOOLS morvane-report unit-convert site-takeoff)
set(SUITE_INSTALLED_PROGRAMS)
set(suite_helpers)
if(SUITE_WITH_QT)
  set(SUITE_INSTALLED_PROGRAMS morvane unit dexling halvek cotterm)
  set(suite_helpers morvane-report-pdf)
endif()
install(TARGETS ${SUITE_INSTALLED_TOOLS} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# morvane-report looks for its PDF writer beside itself (a build folder), then in the helper folder
# relative to its own, so that a DESTDIR or a moved prefix works.
file(RELATIVE_PATH SUITE_HELPER_FROM_BIN /${CMAKE_INSTALL_BINDIR} /${SUITE_HELPER_DIR})
target_compile_definitions(morvane-report PRIVATE MORVANE_REPORT_PDF_FROM_BIN="${SUITE_HELPER_FROM_BIN}")

# Both Morvane programs look for the table in share/ beside their bin/.
install(FILES ${CMAKE_SOURCE_DIR}/morvane/data/lipped-channels.csv
        DESTINATION ${CMAKE_INSTALL_DATADIR}/${SUITE_INSTALL_NAME}/morvane)

if(SUITE_WITH_QT)
  install(TARGETS morvane dexling halvek cotterm RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(TARGETS morvane-report-pdf RUNTIME DESTINATION ${SUITE_HELPER_DIR})
  install(TARGETS unit RUNTIME DESTINATION ${SUITE_UNIT_DIR})
  install(FILES ${CMAKE_SOURCE_DIR}/unit/help/Unit.html DESTINATION ${SUITE_UNIT_DIR})
  # The launcher knows the program folder relative to itself, so a DESTDIR or a moved prefix works.
  file(RELATIVE_PATH SUITE_UNIT_FROM_BIN /${CMAKE_INSTALL_BINDIR} /${SUITE_UNIT_DIR})
  configure_file(${SUITE_INSTALL_FILES}/unit-launcher.sh.in ${CMAKE_BINARY_DIR}/install/unit @ONLY)
  install(PROGRAMS ${CMAKE_BINARY_DIR}/install/unit DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

foreach(program IN LISTS SUITE_INSTALLED_PROGRAMS)
  install(FILES ${SUITE_INSTALL_FILES}/${program}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${SUITE_INSTALL_FILES}/${program}.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  install(FILES ${SUITE_INSTALL_FILES}/${program}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
          RENAME org.engineeringcalculators.${program}.metainfo.xml)
endforeach()

# An install into a scratch DESTDIR, checked file by file, as one of the tests.
string(REPLACE ";" "," suite_programs "${SUITE_INSTALLED_PROGRAMS}")
string(REPLACE ";" "," suite_tools "${SUITE_INSTALLED_TOOLS}")
add_test(NAME install_into_destdir
  COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DDESTDIR_ROOT=${CMAKE_BINARY_DIR}/install-check
          -DBINDIR=${CMAKE_INSTALL_BINDIR} -DUNIT_DIR=${SUITE_UNIT_DIR} -DDATADIR=${CMAKE_INSTALL_DATADIR}
          -DHELPER_DIR=${SUITE_HELPER_DIR} -DPROGRAMS=${suite_programs} -DTOOLS=${suite_tools}
          -DHELPERS=${suite_helpers}
          -P ${SUITE_INSTALL_FILES}/check-install.cmake)
