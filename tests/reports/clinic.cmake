# The clinic report, read back with poppler's tools; its name field through the real window
vaylo_add_test(clinic_tests reports/ReportsFixture.h reports/clinic_test.cpp)
vaylo_add_test(clinic_ui_tests reports/clinic_ui_test.cpp)
