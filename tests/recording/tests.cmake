# Tests of recording: the day lists, the pages of a day, the circles' layout, and one day through the window.
vaylo_add_test(recording_tests recording/day_list_test.cpp recording/day_pages_test.cpp recording/activity_layout_test.cpp
               recording/damaged_days_test.cpp recording/same_as_test.cpp)
vaylo_add_test(recording_ui_tests recording/recording_ui_test.cpp)
vaylo_add_window_sizes_test(recording_sizes_tests recording/recording_sizes_test.cpp)
