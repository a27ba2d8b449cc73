# Sources of screens/archive: the new-diary page, the archive screen and the archived diaries.
target_sources(vaylo_core PRIVATE
  screens/archive/NewDiaryPage.h screens/archive/NewDiaryPage.cpp
  screens/archive/ArchivedDiary.h screens/archive/ArchivedDiary.cpp
  screens/archive/ArchiveScreen.h screens/archive/ArchiveScreen.cpp
  screens/archive/ArchiveGrid.h screens/archive/ArchiveGrid.cpp
)
list(APPEND VAYLO_QML_FILES
  screens/archive/NewDiaryView.qml
  screens/archive/ArchiveView.qml
)
