# SPDX-License-Identifier: MIT
# reliability: the soak, a long run of random presses through the real TForm1
add_executable(dentaku-soak soak.cpp)
target_link_libraries(dentaku-soak PRIVATE dentaku_harness)
