target_sources(vaylo_core PRIVATE
  app/AppState.h
  app/DateTexts.h app/DateTexts.cpp
  app/Destination.h app/Destination.cpp
  app/ScreenController.h app/ScreenController.cpp
  app/BottomMenu.h app/BottomMenu.cpp
  app/PopupLayer.h app/PopupLayer.cpp
  app/Baselines.h app/Baselines.cpp
  app/VayloDiary.h app/VayloDiary.cpp
  app/DiaryBackups.h app/DiaryBackups.cpp
  app/HomeScreen.h app/HomeScreen.cpp
  app/StartupProblemScreen.h app/StartupProblemScreen.cpp
  app/QmlViewHost.h app/QmlViewHost.cpp
  app/DiaryApplication.h app/DiaryApplication.cpp
  app/ScreenRegistry.cpp
  app/SnapSlider.h app/SnapSlider.cpp
  app/Translations.h app/Translations.cpp
  app/Reminders.h app/Reminders.cpp
  app/WindowClass.h app/WindowClass.cpp
)
list(APPEND VAYLO_QML_FILES
  app/Main.qml
  app/HomeNarrowView.qml
  app/BottomMenuNarrow.qml
  app/PopupSheet.qml
  app/BottomMenuView.qml
  app/PopupView.qml
  app/HomeView.qml
  app/HomeRestoreRow.qml
  app/StartupProblemView.qml
  app/SnapSliderControl.qml
  app/NarrowSnapSlider.qml
)
