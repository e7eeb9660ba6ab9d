# Installs the build into a scratch DESTDIR with prefix /usr and checks what a desktop needs:
# each program in bin/, Unit with its help file in its own folder and a working launcher, the menu
# entries, icons, software-centre entries, MIME data, manual pages and documents of
# check-files.cmake, command-line tools that run from there and tell their version, and the
# helper programs the tools start, in their own folder off PATH.
# cmake -DBUILD_DIR=... -DSOURCE_DIR=... -DDESTDIR_ROOT=... -DBINDIR=bin -DUNIT_DIR=... -DDATADIR=share
#       -DMANDIR=share/man -DDOCDIR=share/doc/engineering-calculators -DVERSION=1.0.0
#       -DHELPER_DIR=... -DPROGRAMS=morvane,unit,... -DTOOLS=morvane-report,unit-convert,site-takeoff
#       -DHELPERS=morvane-report-pdf -DICON_SIZES=16,24,... -P check-install.cmake
cmake_minimum_required(VERSION 3.25)
string(REPLACE "," ";" PROGRAMS "${PROGRAMS}")
string(REPLACE "," ";" TOOLS "${TOOLS}")
string(REPLACE "," ";" HELPERS "${HELPERS}")
string(REPLACE "," ";" ICON_SIZES "${ICON_SIZES}")

function(fail message)
  message(FATAL_ERROR "install check: ${message}")
endfunction()
include(${CMAKE_CURRENT_LIST_DIR}/check-tools.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/check-files.cmake)

file(REMOVE_RECURSE ${DESTDIR_ROOT})
# The install writes its list of files into the build folder, where a real install's list may be
# kept for removing it again: keep that list as it was.
set(manifest ${BUILD_DIR}/install_manifest.txt)
if(EXISTS ${manifest})
  file(READ ${manifest} kept_manifest)
endif()
set(ENV{DESTDIR} ${DESTDIR_ROOT})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /usr
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(DEFINED kept_manifest)
  file(WRITE ${manifest} "${kept_manifest}")
else()
  file(REMOVE ${manifest})
endif()
if(NOT status EQUAL 0)
  fail("cmake --install failed:\n${out}")
endif()
set(root ${DESTDIR_ROOT}/usr)

foreach(program IN LISTS PROGRAMS TOOLS)
  if(NOT EXISTS ${root}/${BINDIR}/${program})
    fail("${BINDIR}/${program} is missing")
  endif()
endforeach()

foreach(helper IN LISTS HELPERS)
  if(NOT EXISTS ${root}/${HELPER_DIR}/${helper})
    fail("${HELPER_DIR}/${helper} is missing")
  endif()
  if(EXISTS ${root}/${BINDIR}/${helper})
    fail("${BINDIR}/${helper} is installed: a helper stays off PATH, in ${HELPER_DIR}")
  endif()
endforeach()

check_desktop_files(${root})

# Every installed tool tells its name and the suite's version.
foreach(tool IN LISTS TOOLS)
  execute_process(COMMAND ${root}/${BINDIR}/${tool} --version RESULT_VARIABLE status OUTPUT_VARIABLE out)
  if(NOT status EQUAL 0 OR NOT out STREQUAL "${tool} (engineering-calculators) ${VERSION}\n")
    fail("the installed ${tool} --version printed \"${out}\" (status ${status})")
  endif()
endforeach()

list(FIND TOOLS morvane-report has_report)
if(NOT has_report EQUAL -1)
  set(table ${root}/${DATADIR}/engineering-calculators/morvane/lipped-channels.csv)
  if(NOT EXISTS ${table})
    fail("${DATADIR}/engineering-calculators/morvane/lipped-channels.csv is missing")
  endif()
  # The installed tool finds the installed table by itself.
  execute_process(COMMAND ${root}/${BINDIR}/morvane-report --select ${SOURCE_DIR}/examples/default.in
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT out MATCHES "lipped-channels.csv")
    fail("installed morvane-report --select does not run over the installed table (${rc}):\n${out}${err}")
  endif()
endif()

list(FIND PROGRAMS unit has_unit)
if(NOT has_unit EQUAL -1)
  foreach(file unit Unit.html)
    if(NOT EXISTS ${root}/${UNIT_DIR}/${file})
      fail("${UNIT_DIR}/${file} is missing: Unit finds its help and keeps Uset.sz beside itself")
    endif()
  endforeach()
  # The launcher, with a stand-in program that tells where it was started from: the program
  # folder is writable here, so the launcher starts the program in it.
  file(RENAME ${root}/${UNIT_DIR}/unit ${root}/${UNIT_DIR}/unit.real)
  file(WRITE ${root}/${UNIT_DIR}/unit "#!/bin/sh\necho \"$0 $*\"\n")
  file(CHMOD ${root}/${UNIT_DIR}/unit PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  execute_process(COMMAND ${root}/${BINDIR}/unit a1 RESULT_VARIABLE status OUTPUT_VARIABLE out
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  file(REAL_PATH ${root}/${UNIT_DIR}/unit expected)
  if(NOT status EQUAL 0 OR NOT out STREQUAL "${expected} a1")
    fail("bin/unit started \"${out}\" (status ${status}), not ${expected}")
  endif()
endif()

list(FIND TOOLS unit-convert has_convert)
if(NOT has_convert EQUAL -1)
  execute_process(COMMAND ${root}/${BINDIR}/unit-convert 1 ft m RESULT_VARIABLE status OUTPUT_VARIABLE out)
  if(NOT status EQUAL 0 OR NOT out STREQUAL "0.3048\n")
    fail("the installed unit-convert printed \"${out}\" (status ${status})")
  endif()
endif()
list(FIND TOOLS morvane-report has_report)
if(NOT has_report EQUAL -1)
  execute_process(COMMAND ${root}/${BINDIR}/morvane-report ${SOURCE_DIR}/examples/default.in
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(FIND "${out}" "【End】" end_at)
  if(NOT status EQUAL 0 OR end_at EQUAL -1)
    fail("the installed morvane-report gave status ${status} and no whole report:\n${err}")
  endif()
  # --pdf through the installed writer, found from bin/ in the helper folder, with no display.
  if("morvane-report-pdf" IN_LIST HELPERS)
    set(pdf ${DESTDIR_ROOT}/check-report.pdf)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
                            ${root}/${BINDIR}/morvane-report --pdf ${pdf} ${SOURCE_DIR}/examples/default.in
                    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    set(head "")
    if(EXISTS ${pdf})
      file(READ ${pdf} head LIMIT 4 HEX)
    endif()
    if(NOT status EQUAL 0 OR NOT head STREQUAL "25504446")  # "%PDF"
      fail("the installed morvane-report --pdf gave status ${status} and no PDF file:\n${err}")
    endif()
  endif()
endif()
list(FIND TOOLS site-takeoff has_takeoff)
if(NOT has_takeoff EQUAL -1)
  execute_process(COMMAND ${root}/${BINDIR}/site-takeoff pipe ${SOURCE_DIR}/examples/pipe.csv
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(FIND "${out}" "保温层体积（M3）" header_at)
  if(NOT status EQUAL 0 OR header_at EQUAL -1)
    fail("the installed site-takeoff gave status ${status} and no table:\n${err}")
  endif()
endif()
message(STATUS "install check: ${PROGRAMS} ${TOOLS} installed into ${DESTDIR_ROOT}")
