# What an install documents besides the programs, all made at build time into build/<kind>/doc/:
#   share/man/man1/<program>.1.gz       a manual page for every program in bin/: a command-line
#                                       tool's made from its own --help, a window program's from
#                                       cmake/install/man/<program>.1.in
#   share/doc/engineering-calculators/  copyright (DEP-5) and the Debian changelog (changelog.gz,
#                                       the name a native package's changelog has)
# Pages and changelog are gzipped -9n, without name or time stamp, as Debian keeps them.
set(SUITE_DOC_DIR ${CMAKE_BINARY_DIR}/doc)
set(SUITE_INSTALL_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/${SUITE_PACKAGE_NAME})
find_program(GZIP gzip REQUIRED)

# The name line of each tool's page, short enough for one line of `man` (its --help has the
# rest), and the pages it points to.
set(SUITE_MAN_SUMMARY_morvane-report "运行檩条设计文件，写出计算书 (purlin design report)")
set(SUITE_MAN_SEE_ALSO_morvane-report morvane)
set(SUITE_MAN_SUMMARY_unit-convert "单位换算与进制转换 (unit and number-base conversion)")
set(SUITE_MAN_SEE_ALSO_unit-convert unit)
set(SUITE_MAN_SUMMARY_site-takeoff "按表格计算整个工程的基坑、螺旋筋或管道 (site quantities)")
set(SUITE_MAN_SEE_ALSO_site-takeoff dexling,halvek,cotterm)

set(pages)
foreach(tool IN LISTS SUITE_INSTALLED_TOOLS)
  set(page ${SUITE_DOC_DIR}/man/${tool}.1.gz)
  add_custom_command(OUTPUT ${page}
    COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${tool}> -DNAME=${tool}
            -DSUMMARY=${SUITE_MAN_SUMMARY_${tool}} -DSEE_ALSO=${SUITE_MAN_SEE_ALSO_${tool}}
            -DVERSION=${PROJECT_VERSION} -DDATE=${SUITE_RELEASE_DATE} -DOUT=${page}
            -P ${SUITE_INSTALL_FILES}/manpage.cmake
    DEPENDS ${tool} ${SUITE_INSTALL_FILES}/manpage.cmake
    COMMENT "Manual page of ${tool} from its --help"
    VERBATIM)
  list(APPEND pages ${page})
endforeach()
foreach(program IN LISTS SUITE_INSTALLED_PROGRAMS)
  set(page ${SUITE_DOC_DIR}/man/${program}.1.gz)
  add_custom_command(OUTPUT ${page}
    COMMAND ${CMAKE_COMMAND} -DTEMPLATE=${SUITE_INSTALL_FILES}/man/${program}.1.in
            -DVERSION=${PROJECT_VERSION} -DDATE=${SUITE_RELEASE_DATE} -DOUT=${page}
            -P ${SUITE_INSTALL_FILES}/manpage.cmake
    DEPENDS ${SUITE_INSTALL_FILES}/man/${program}.1.in ${SUITE_INSTALL_FILES}/manpage.cmake
    COMMENT "Manual page of ${program}"
    VERBATIM)
  list(APPEND pages ${page})
endforeach()
install(FILES ${pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The changelog's entry carries the release's version and date (RFC 2822, as Debian writes it).
execute_process(COMMAND date -u -R -d ${SUITE_RELEASE_DATE} OUTPUT_VARIABLE SUITE_RELEASE_DATE_RFC2822
                OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "SUITE_RELEASE_DATE \"${SUITE_RELEASE_DATE}\" is no date")
endif()
configure_file(${SUITE_INSTALL_FILES}/changelog.in ${SUITE_DOC_DIR}/changelog @ONLY)
add_custom_command(OUTPUT ${SUITE_DOC_DIR}/changelog.gz
  COMMAND ${GZIP} -9nf ${SUITE_DOC_DIR}/changelog -c > ${SUITE_DOC_DIR}/changelog.gz
  DEPENDS ${SUITE_DOC_DIR}/changelog
  COMMENT "Debian changelog")
add_custom_target(suite_docs ALL DEPENDS ${pages} ${SUITE_DOC_DIR}/changelog.gz)
install(FILES ${SUITE_INSTALL_FILES}/copyright ${SUITE_DOC_DIR}/changelog.gz DESTINATION ${SUITE_INSTALL_DOCDIR})
