vaylo_add_test(app_tests app/app_test.cpp app/home_test.cpp app/palette_test.cpp app/window_class_test.cpp app/date_texts_test.cpp)
# Both themes and the boxes a screen reader is told of, through the real window.
vaylo_add_test(look_ui_tests app/theme_ui_test.cpp)
vaylo_add_test(backup_tests app/backup_test.cpp app/recovery_test.cpp)
# The translations: every text translated in every language, the language a start takes from the
# device, the choice on the settings page, and screens and numbers in German.
add_executable(language_probe app/language_probe.cpp)
target_link_libraries(language_probe PRIVATE vaylo_core)
vaylo_add_test(translations_tests app/translations_test.cpp app/language_test.cpp)
add_dependencies(translations_tests language_probe)
string(REPLACE ";" "," vaylo_tr_folders "${VAYLO_TR_FOLDERS}")
target_compile_definitions(translations_tests PRIVATE
  VAYLO_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
  VAYLO_LUPDATE="$<TARGET_FILE:Qt6::lupdate>"
  VAYLO_TR_FOLDERS="${vaylo_tr_folders}"
  VAYLO_LANGUAGE_PROBE="$<TARGET_FILE:language_probe>")
vaylo_add_test(language_ui_tests app/language_ui_test.cpp)
