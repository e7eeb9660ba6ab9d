# Finds a program that a check runs (include after defining fail()). REQUIRED: nothing can be
# checked without it. Otherwise, on CI (CI set and not 0/false/no/off) its absence fails as well,
# naming the program, since a skipped check would pass unseen; elsewhere the check is skipped
# with a message.
function(find_check_tool var program)
  cmake_parse_arguments(ARG "REQUIRED" "" "" ${ARGN})
  find_program(${var} ${program})
  if(${var})
    return()
  endif()
  set(text "${program} is not installed (scripts/bootstrap installs it)")
  string(TOLOWER "$ENV{CI}" ci)
  if(ARG_REQUIRED OR (NOT ci STREQUAL "" AND NOT ci MATCHES "^(0|false|no|off)$"))
    fail("${text}")
  endif()
  message(STATUS "${text}: its check is skipped")
endfunction()
