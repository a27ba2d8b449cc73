vaylo_add_test(app_tests app/app_test.cpp app/home_test.cpp app/palette_test.cpp app/window_class_test.cpp app/date_texts_test.cpp)
# Both themes and the boxes a screen reader is told of, through the real window.
vaylo_add_test(look_ui_tests app/theme_ui_test.cpp)
vaylo_add_test(backup_tests app/backup_test.cpp app/recovery_test.cpp)
