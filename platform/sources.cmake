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
  platform/ReminderTimes.h platform/ReminderTimes.cpp
  platform/ReminderUnits.h platform/ReminderUnits.cpp
  platform/Notifications.h platform/Notifications.cpp
  platform/SingleInstance.h platform/SingleInstance.cpp
)
include(${CMAKE_SOURCE_DIR}/platform/qtprivate/sources.cmake)
# Notifications, the reminder's timer and one running diary speak to the desktop over D-Bus.
find_package(Qt6 REQUIRED COMPONENTS DBus)
target_link_libraries(vaylo_core PUBLIC Qt6::DBus)
include(${CMAKE_SOURCE_DIR}/platform/drawing.cmake)
