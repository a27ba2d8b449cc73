vaylo_add_test(ui_tests ui/smoke_test.cpp ui/home_ui_test.cpp ui/artwork_test.cpp)
vaylo_add_test(touch_ui_tests ui/touch_ui_test.cpp)
# The home screen, pop-ups, menu, set-up, settings, backups, recovery and archive at every window size.
vaylo_add_window_sizes_test(window_sizes_tests ui/window_sizes_test.cpp)
vaylo_add_window_sizes_test(window_sizes_language_tests ui/window_sizes_language_test.cpp)
# What a start loads before its first screens, at a phone's size and a tablet's.
vaylo_add_window_sizes_test(start_modules_tests ui/start_modules_test.cpp)
