# The clinic report, read back with poppler's tools
vaylo_add_test(clinic_tests reports/ReportsFixture.h reports/clinic_test.cpp)
