# SPDX-FileCopyrightText: 2026 The Catena developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The page in a real browser: Debian's chromium, headless, driven by Selenium (python3-selenium,
# chromium-driver) from Debian's python3, on the site that tools/build-web builds with emscripten.
# What the drawing must hold comes from the native catena-trace, so only the build with Qt runs
# them, and not again in the sanitizer build. Without emscripten there is no site and no test.
if(NOT CATENA_WITH_QT OR CATENA_SANITIZE)
  return()
endif()
find_program(CATENA_EMCC emcc)
find_program(CATENA_CHROMIUM chromium)
find_program(CATENA_CHROMEDRIVER chromedriver)
# Debian's python3-selenium is on the path of Debian's python3 only.
find_program(CATENA_DEBIAN_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
if(CATENA_DEBIAN_PYTHON)
  execute_process(COMMAND ${CATENA_DEBIAN_PYTHON} -c "import selenium"
                  RESULT_VARIABLE selenium_missing OUTPUT_QUIET ERROR_QUIET)
endif()
if(NOT CATENA_EMCC OR NOT CATENA_CHROMIUM OR NOT CATENA_CHROMEDRIVER OR NOT CATENA_DEBIAN_PYTHON
   OR selenium_missing)
  message(STATUS "emscripten, chromium, chromedriver or python3-selenium not found: "
                 "the page is not tried in a browser")
  return()
endif()

set(web_tests ${CMAKE_CURRENT_LIST_DIR})
set(site ${PROJECT_SOURCE_DIR}/build-web/site)

# The site built with emscripten, then made installable and usable offline.
add_test(NAME web_site_for_browser
         COMMAND bash -c "\"$0\"/tools/build-web && \"$1\" --build \"$0\"/build-web --target catena-web-offline"
                 ${PROJECT_SOURCE_DIR} ${CMAKE_COMMAND})
set_tests_properties(web_site_for_browser PROPERTIES FIXTURES_SETUP web_site TIMEOUT 900
                     LABELS "display;browser")

# Each case with the time it may take on a loaded machine.
set(browser_cases
    title-card:60
    offline:120
    no-other-origin:60)
foreach(entry ${browser_cases})
  string(REPLACE ":" ";" entry ${entry})
  list(GET entry 0 case)
  list(GET entry 1 timeout)
  add_test(NAME browser_${case}
           COMMAND ${CATENA_DEBIAN_PYTHON} -B ${web_tests}/browser_cases.py --site ${site}
                   --trace $<TARGET_FILE:catena-trace> ${case})
  set_tests_properties(browser_${case} PROPERTIES
    LABELS "display;browser"
    TIMEOUT ${timeout}
    FIXTURES_REQUIRED web_site
    ENVIRONMENT "CATENA_CHROMIUM=${CATENA_CHROMIUM};CATENA_CHROMEDRIVER=${CATENA_CHROMEDRIVER}")
endforeach()
