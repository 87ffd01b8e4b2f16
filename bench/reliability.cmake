# SPDX-License-Identifier: MIT
# reliability: the soak, a long run of random presses through the real TForm1
add_executable(dentaku-soak soak.cpp)
target_link_libraries(dentaku-soak PRIVATE dentaku_app)
target_include_directories(dentaku-soak PRIVATE ${PROJECT_SOURCE_DIR}/tests/reliability)
