vaylo_add_test(app_tests app/app_test.cpp app/home_test.cpp)
vaylo_add_test(backup_tests app/backup_test.cpp app/recovery_test.cpp)
