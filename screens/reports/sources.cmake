include(${CMAKE_SOURCE_DIR}/screens/reports/charts/sources.cmake)
include(${CMAKE_SOURCE_DIR}/screens/reports/export.cmake)
