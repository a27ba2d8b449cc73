vaylo_add_test(ui_tests ui/smoke_test.cpp)
