# Tests of setup: the snap slider, the set-up wizard, the settings page, the backups screen, and
# journeys through the real QML.
vaylo_add_test(setup_tests setup/snap_slider_test.cpp setup/setup_wizard_test.cpp setup/settings_page_test.cpp
               setup/backups_screen_test.cpp setup/SetupFixture.h)
vaylo_add_test(setup_ui_tests setup/setup_ui_test.cpp setup/backups_ui_test.cpp setup/recovery_ui_test.cpp)
