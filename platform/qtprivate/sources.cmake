# Qt's private API, each use behind a check of the release it was written for
# (platform/qtprivate/QtPrivateVersion.h). The headers come with qt6-declarative-private-dev.
target_sources(vaylo_core PRIVATE
  platform/qtprivate/QtPrivateVersion.h platform/qtprivate/QtPrivateVersion.cpp
  platform/qtprivate/AccessibleBoxes.h platform/qtprivate/AccessibleBoxes.cpp
  platform/qtprivate/QuickTypesAhead.h platform/qtprivate/QuickTypesAhead.cpp
)
target_link_libraries(vaylo_core PUBLIC Qt6::QuickPrivate Qt6::QmlPrivate)
