# The diary's translations: the .ts files here, compiled by lrelease at build time and embedded in
# the core library under :/i18n. The English texts of the sources are the source language; English
# has a file of its own with only the plural forms ("1 day recorded", "2 days recorded").
#
# Qt 6.4's qt_add_translations passes one set of lupdate options to every file, and the English
# file needs -pluralonly, so its two halves are used directly: qt_add_lrelease and the resource
# here, and the update target below, which runs lupdate the way translations_test checks it.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

set(VAYLO_TS_LANGUAGES de fr es)
set(VAYLO_TS_FILES)
foreach(language ${VAYLO_TS_LANGUAGES} en)
  list(APPEND VAYLO_TS_FILES ${CMAKE_SOURCE_DIR}/translations/vaylodiary_${language}.ts)
endforeach()

qt_add_lrelease(vaylo_core TS_FILES ${VAYLO_TS_FILES} QM_FILES_OUTPUT_VARIABLE vaylo_qm_files)
qt_add_resources(vaylo_core vaylo_translations
  PREFIX /i18n
  BASE ${CMAKE_CURRENT_BINARY_DIR}
  FILES ${vaylo_qm_files})

# The folders whose texts are translated, and lupdate's options; translations_test runs the same.
set(VAYLO_TR_FOLDERS app screens storage analysis platform assets)
set(VAYLO_LUPDATE_OPTIONS -silent -no-obsolete -locations none -source-language en -I ${CMAKE_SOURCE_DIR})
set(de_fr_es)
foreach(language ${VAYLO_TS_LANGUAGES})
  list(APPEND de_fr_es ${CMAKE_SOURCE_DIR}/translations/vaylodiary_${language}.ts)
endforeach()
# `cmake --build --preset dev --target update_translations` after changing a text in the sources.
add_custom_target(update_translations
  COMMAND Qt6::lupdate ${VAYLO_LUPDATE_OPTIONS} ${VAYLO_TR_FOLDERS} -ts ${de_fr_es}
  COMMAND Qt6::lupdate ${VAYLO_LUPDATE_OPTIONS} -pluralonly ${VAYLO_TR_FOLDERS}
          -ts ${CMAKE_SOURCE_DIR}/translations/vaylodiary_en.ts
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
  VERBATIM)
