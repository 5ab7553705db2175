# SPDX-FileCopyrightText: 2026 The Catena developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The page's windows in a real browser, on the site that the fixture web_site builds (included by
# CMakeLists.txt beside this file, which has found emscripten, chromium's driver and python3).
# What the drawing must hold comes from the native catena-trace, so only the build with Qt runs
# them; without the browser they skip.
if(NOT CATENA_WITH_QT)
  return()
endif()
set(web_tests ${CMAKE_CURRENT_LIST_DIR})

# Each case with the time it may take on a loaded machine.
set(browser_cases
    windows-and-navigation:120
    keyboard:120
    activation:120
    drawing-description:120
    esci:120
    bad-segment-fields:120
    bad-plot-fields:120
    number-texts:120
    out-of-field:120
    drawing-pixels:300
    pixel-ratios:120
    offline:120
    offline-update:120
    no-other-origin:60
    extras-late:120)
foreach(entry ${browser_cases})
  string(REPLACE ":" ";" entry ${entry})
  list(GET entry 0 case)
  list(GET entry 1 timeout)
  add_test(NAME browser_${case}
           COMMAND ${CATENA_DEBIAN_PYTHON} -B ${web_tests}/browser_cases.py --site ${CATENA_WEB_SITE}
                   --trace $<TARGET_FILE:catena-trace> --desktop-entry ${CATENA_DESKTOP_ENTRY}
                   ${case})
  set_tests_properties(browser_${case} PROPERTIES
    LABELS "display;web;browser"
    TIMEOUT ${timeout}
    FIXTURES_REQUIRED web_site
    SKIP_RETURN_CODE 77)
endforeach()
