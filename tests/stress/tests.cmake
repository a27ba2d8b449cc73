# Stress tests: killed writers, failing I/O under every database write, fuzzed parsers.

# The process the crash test kills: it makes the diary's own writes until it is stopped.
add_executable(crash_writer stress/crash_writer.cpp stress/CrashWrites.h support/FaultVfs.h support/FaultVfs.cpp)
target_link_libraries(crash_writer PRIVATE vaylo_core)
target_include_directories(crash_writer PRIVATE ${CMAKE_SOURCE_DIR})

vaylo_add_test(stress_tests
  stress/CrashWrites.h
  stress/EncodingsRules.h
  stress/StoredRows.h
  stress/StressRuns.h
  stress/crash_test.cpp
  stress/encodings_fuzz_test.cpp
  stress/flow_fault_test.cpp
  stress/HostileDiary.h
  stress/hostile_data_test.cpp
  stress/hostile_ui_test.cpp
  stress/io_fault_test.cpp
  stress/restore_fuzz_test.cpp
)
add_dependencies(stress_tests crash_writer)
target_compile_definitions(stress_tests PRIVATE VAYLO_CRASH_WRITER="$<TARGET_FILE:crash_writer>")

# The slow suite (label "slow", left out of the presets dev and sanitizers; run it with
# `ctest --preset slow`): the crash test at 1000 kills, the fuzz tests at a million inputs and the
# restore fuzz test at 10 000 damaged backups, each
# in four parts of their own seeds that ctest runs side by side (see stress/StressRuns.h).
set(VAYLO_SLOW_PARTS 4)
math(EXPR VAYLO_CRASH_KILLS_PER_PART "1000 / ${VAYLO_SLOW_PARTS}")
math(EXPR VAYLO_FUZZ_INPUTS_PER_PART "1000000 / ${VAYLO_SLOW_PARTS}")
foreach(part RANGE 1 ${VAYLO_SLOW_PARTS})
  add_test(NAME CrashSafety.ThousandKills.${part}
    COMMAND stress_tests --gtest_filter=CrashSafety.* --gtest_brief=1)
  set_tests_properties(CrashSafety.ThousandKills.${part} PROPERTIES LABELS slow TIMEOUT 1200
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QUICK_BACKEND=software;TZ=Europe/London;VAYLO_STRESS_PART=${part};VAYLO_CRASH_KILLS=${VAYLO_CRASH_KILLS_PER_PART}")
  add_test(NAME EncodingsFuzz.MillionInputs.${part}
    COMMAND stress_tests --gtest_filter=EncodingsFuzz.*:BaselineFuzz.* --gtest_brief=1)
  set_tests_properties(EncodingsFuzz.MillionInputs.${part} PROPERTIES LABELS slow TIMEOUT 1200
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QUICK_BACKEND=software;TZ=Europe/London;VAYLO_STRESS_PART=${part};VAYLO_FUZZ_INPUTS=${VAYLO_FUZZ_INPUTS_PER_PART}")
  # Restores from damaged copies of a backup: 10 000 in all.
  add_test(NAME RestoreFuzz.TenThousandCopies.${part}
    COMMAND stress_tests --gtest_filter=RestoreFuzz.* --gtest_brief=1)
  set_tests_properties(RestoreFuzz.TenThousandCopies.${part} PROPERTIES LABELS slow TIMEOUT 1200
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QUICK_BACKEND=software;TZ=Europe/London;VAYLO_STRESS_PART=${part};VAYLO_RESTORE_CASES=2500")
endforeach()

# A libFuzzer target over the same rules as the randomized test, built only with clang and not
# run by ctest (see stress/README.md). It compiles the parsers itself, so that they are instrumented.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  add_executable(fuzz_encodings stress/fuzz_encodings.cpp stress/EncodingsRules.h
    ${CMAKE_SOURCE_DIR}/storage/Encodings.cpp ${CMAKE_SOURCE_DIR}/analysis/ActivityLevel.cpp
    ${CMAKE_SOURCE_DIR}/analysis/AwakeAverage.cpp ${CMAKE_SOURCE_DIR}/analysis/Baseline.cpp)
  target_include_directories(fuzz_encodings PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(fuzz_encodings PRIVATE Qt6::Core)
  target_compile_options(fuzz_encodings PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_options(fuzz_encodings PRIVATE -fsanitize=fuzzer,address,undefined)
endif()
