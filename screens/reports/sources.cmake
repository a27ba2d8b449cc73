include(${CMAKE_SOURCE_DIR}/screens/reports/charts/sources.cmake)
include(${CMAKE_SOURCE_DIR}/screens/reports/export.cmake)
# The reports screen: one controller over the diary reported on, and its view
target_sources(vaylo_core PRIVATE
  screens/reports/ReportedDiary.h screens/reports/ReportedDiary.cpp
  screens/reports/ReportsScreen.h screens/reports/ReportsScreen.cpp
  screens/reports/ScrollingSurface.h screens/reports/ScrollingSurface.cpp
)
list(APPEND VAYLO_QML_FILES screens/reports/ReportsView.qml screens/reports/KeptLoader.qml)
