target_sources(vaylo_core PRIVATE
  platform/Clock.h
  platform/Launcher.h platform/Launcher.cpp
  platform/PhotoLibrary.h platform/PhotoLibrary.cpp
  platform/ScreenCapture.h
  platform/Paths.h platform/Paths.cpp
  platform/Documents.h platform/Documents.cpp
)
include(${CMAKE_SOURCE_DIR}/platform/drawing.cmake)
