# Entering the reports and switching between them, for a 28-day diary.
add_executable(reports_bench reports_bench.cpp)
target_link_libraries(reports_bench PRIVATE vaylo_core benchmark::benchmark)
