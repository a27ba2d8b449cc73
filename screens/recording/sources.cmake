# Sources of screens/recording: the recording and editing screens, their day flow and its pages.
target_sources(vaylo_core PRIVATE
  screens/recording/DayFlow.h screens/recording/DayFlow.cpp
  screens/recording/ActivityLayout.h screens/recording/ActivityLayout.cpp
  screens/recording/ActivityPage.h screens/recording/ActivityPage.cpp
  screens/recording/SymptomsPage.h screens/recording/SymptomsPage.cpp
  screens/recording/EnergyPage.h screens/recording/EnergyPage.cpp
  screens/recording/CommentBox.h screens/recording/CommentBox.cpp
  screens/recording/DayFlowScreen.h screens/recording/DayFlowScreen.cpp
)
list(APPEND VAYLO_QML_FILES
  screens/recording/DayFlowView.qml
  screens/recording/DayListView.qml
  screens/recording/ActivityPageView.qml
  screens/recording/SymptomsPageView.qml
  screens/recording/EnergyPageView.qml
  screens/recording/CommentsPageView.qml
  screens/recording/ScaledArtwork.qml
  screens/recording/DayLevelButton.qml
  screens/recording/DaySliderHolder.qml
  screens/recording/DayNextBar.qml
  screens/recording/DayValueText.qml
)
