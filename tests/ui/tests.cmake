vaylo_add_test(ui_tests ui/smoke_test.cpp ui/home_ui_test.cpp)
