# Installing like a desktop program: `cmake --install build/release` (prefix /usr/local unless
# CMAKE_INSTALL_PREFIX says otherwise) puts
#   bin/                          morvane dexling halvek cotterm unit  morvane-report unit-convert
#                                 site-takeoff
#   libexec/engineering-calculators/        morvane-report-pdf, which morvane-report starts for --pdf
#   libexec/engineering-calculators/unit/   the Unit program with its help file Unit.html beside it
#   share/applications/           one .desktop entry per window program (Chinese name and comment)
#   share/icons/hicolor/*/apps/   their icons: the SVG (scalable) and PNGs rendered from it
#   share/metainfo/               their software-centre entries (AppStream)
#   share/mime/packages/          the type of Morvane's ".in" design files, which its entry opens
#   share/engineering-calculators/morvane/  the section table Morvane's selection runs over
#   share/man/man1/, share/doc/engineering-calculators/   manual pages, copyright, changelog
#                                 (cmake/Docs.cmake)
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

# A stripped install (cpack, `cmake --install --strip`) strips as Debian strips its own programs:
# the compiler's .comment and .note sections go with the symbols.
set(suite_binaries)
foreach(binary IN LISTS SUITE_INSTALLED_TOOLS SUITE_INSTALLED_PROGRAMS)
  if(NOT binary STREQUAL "unit")
    list(APPEND suite_binaries ${CMAKE_INSTALL_BINDIR}/${binary})
  endif()
endforeach()
if(SUITE_WITH_QT)
  list(APPEND suite_binaries ${SUITE_UNIT_DIR}/unit ${SUITE_HELPER_DIR}/morvane-report-pdf)
endif()
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(binary ${suite_binaries})
      execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                              \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${binary}\" COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
  endif()")

foreach(program IN LISTS SUITE_INSTALLED_PROGRAMS)
  install(FILES ${SUITE_INSTALL_FILES}/${program}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${SUITE_INSTALL_FILES}/${program}.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  foreach(size IN LISTS SUITE_ICON_SIZES)
    install(FILES ${SUITE_ICON_DIR}/${program}/${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${program}.png)
  endforeach()
  # The entry states the version and date of the release.
  set(meta ${CMAKE_BINARY_DIR}/install/org.engineeringcalculators.${program}.metainfo.xml)
  configure_file(${SUITE_INSTALL_FILES}/${program}.metainfo.xml.in ${meta} @ONLY)
  install(FILES ${meta} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endforeach()
if("morvane" IN_LIST SUITE_INSTALLED_PROGRAMS)
  install(FILES ${SUITE_INSTALL_FILES}/morvane-design.mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
          RENAME ${SUITE_PACKAGE_NAME}.xml)
endif()
include(${CMAKE_CURRENT_LIST_DIR}/Docs.cmake)

# An install into a scratch DESTDIR, checked file by file, as one of the tests.
string(REPLACE ";" "," suite_programs "${SUITE_INSTALLED_PROGRAMS}")
string(REPLACE ";" "," suite_tools "${SUITE_INSTALLED_TOOLS}")
string(REPLACE ";" "," suite_icon_sizes "${SUITE_ICON_SIZES}")
add_test(NAME install_into_destdir
  COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DDESTDIR_ROOT=${CMAKE_BINARY_DIR}/install-check
          -DBINDIR=${CMAKE_INSTALL_BINDIR} -DUNIT_DIR=${SUITE_UNIT_DIR} -DDATADIR=${CMAKE_INSTALL_DATADIR}
          -DMANDIR=${CMAKE_INSTALL_MANDIR} -DDOCDIR=${SUITE_INSTALL_DOCDIR} -DVERSION=${PROJECT_VERSION}
          -DHELPER_DIR=${SUITE_HELPER_DIR} -DPROGRAMS=${suite_programs} -DTOOLS=${suite_tools}
          -DHELPERS=${suite_helpers} -DICON_SIZES=${suite_icon_sizes}
          -P ${SUITE_INSTALL_FILES}/check-install.cmake)
