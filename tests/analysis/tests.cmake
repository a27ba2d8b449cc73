vaylo_add_test(analysis_tests analysis/encodings_test.cpp analysis/baseline_test.cpp analysis/exhaustion_after_activity_test.cpp
  analysis/largest_remainder_test.cpp)
