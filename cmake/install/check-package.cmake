# Builds the Debian package of a build folder with cpack, unpacks it into a scratch folder and
# checks what an install from it gives a desktop: every program and tool in /usr/bin, Unit with
# its help and the tools' helper programs in their folders, the menu entries, icons,
# software-centre entries, MIME data, manual pages and documents of check-files.cmake, package
# fields that name the libraries the binaries need, and lintian's verdict. With xdg-mime (and the
# MIME and desktop databases built in the scratch folder) it asks, as a desktop would, what a
# design file is and what opens it.
# cmake -DBUILD_DIR=... -DWORK=... -DSOURCE_DIR=... -DVERSION=... -DLINTIAN=ON|OFF
#       -DPROGRAMS=a,b -DTOOLS=c,d -DUNIT_DIR=... -DHELPER_DIR=... -DHELPERS=e -DICON_SIZES=16,...
#       -DDATADIR=share -DMANDIR=share/man -DDOCDIR=share/doc/... -P check-package.cmake
cmake_minimum_required(VERSION 3.25)
string(REPLACE "," ";" PROGRAMS "${PROGRAMS}")
string(REPLACE "," ";" TOOLS "${TOOLS}")
string(REPLACE "," ";" HELPERS "${HELPERS}")
string(REPLACE "," ";" ICON_SIZES "${ICON_SIZES}")

function(fail message)
  message(FATAL_ERROR "package check: ${message}")
endfunction()
include(${CMAKE_CURRENT_LIST_DIR}/check-tools.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/check-files.cmake)
# cpack finds the package's dependencies with dpkg-shlibdeps, which needs `file`; without them it
# builds a package with no library dependencies or stops with a message that names neither.
find_check_tool(DPKG_DEB dpkg-deb REQUIRED)
find_check_tool(DPKG_SHLIBDEPS dpkg-shlibdeps REQUIRED)
find_check_tool(FILE_UTILITY file REQUIRED)

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
# The install cpack runs writes the build folder's install manifest: keep a real install's list.
set(manifest ${BUILD_DIR}/install_manifest.txt)
if(EXISTS ${manifest})
  file(READ ${manifest} kept_manifest)
