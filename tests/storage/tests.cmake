vaylo_add_test(storage_tests
  storage/DiaryFiles.h
  storage/catalogue_test.cpp
  storage/diary_database_test.cpp
  storage/settings_store_test.cpp
  storage/stored_setup_test.cpp
)
