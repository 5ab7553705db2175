# SPDX-FileCopyrightText: 2026 The Catena developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Lists the test functions of a built Qt Test executable, one a line, for the ctest entries that
# run one function each. Run after each build of the executable:
#   cmake -DPROGRAM=executable -DOUTPUT=list-file -DRUNTIME=folder -P qt_test_functions.cmake
# It runs offscreen, in a runtime folder of its own, and without the leak check, which would
# only repeat what the tests themselves report.
foreach(variable PROGRAM OUTPUT RUNTIME)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "qt_test_functions.cmake needs -D${variable}=...")
  endif()
endforeach()

file(MAKE_DIRECTORY ${RUNTIME})
file(CHMOD ${RUNTIME} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=${RUNTIME}
          ASAN_OPTIONS=detect_leaks=0 ${PROGRAM} -functions
  OUTPUT_VARIABLE listed
  ERROR_VARIABLE errors
  RESULT_VARIABLE result
  TIMEOUT 60)
file(REMOVE_RECURSE ${RUNTIME})
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} -functions failed (${result}):\n${errors}")
endif()

# Each function is listed as "name()".
string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]*\\(\\)" functions "${listed}")
list(TRANSFORM functions REPLACE "\\(\\)$" "")
if(NOT functions)
  message(FATAL_ERROR "${PROGRAM} -functions listed no test function:\n${listed}")
endif()
list(JOIN functions "\n" lines)
file(WRITE ${OUTPUT}.new "${lines}\n")
# Left as it was when nothing changed, so that ctest reads the same entries.
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
