# Sources of screens/setup: the set-up wizard, the settings page, the backups screen and the recovery page.
target_sources(vaylo_core PRIVATE
  screens/setup/StoreSnapshot.h
  screens/setup/SetupWizard.h screens/setup/SetupWizard.cpp
  screens/setup/SettingsPage.h screens/setup/SettingsPage.cpp
  screens/setup/BackupsScreen.h screens/setup/BackupsScreen.cpp
  screens/setup/RecoveryPage.h screens/setup/RecoveryPage.cpp
)
list(APPEND VAYLO_QML_FILES
  screens/setup/SetupWizardView.qml
  screens/setup/SettingsPageView.qml
  screens/setup/LanguageRow.qml
  screens/setup/NameOnReportsRow.qml
  screens/setup/ReminderRow.qml
  screens/setup/BackupsView.qml
  screens/setup/RecoveryView.qml
)
