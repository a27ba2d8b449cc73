target_sources(vaylo_core PRIVATE
  platform/Clock.h
  platform/Launcher.h platform/Launcher.cpp
  platform/PhotoLibrary.h platform/PhotoLibrary.cpp
  platform/ScreenCapture.h
  platform/Paths.h platform/Paths.cpp
  platform/Documents.h platform/Documents.cpp
  platform/AccessibleBoxes.h platform/AccessibleBoxes.cpp
  platform/RoundedBox.h platform/RoundedBox.cpp
  platform/BadgeMarks.h platform/BadgeMarks.cpp
  platform/WholeRepaint.h platform/WholeRepaint.cpp
  platform/ReminderTimes.h platform/ReminderTimes.cpp
  platform/ReminderUnits.h platform/ReminderUnits.cpp
  platform/Notifications.h platform/Notifications.cpp
  platform/SingleInstance.h platform/SingleInstance.cpp
)
# The accessible boxes build on Qt Quick's own accessible item (qt6-declarative-private-dev).
target_link_libraries(vaylo_core PUBLIC Qt6::QuickPrivate)
# Notifications, the reminder's timer and one running diary speak to the desktop over D-Bus.
find_package(Qt6 REQUIRED COMPONENTS DBus)
target_link_libraries(vaylo_core PUBLIC Qt6::DBus)
include(${CMAKE_SOURCE_DIR}/platform/drawing.cmake)
