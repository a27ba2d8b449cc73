# Tests of the evening reminder: in the app with a settable clock and recording stand-ins, and on
# a real session bus (a private one per run, dbus-run-session) with python3-dbusmock's stand-ins
# for the notification service and systemd's user manager.
vaylo_add_test(reminder_tests reminder/reminder_test.cpp reminder/ReminderDoubles.h)

find_program(VAYLO_DBUS_RUN_SESSION dbus-run-session)
add_executable(reminder_bus_tests reminder/reminder_bus_test.cpp reminder/ReminderDoubles.h)
target_link_libraries(reminder_bus_tests PRIVATE vaylo_core vaylo_testsupport GTest::gtest GTest::gmock Qt6::Test)
add_test(NAME reminder_bus_tests COMMAND ${VAYLO_DBUS_RUN_SESSION} -- $<TARGET_FILE:reminder_bus_tests>)
set_tests_properties(reminder_bus_tests PROPERTIES
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QUICK_BACKEND=software;TZ=Europe/London" TIMEOUT 240)
