#pragma once

// The one place where the texts stored in the diary database are parsed and built.
// Every parser has a defined result for malformed text and never throws.

#include "analysis/ActivityLevel.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace vaylo::encodings {

// Segments: 48 levels joined by ",". A text without exactly 48 fields reads as a day of 48 "none";
// a field that is not a level name reads as "none".
DaySegments parseSegments(const QString &text);
// Position by position: segment i is the i-th field when that field is a level name, otherwise
// "none"; fields past the 48th are ignored and missing ones read as "none". For a page that shows
// what a damaged day still holds; well-formed text reads as parseSegments reads it.
DaySegments parseSegmentsByPosition(const QString &text);
// True when the text is exactly 48 known level names.
bool segmentsWellFormed(const QString &text);
QString formatSegments(const DaySegments &segments);
// "yes" when no segment is "none", otherwise "no".
QString dayCompleteText(const DaySegments &segments);

// Symptom scores: whole numbers 0..10 joined by ",". Result has exactly `count` entries:
// missing or non-numeric fields read as 0, numbers are clamped to 0..10, extra fields are dropped.
std::vector<int> parseScores(const QString &text, int count);
// The first field as an integer (the Exhaustion score); 0 when empty or not a number.
int firstScore(const QString &text);
QString formatScores(const std::vector<int> &scores);

// Energy split: four whole percentages (cognitive, physical, emotional, social).
// Missing or non-numeric fields read as 0; each value is clamped to 0..100.
std::array<int, 4> parseEnergySplit(const QString &text);
QString formatEnergySplit(const std::array<int, 4> &split);

// "startDate": day "/" month from 0 "/" four-digit year, e.g. 5/2/2024 for 5 March 2024.
QString formatStartDate(const QDate &date);
// nullopt when the text is not three numbers forming a real date.
std::optional<QDate> parseStartDate(const QString &text);

// "savedSymptoms": names joined by ",".
QString joinSymptoms(const QStringList &names);
QStringList splitSymptoms(const QString &text);

// "estimatedBaseline": decimal text; nullopt when not a number.
std::optional<int> parseInteger(const QString &text);

} // namespace vaylo::encodings
