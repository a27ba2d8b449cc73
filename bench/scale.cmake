add_executable(scale_bench scale_bench.cpp)
target_link_libraries(scale_bench PRIVATE vaylo_core)
