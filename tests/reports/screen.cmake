# The reports screen: its controller over the current and an archived diary, the exports from it,
# and the reports through the real window.
vaylo_add_test(reports_screen_tests reports/ReportsFixture.h reports/reports_screen_test.cpp
               reports/exhaustion_report_test.cpp)
vaylo_add_test(reports_ui_tests reports/ReportsFixture.h reports/reports_ui_test.cpp)
vaylo_add_window_sizes_test(reports_sizes_tests reports/ReportsFixture.h reports/reports_sizes_test.cpp)
