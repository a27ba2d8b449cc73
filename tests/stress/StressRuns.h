#pragma once

// How long the randomized stress tests run. The normal suite runs them short (the defaults
// here); the slow suite (the ctest label "slow", tests/stress/tests.cmake) runs them long, in a
// few parts side by side, by setting these variables for each part:
//   VAYLO_CRASH_KILLS   kills of the crash test                       (default 40)
//   VAYLO_FUZZ_INPUTS   inputs of the encodings and baseline fuzz tests (default 4000)
//   VAYLO_RESTORE_CASES damaged copies of a backup the restore fuzz test restores (default 200)
//   VAYLO_STRESS_PART   which part of the slow suite this is: 0 for the normal suite, 1, 2 ...
//                       for the parts of the slow one, each with seeds of its own

#include <QByteArray>
#include <QtGlobal>

#include <cstdint>

namespace vaylo::test::stress {

inline int fromEnvironment(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value >= 0 ? value : fallback;
}

inline int crashKills()
{
    return fromEnvironment("VAYLO_CRASH_KILLS", 40);
}

inline int fuzzInputs()
{
    return fromEnvironment("VAYLO_FUZZ_INPUTS", 4000);
}

inline int restoreCases()
{
    return fromEnvironment("VAYLO_RESTORE_CASES", 200);
}

inline int part()
{
    return fromEnvironment("VAYLO_STRESS_PART", 0);
}

// The seed of a test for this part: `base` itself in the normal suite.
inline std::uint32_t seedFor(std::uint32_t base)
{
    return base + 1000u * std::uint32_t(part());
}

} // namespace vaylo::test::stress
