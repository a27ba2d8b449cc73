vaylo_add_test(analysis_tests analysis/encodings_test.cpp analysis/baseline_test.cpp)
