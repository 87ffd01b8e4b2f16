# SPDX-License-Identifier: MIT
# app benchmarks: whole key presses through the real TForm1, offscreen.
add_executable(app_press_bench app_press_bench.cpp)
target_link_libraries(app_press_bench PRIVATE dentaku_harness benchmark::benchmark)
