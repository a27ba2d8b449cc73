# Recording benchmarks: opening a day's activity page and writing its day record.
add_executable(recording_bench ${CMAKE_CURRENT_LIST_DIR}/recording_bench.cpp)
target_link_libraries(recording_bench PRIVATE vaylo_core benchmark::benchmark)
