# SPDX-FileCopyrightText: 2026 The Catena developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The plot window's extras in the page, in headless chromium (included where the page's tests are
# registered, once the page can be built and a browser driven): each test goes to the plot
# window as a user does, through plot_extras_fixture.py. Those that save files take a folder of
# their own for the browser's downloads.
foreach(test menu save explorer lesson print animation)
  add_test(NAME web_plot_extras_${test}
           COMMAND ${CATENA_DEBIAN_PYTHON} -B
                   ${CMAKE_CURRENT_SOURCE_DIR}/plot_extras_${test}_test.py ${CATENA_WEB_SITE}
                   ${CMAKE_CURRENT_BINARY_DIR}/plot-extras-${test})
  set_tests_properties(web_plot_extras_${test} PROPERTIES FIXTURES_REQUIRED web_site TIMEOUT 180
                       SKIP_RETURN_CODE 77 LABELS "display;browser;web")
endforeach()
