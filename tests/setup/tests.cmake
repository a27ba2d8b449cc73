# Tests of setup
vaylo_add_test(setup_tests setup/snap_slider_test.cpp)
