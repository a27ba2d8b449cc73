vaylo_add_test(app_tests app/app_test.cpp app/home_test.cpp)
