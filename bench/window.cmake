# SPDX-License-Identifier: MIT
# Window start-up: the toolkit's floor (a minimal Qt window with one line edit
# and 17 buttons) and the probe that times a window program from exec to its
# window being shown and reads its memory once idle. bench/startup.sh runs both
# against dentaku.
add_executable(window-floor ${CMAKE_CURRENT_LIST_DIR}/window_floor.cpp)
target_link_libraries(window-floor PRIVATE Qt6::Widgets)

add_executable(startup-probe ${CMAKE_CURRENT_LIST_DIR}/startup_probe.cpp)
target_link_libraries(startup-probe PRIVATE xcb)
target_include_directories(startup-probe PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
