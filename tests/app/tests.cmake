vaylo_add_test(app_tests app/app_test.cpp)
