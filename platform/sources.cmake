target_sources(vaylo_core PRIVATE
  platform/Clock.h
  platform/Launcher.h platform/Launcher.cpp
  platform/PhotoLibrary.h platform/PhotoLibrary.cpp
  platform/ScreenCapture.h
  platform/Paths.h platform/Paths.cpp
  platform/Documents.h platform/Documents.cpp
  platform/DrawnImage.h platform/DrawnImage.cpp
  platform/RoundedBox.h platform/RoundedBox.cpp
  platform/BadgeMarks.h platform/BadgeMarks.cpp
)
include(${CMAKE_SOURCE_DIR}/platform/qtprivate/sources.cmake)
include(${CMAKE_SOURCE_DIR}/platform/drawing.cmake)
