# The drawing surfaces of the charts
target_sources(vaylo_core PRIVATE
  platform/DrawingSurface.h platform/DrawingSurface.cpp
)
# The generated QML type registration includes each registered header by its bare file name.
target_include_directories(vaylo_core PRIVATE ${CMAKE_SOURCE_DIR}/platform)
