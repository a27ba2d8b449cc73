# The diary's e-mail export
vaylo_add_test(export_tests reports/export_test.cpp)
