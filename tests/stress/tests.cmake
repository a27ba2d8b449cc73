# Stress tests: failing I/O under every write of the diary database.
vaylo_add_test(stress_tests
  stress/StoredRows.h
  stress/io_fault_test.cpp
)
