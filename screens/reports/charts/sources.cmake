# The activity grid and the charts of the reports
target_sources(vaylo_core PRIVATE
  screens/reports/charts/ChartData.h screens/reports/charts/ChartData.cpp
  screens/reports/charts/ActivityGrid.h screens/reports/charts/ActivityGrid.cpp
  screens/reports/charts/PieChart.h screens/reports/charts/PieChart.cpp
  screens/reports/charts/LineChart.h screens/reports/charts/LineChart.cpp
  screens/reports/charts/ActivityCharts.h screens/reports/charts/ActivityCharts.cpp
  screens/reports/charts/SymptomLineChart.h screens/reports/charts/SymptomLineChart.cpp
)
