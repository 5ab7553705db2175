# SPDX-FileCopyrightText: 2026 The Catena developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The plot window's extras in the page, included by the web adapter's build: their glue linked
# into the page's module (an object library, so that the exports that the page's script calls
# are kept), and their script and style sheet put beside the page as extras.js and extras.css.
set(extras ${CMAKE_CURRENT_LIST_DIR})
add_library(catena_web_plot_extras OBJECT ${extras}/web_plot_extras.cpp
                                          ${extras}/extras_exports.cpp)
target_link_libraries(catena_web_plot_extras PUBLIC catena_web_extras catena_web_adapter
                      catena_running_program)
target_link_libraries(catena-web PRIVATE catena_web_plot_extras)

# In order: the namespace first, the program's hooks last.
set(extras_scripts
    ${extras}/figure_painter.js
    ${extras}/extras_core.js
    ${extras}/extras_dialogs.js
    ${extras}/drawing_menu.js
    ${extras}/drawing_outputs.js
    ${extras}/pass_legend.js
    ${extras}/step_explorer.js
    ${extras}/lessons.js
    ${extras}/pass_recording.js
    ${extras}/plot_extras.js)
add_custom_command(OUTPUT ${site}/extras.js ${site}/extras.css
                   COMMAND ${CMAKE_COMMAND} -E make_directory ${site}
                   COMMAND ${CMAKE_COMMAND} -E cat ${extras_scripts} > ${site}/extras.js
                   COMMAND ${CMAKE_COMMAND} -E copy ${extras}/plot_extras.css ${site}/extras.css
                   DEPENDS ${extras_scripts} ${extras}/plot_extras.css)
add_custom_target(catena-web-extras-site DEPENDS ${site}/extras.js ${site}/extras.css)
add_dependencies(catena-web-site catena-web-extras-site)
