target_sources(vaylo_core PRIVATE
  storage/Encodings.h storage/Encodings.cpp
  storage/StorageError.h
  storage/Statements.h
  storage/DiaryDatabase.h storage/DiaryDatabase.cpp
  storage/SettingsStore.h storage/SettingsStore.cpp
  storage/Backups.h storage/Backups.cpp
  storage/SetupRecovery.h storage/SetupRecovery.cpp
  storage/StoredSetup.h storage/StoredSetup.cpp
)

# The template database is generated from the schema at build time and embedded.
add_executable(make_template storage/make_template.cpp)
target_link_libraries(make_template PRIVATE SQLite::SQLite3)
set(VAYLO_TEMPLATE_DB ${CMAKE_BINARY_DIR}/generated/vaylodiary.db)
add_custom_command(
  OUTPUT ${VAYLO_TEMPLATE_DB}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
  COMMAND make_template ${CMAKE_SOURCE_DIR}/storage/schema.sql ${VAYLO_TEMPLATE_DB}
  DEPENDS make_template ${CMAKE_SOURCE_DIR}/storage/schema.sql
  COMMENT "Building the template diary database"
  VERBATIM)
set_source_files_properties(${VAYLO_TEMPLATE_DB} PROPERTIES QT_RESOURCE_ALIAS assets/vaylodiary.db GENERATED TRUE)
qt_add_resources(vaylo_core "template_db" PREFIX "/" FILES ${VAYLO_TEMPLATE_DB})
