# Making the clinic report of a four-week diary and of the longest archived one.
add_executable(clinic_bench clinic_bench.cpp)
target_link_libraries(clinic_bench PRIVATE vaylo_core benchmark::benchmark)
