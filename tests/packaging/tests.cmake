# Tests of the installed app: the desktop entry and the metainfo pass their validators, an install
# puts every file in place, the program's command line, the installed program read through the
# accessibility bus as a screen reader reads it, and the Debian package (not under the sanitizers:
# a package of an instrumented program is no package anyone installs).
set(packaging_tests ${CMAKE_CURRENT_SOURCE_DIR}/packaging)

add_test(NAME packaging_desktop_entry_valid
  COMMAND sh -c "out=$(desktop-file-validate \"$0\" 2>&1) && [ -z \"$out\" ] || { echo \"$out\"; exit 1; }"
          ${VAYLO_PACKAGING_DIR}/${VAYLO_APP_ID}.desktop)
# "example" is the reserved domain of the placeholder site host, which the validator does not
# know as a top-level domain; everything else it reports fails the test.
add_test(NAME packaging_metainfo_valid
  COMMAND appstreamcli validate --no-net --strict --override=cid-maybe-not-rdns=pedantic
          ${CMAKE_BINARY_DIR}/packaging/${VAYLO_APP_ID}.metainfo.xml)
add_test(NAME packaging_install
  COMMAND ${packaging_tests}/install_test.sh ${CMAKE_BINARY_DIR} ${VAYLO_APP_ID} ${PROJECT_VERSION})
add_test(NAME packaging_command_line
  COMMAND ${packaging_tests}/command_line_test.sh $<TARGET_FILE:vaylodiary> ${PROJECT_VERSION})
# On a virtual display of its own, with its own session and accessibility buses.
add_test(NAME packaging_accessibility
  COMMAND ${packaging_tests}/accessibility_test.sh ${CMAKE_BINARY_DIR})
set_tests_properties(packaging_accessibility PROPERTIES TIMEOUT 240 LABELS "packaging;accessibility")
if(NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize")
  add_test(NAME packaging_debian_package
    COMMAND ${packaging_tests}/deb_test.sh ${CMAKE_BINARY_DIR} ${VAYLO_APP_ID} ${PROJECT_VERSION})
  set_tests_properties(packaging_debian_package PROPERTIES TIMEOUT 180)
endif()

# The screenshots of the metainfo, taken from the real window by packaging/screenshots/take.
add_executable(packaging_screenshots packaging/screenshots.cpp)
target_link_libraries(packaging_screenshots PRIVATE vaylo_core vaylo_testsupport GTest::gtest Qt6::Test)
# The reminder and one diary window as real processes on a private session bus.
add_test(NAME packaging_reminder COMMAND ${packaging_tests}/reminder_test.sh $<TARGET_FILE:vaylodiary>)
set_tests_properties(packaging_reminder PROPERTIES TIMEOUT 180)
