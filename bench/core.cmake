# SPDX-License-Identifier: MIT
# core benchmarks: the conversions beside the standard library's, on the same inputs.
add_executable(bench_conversions ${CMAKE_CURRENT_LIST_DIR}/conversions_bench.cpp)
target_link_libraries(bench_conversions PRIVATE dentaku_core benchmark::benchmark_main)