endif()
get_filename_component(cmake_bin ${CMAKE_COMMAND} DIRECTORY)
execute_process(COMMAND ${cmake_bin}/cpack -G DEB -B ${WORK} --config ${BUILD_DIR}/CPackConfig.cmake
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(DEFINED kept_manifest)
  file(WRITE ${manifest} "${kept_manifest}")
endif()
if(NOT status EQUAL 0)
  fail("cpack failed:\n${out}")
endif()
file(GLOB debs ${WORK}/*.deb)
list(LENGTH debs count)
if(NOT count EQUAL 1)
  fail("expected one .deb in ${WORK}, found: ${debs}")
endif()

execute_process(COMMAND ${DPKG_DEB} -x ${debs} ${WORK}/root RESULT_VARIABLE status ERROR_VARIABLE out)
if(NOT status EQUAL 0)
  fail("dpkg-deb -x: ${out}")
endif()
set(root ${WORK}/root/usr)

foreach(field Package Depends Architecture)
  execute_process(COMMAND ${DPKG_DEB} -f ${debs} ${field} OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(${field} "${value}")
endforeach()
if(NOT Package STREQUAL "engineering-calculators")
  fail("package name is \"${Package}\"")
endif()
# Found from the binaries, not written by hand: the Qt widgets library and the C++ runtime.
foreach(lib libqt6widgets6 libqt6printsupport6 libstdc++6 qt6-qpa-plugins qt6-translations-l10n)
  string(FIND "${Depends}" "${lib}" at)
  if(at EQUAL -1)
    fail("Depends does not name ${lib}: ${Depends}")
  endif()
endforeach()

# Unit's mode file, written beside the program when root starts it, goes with the package.
execute_process(COMMAND ${DPKG_DEB} -I ${debs} postrm OUTPUT_VARIABLE postrm)
string(FIND "${postrm}" "/usr/${UNIT_DIR}/Uset.sz" at)
if(at EQUAL -1)
  fail("the package's postrm does not remove /usr/${UNIT_DIR}/Uset.sz")
endif()

foreach(file IN LISTS PROGRAMS TOOLS)
  if(NOT EXISTS ${root}/bin/${file})
    fail("/usr/bin/${file} is missing")
  endif()
endforeach()
foreach(file unit Unit.html)
  if(NOT EXISTS ${root}/${UNIT_DIR}/${file})
    fail("/usr/${UNIT_DIR}/${file} is missing")
  endif()
endforeach()
foreach(helper IN LISTS HELPERS)
  if(NOT EXISTS ${root}/${HELPER_DIR}/${helper})
    fail("/usr/${HELPER_DIR}/${helper} is missing")
  endif()
endforeach()
if("morvane-report" IN_LIST TOOLS AND NOT EXISTS ${root}/share/engineering-calculators/morvane/lipped-channels.csv)
  fail("/usr/share/engineering-calculators/morvane/lipped-channels.csv is missing")
endif()

check_desktop_files(${root})

# What a desktop makes of a design file, asked through xdg-mime of the unpacked package and the
# system's own data: the MIME and menu databases are built in the scratch folder, and no desktop
# session is named, so xdg-mime reads the shared databases (a file's type through File::MimeInfo's
# mimetype). An autoconf template and a text that merely starts with a quote stay text/plain.
if("morvane" IN_LIST PROGRAMS)
  find_check_tool(XDG_MIME xdg-mime)
  find_check_tool(MIMETYPE mimetype)
  find_check_tool(UPDATE_MIME update-mime-database)
  find_check_tool(UPDATE_DESKTOP update-desktop-database)
  if(XDG_MIME AND MIMETYPE AND UPDATE_MIME AND UPDATE_DESKTOP)
    foreach(update "${UPDATE_MIME};${root}/share/mime" "${UPDATE_DESKTOP};${root}/share/applications")
      execute_process(COMMAND ${update} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
      if(NOT status EQUAL 0)
        fail("${update}:\n${out}")
      endif()
    endforeach()
    set(xdg ${WORK}/xdg)
    file(MAKE_DIRECTORY ${xdg}/home ${xdg}/data ${xdg}/config ${xdg}/config-dirs)
    set(scratch_desktop ${CMAKE_COMMAND} -E env --unset=XDG_CURRENT_DESKTOP --unset=XDG_SESSION_DESKTOP
        --unset=DESKTOP_SESSION --unset=KDE_FULL_SESSION --unset=GNOME_DESKTOP_SESSION_ID --unset=DISPLAY
        --unset=DBUS_SESSION_BUS_ADDRESS HOME=${xdg}/home XDG_DATA_HOME=${xdg}/data
        XDG_DATA_DIRS=${root}/share:/usr/share XDG_CONFIG_HOME=${xdg}/config XDG_CONFIG_DIRS=${xdg}/config-dirs)
    execute_process(COMMAND ${scratch_desktop} ${XDG_MIME} query default application/x-morvane-design
                    OUTPUT_VARIABLE app ERROR_VARIABLE err OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT app STREQUAL "morvane.desktop")
      fail("xdg-mime opens application/x-morvane-design with \"${app}\", not morvane.desktop ${err}")
    endif()
    file(WRITE ${WORK}/Makefile.in "# @configure_input@\nprefix = @prefix@\n\nall:\n\techo \"$(prefix)\"\n")
    file(WRITE ${WORK}/quoted.in "\"name\",\"value\"\n\"prefix\",\"@prefix@\"\n")
    file(GLOB designs ${SOURCE_DIR}/examples/*.in)
    set(cases)
    foreach(file IN LISTS designs)
      list(APPEND cases "${file}=application/x-morvane-design")
    endforeach()
    list(APPEND cases "${WORK}/Makefile.in=text/plain" "${WORK}/quoted.in=text/plain")
    foreach(case IN LISTS cases)
      string(REGEX REPLACE "=[^=]*$" "" file "${case}")
      string(REGEX REPLACE "^.*=" "" expected "${case}")
      execute_process(COMMAND ${scratch_desktop} ${XDG_MIME} query filetype ${file}
                      OUTPUT_VARIABLE type ERROR_VARIABLE err OUTPUT_STRIP_TRAILING_WHITESPACE)
      if(NOT type STREQUAL expected)
        fail("xdg-mime takes ${file} for \"${type}\", not ${expected} ${err}")
      endif()
    endforeach()
    list(LENGTH designs count)
    message(STATUS "package check: xdg-mime opens design files with morvane.desktop and tells ${count} examples "
                   "from an autoconf template and a quoted text")
  endif()
endif()

# lintian, pedantic: no error and no warning. It judges the package as Debian would ship it, so
# only the Release build's (stripped, hardened) package.
if(LINTIAN)
  find_check_tool(LINTIAN_PROGRAM lintian)
  if(LINTIAN_PROGRAM)
    execute_process(COMMAND ${LINTIAN_PROGRAM} --pedantic --display-info --fail-on error,warning ${debs}
                    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT status EQUAL 0)
      fail("lintian --pedantic (status ${status}):\n${out}")
    endif()
    message(STATUS "package check: lintian --pedantic --display-info finds no error or warning:\n${out}")
  endif()
else()
  message(STATUS "package check: lintian left out: it judges the Release build's package only")
endif()
message(STATUS "package check: ${debs} holds ${PROGRAMS} ${TOOLS}; Depends: ${Depends}")
