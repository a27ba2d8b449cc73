# The whole journey in a real X window (Xvfb), with the desktop's own launcher and a recording
# xdg-open first on PATH.
add_executable(journey_tests journey/journey_test.cpp)
target_link_libraries(journey_tests PRIVATE vaylo_core vaylo_testsupport GTest::gtest Qt6::Test)
find_program(VAYLO_XVFB_RUN xvfb-run)
if(VAYLO_XVFB_RUN)
  add_test(NAME journey
    COMMAND ${VAYLO_XVFB_RUN} -a -s "-screen 0 1280x1024x24" $<TARGET_FILE:journey_tests>)
  set_tests_properties(journey PROPERTIES
    TIMEOUT 300
    ENVIRONMENT "QT_QPA_PLATFORM=xcb;QT_QUICK_BACKEND=software;TZ=Europe/London;PATH=${CMAKE_CURRENT_SOURCE_DIR}/journey/bin:$ENV{PATH};VAYLO_JOURNEY_LOG_DIR=${CMAKE_CURRENT_BINARY_DIR}/journey")
endif()
