# Backups of a long history, and whether the day flow waits for them.
add_executable(backup_bench ${CMAKE_CURRENT_LIST_DIR}/backup_bench.cpp)
target_link_libraries(backup_bench PRIVATE vaylo_core benchmark::benchmark)
