include(${CMAKE_SOURCE_DIR}/screens/reports/charts/sources.cmake)
include(${CMAKE_SOURCE_DIR}/screens/reports/export.cmake)
# The reports screen: one controller over the diary reported on, and its view
target_sources(vaylo_core PRIVATE
  screens/reports/ReportedDiary.h screens/reports/ReportedDiary.cpp
  screens/reports/ReportsScreen.h screens/reports/ReportsScreen.cpp
  screens/reports/ScrollingSurface.h screens/reports/ScrollingSurface.cpp
  screens/reports/PieLabels.h screens/reports/PieLabels.cpp
)
list(APPEND VAYLO_QML_FILES screens/reports/ReportsView.qml screens/reports/KeptLoader.qml
  screens/reports/ClinicReportButton.qml screens/reports/NarrowReportsView.qml screens/reports/NarrowReportTitle.qml
  screens/reports/ReportStripButton.qml screens/reports/ChartScroller.qml
  screens/reports/ChartWords.qml)
# The reports as units, one file each (every file of units/ is one), and their table
file(GLOB VAYLO_REPORT_UNIT_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/screens/reports/units/*.cpp)
target_sources(vaylo_core PRIVATE
  screens/reports/ReportUnit.h screens/reports/ReportUnits.h screens/reports/ReportUnits.cpp
  ${VAYLO_REPORT_UNIT_FILES}
)
# The clinic report: the diary as a PDF for the clinic
target_sources(vaylo_core PRIVATE
  screens/reports/clinic/ClinicDocument.h screens/reports/clinic/ClinicDocument.cpp
  screens/reports/clinic/ClinicCharts.h screens/reports/clinic/ClinicCharts.cpp
  screens/reports/clinic/ClinicReport.h screens/reports/clinic/ClinicReport.cpp
  screens/reports/clinic/ClinicFigures.h screens/reports/clinic/ClinicFigures.cpp
)
