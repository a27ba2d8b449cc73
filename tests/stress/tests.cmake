# Stress tests: killed writers, failing I/O under every database write, fuzzed parsers.

# The process the crash test kills: it makes the diary's own writes until it is stopped.
add_executable(crash_writer stress/crash_writer.cpp stress/CrashWrites.h support/FaultVfs.h support/FaultVfs.cpp)
target_link_libraries(crash_writer PRIVATE vaylo_core)
target_include_directories(crash_writer PRIVATE ${CMAKE_SOURCE_DIR})

vaylo_add_test(stress_tests
  stress/CrashWrites.h
  stress/StoredRows.h
  stress/crash_test.cpp
  stress/encodings_fuzz_test.cpp
  stress/io_fault_test.cpp
)
add_dependencies(stress_tests crash_writer)
target_compile_definitions(stress_tests PRIVATE VAYLO_CRASH_WRITER="$<TARGET_FILE:crash_writer>")
