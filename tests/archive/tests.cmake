# Tests of the new-diary page, the archive screen and the archived diaries.
vaylo_add_test(archive_tests
  archive/ArchiveFixture.h
  archive/new_diary_test.cpp
  archive/new_diary_wizard_test.cpp
  archive/archive_test.cpp
  archive/archive_ui_test.cpp
)

# The app in a process of its own that kills itself in New Diary's wizard, for the crash test.
add_executable(new_diary_child archive/new_diary_child.cpp support/FaultVfs.h support/FaultVfs.cpp)
target_link_libraries(new_diary_child PRIVATE vaylo_core)
target_include_directories(new_diary_child PRIVATE ${CMAKE_SOURCE_DIR})
add_dependencies(archive_tests new_diary_child)
target_compile_definitions(archive_tests PRIVATE VAYLO_NEW_DIARY_CHILD="$<TARGET_FILE:new_diary_child>")
