#pragma once

// Exhaustion after activity: each recorded day's activity rating beside the Exhaustion score of
// the same day and of the one, two and three days after it. The exhaustion that follows overdoing
// it often comes a day or two later; these figures show whether it does in this diary. Patterns
// only: nothing here judges or advises.

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace vaylo {

// One day record: its day number, its daily rating, and its Exhaustion score when the symptoms
// of that day were saved.
struct RatedDay {
    int day = 0;
    int rating = 0;
    std::optional<int> exhaustion;
};

inline constexpr int kLongestLag = 3;      // "3 days later"
inline constexpr int kFewestPairs = 7;     // fewer pairs of days say too little

// A recorded day and the Exhaustion score `lag` days after it (on a day with a record and scores).
struct DayPair {
    int day = 0;
    int rating = 0;
    int exhaustion = 0;
    bool mostActive = false;
};

struct LagFigures {
    int lag = 0;
    std::vector<DayPair> pairs;    // in day order
    int activeCount = 0;           // pairs whose day is one of the most active
    int otherCount = 0;
    double activeAverage = 0;      // mean exhaustion after the most active days; 0 without any
    double otherAverage = 0;       // mean exhaustion after the other days; 0 without any

    bool enoughPairs() const { return int(pairs.size()) >= kFewestPairs; }
    // Enough pairs, with both most active and other days among them.
    bool comparable() const { return enoughPairs() && activeCount > 0 && otherCount > 0; }
    // How much higher exhaustion was after the most active days, in tenths as the words show it.
    int riseInTenths() const;
};

struct ExhaustionAfterActivity {
    // The average rating of all recorded days. The most active days are those rated above it: an
    // average, unlike a middle rating, leaves days above it whenever the ratings differ at all,
    // however many days share the top rating.
    double averageRating = 0;
    std::array<LagFigures, kLongestLag + 1> lags;
    // The lag with the largest rise among the comparable ones; nullopt when none shows a rise.
    std::optional<int> clearestRise;
};

// `days` in any order; a second record of a day number is passed over.
ExhaustionAfterActivity exhaustionAfterActivity(const std::vector<RatedDay> &days);

// "Two days after your most active days, your exhaustion averaged 6.5; after your other days,
// 4.1." for one lag, or what is still missing.
QString lagSentence(const ExhaustionAfterActivity &figures, int lag);
// Which lag shows the clearest rise; empty when no lag has enough days to say.
QString clearestRiseSentence(const ExhaustionAfterActivity &figures);
// How the most active days are chosen, with this diary's average.
QString mostActiveDefinition(const ExhaustionAfterActivity &figures);
// "Same day", "1 day later", "2 days later", "3 days later".
QString lagLabel(int lag);

} // namespace vaylo
