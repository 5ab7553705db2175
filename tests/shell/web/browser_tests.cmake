# SPDX-FileCopyrightText: 2026 The Catena developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The page's windows in a real browser: Debian's chromium, headless, driven by Selenium
# (python3-selenium, chromium-driver) from Debian's python3, on the site that the fixture web_site
# builds with emscripten (tests/shell/web/CMakeLists.txt). What the drawing must hold comes from
# the native catena-trace, so only the build with Qt runs them, and not again in the sanitizer
# build. Without emscripten there is no site and no test; without the browser they skip.
if(NOT CATENA_WITH_QT OR CATENA_SANITIZE)
  return()
endif()
find_program(CATENA_EMCC emcc)
find_program(CATENA_DEBIAN_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
if(NOT CATENA_EMCC OR NOT CATENA_DEBIAN_PYTHON)
  message(STATUS "emscripten or Debian's python3 not found: the page is not tried in a browser")
  return()
endif()

set(web_tests ${CMAKE_CURRENT_LIST_DIR})
set(site ${PROJECT_SOURCE_DIR}/build-web/site)

# The site that the fixture web_site builds, made installable and usable offline.
add_test(NAME web_site_offline
         COMMAND ${CMAKE_COMMAND} --build ${PROJECT_SOURCE_DIR}/build-web
                 --target catena-web-offline)
set_tests_properties(web_site_offline PROPERTIES FIXTURES_SETUP web_site_offline
                     FIXTURES_REQUIRED web_site TIMEOUT 300 LABELS "web;browser")

# Each case with the time it may take on a loaded machine.
set(browser_cases
    windows-and-navigation:120
    keyboard:120
    activation:120
    esci:120
    bad-segment-fields:120
    bad-plot-fields:120
    number-texts:120
    out-of-field:120
    drawing-pixels:300
    pixel-ratios:120
    offline:120
    offline-update:120
    no-other-origin:60)
foreach(entry ${browser_cases})
  string(REPLACE ":" ";" entry ${entry})
  list(GET entry 0 case)
  list(GET entry 1 timeout)
  add_test(NAME browser_${case}
           COMMAND ${CATENA_DEBIAN_PYTHON} -B ${web_tests}/browser_cases.py --site ${site}
                   --trace $<TARGET_FILE:catena-trace> --desktop-entry ${CATENA_DESKTOP_ENTRY}
                   ${case})
  set_tests_properties(browser_${case} PROPERTIES
    LABELS "display;web;browser"
    TIMEOUT ${timeout}
    FIXTURES_REQUIRED "web_site;web_site_offline"
    SKIP_RETURN_CODE 77)
endforeach()
