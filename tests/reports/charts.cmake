# Tests of the activity grid, the charts and their drawing surface
vaylo_add_test(chart_tests
  reports/chart_support.h
  reports/chart_grid_test.cpp
  reports/chart_pie_test.cpp
  reports/chart_activity_test.cpp
  reports/chart_symptom_line_test.cpp
  reports/chart_surface_test.cpp
  reports/pie_labels_test.cpp
)
