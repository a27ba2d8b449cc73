# Tests of the new-diary page, the archive screen and the archived diaries.
vaylo_add_test(archive_tests
  archive/ArchiveFixture.h
  archive/new_diary_test.cpp
  archive/archive_test.cpp
  archive/archive_ui_test.cpp
)
