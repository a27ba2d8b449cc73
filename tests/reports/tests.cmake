include(${CMAKE_CURRENT_SOURCE_DIR}/reports/charts.cmake)
include(${CMAKE_CURRENT_SOURCE_DIR}/reports/export.cmake)
include(${CMAKE_CURRENT_SOURCE_DIR}/reports/screen.cmake)
include(${CMAKE_CURRENT_SOURCE_DIR}/reports/clinic.cmake)
