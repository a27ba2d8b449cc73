// A libFuzzer target over the parsers of the stored texts and the baseline calculation, with the
// rules of the randomized test (EncodingsRules.h). Built only with clang; see README.md.
// Input: the first byte picks how the rest is read (as UTF-8 or as raw UTF-16) and how many
// scores to ask for; the same bytes also make a diary for the baseline calculation.

#include "analysis/Baseline.h"
#include "tests/stress/EncodingsRules.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

using namespace vaylo;

namespace {

void fail(const std::string &what)
{
    std::fprintf(stderr, "finding: %s\n", what.c_str());
    std::abort();
}

QString textOf(const std::uint8_t *data, std::size_t size, bool utf16)
{
    if (!utf16)
        return QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    std::u16string units(size / 2, u'\0');
    std::memcpy(units.data(), data, units.size() * 2);
    return QString::fromStdU16String(units);
}

// A diary from the bytes: per day 48 levels and an Exhaustion score (large ones too).
BaselineInput diaryOf(std::uint8_t first, const std::uint8_t *data, std::size_t size)
{
    BaselineInput input;
    input.sleepPerNight = first % 31;
    input.estimatedBaseline = 10 * (first % 11);
    input.minimumDays = first & 0x80 ? 1 : 7;
    for (std::size_t at = 0; at + kSegmentsPerDay + 1 <= size; at += kSegmentsPerDay + 1) {
        BaselineDay day;
        for (int s = 0; s < kSegmentsPerDay; ++s)
            day.segments[s] = Level(data[at + s] % 6);
        const auto score = std::int8_t(data[at + kSegmentsPerDay]);
        day.exhaustion = score & 0x40 ? score * (1 << 24) : score % 11;
        input.days.push_back(day);
    }
    return input;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::uint8_t first = data[0];
    const QString text = textOf(data + 1, size - 1, first & 1);
    const int count = (first >> 1) % 20 - 2;

    const auto found = test::rules::findings(text, {count, 3, 16});
    if (!found.empty())
        fail(found.front());

    const BaselineInput diary = diaryOf(first, data + 1, size - 1);
    const auto result = calculateBaseline(diary);
    if (result.has_value() != (int(diary.days.size()) >= diary.minimumDays))
        fail("the baseline was computed with the wrong number of records");
    if (result && diary.sleepPerNight == 24 && *result != 0)
        fail("a night of 24 hours gave a baseline other than 0");
    return 0;
}
