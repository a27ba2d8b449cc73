vaylo_add_test(ui_tests ui/smoke_test.cpp ui/home_ui_test.cpp ui/artwork_test.cpp)
vaylo_add_test(touch_ui_tests ui/touch_ui_test.cpp)
