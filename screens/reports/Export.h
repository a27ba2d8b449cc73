#pragma once

// The diary's e-mail export: every day record as comma-separated text, sent as the body of a
// new e-mail. Pure functions over values already read from the database; nothing here runs a
// statement or touches the platform.

#include "storage/DiaryDatabase.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <vector>

namespace vaylo::exports {

inline constexpr char16_t kEmailSubject[] = u"Your data from the Vaylo Diary App";

// The export text: the header line, then one line per day record, joined by single line feeds
// (no line break after the last line).
//
// - startDate: the diary's first day (day 1), read from its "startDate" row. An invalid date
//   leaves every date field empty.
// - symptomNames: the diary's "savedSymptoms" split at ",". Their count is the number of symptom
//   fields on every line; a diary without names takes the count from the first record's scores
//   (and names those columns with empty header fields).
// - records: the diary's day records in day order. Each record gets a line, dated
//   startDate + (dateRecorded - 1) calendar days; days without a record get none.
//
// Well-formed stored values are written exactly as stored. Malformed ones are read as the
// reports read them (storage/Encodings.h), so every line has as many fields as the header.
// A field holding a comma, a double quote or a line break is put in double quotes, with inner
// quotes doubled, so that it stays one field.
QString exportText(const QDate &startDate, const QStringList &symptomNames,
                   const std::vector<DayRecord> &records);

// The header line alone, for a diary with `symptomCount` symptom fields.
QString exportHeader(const QStringList &symptomNames, int symptomCount);

// The value of a mailto header field, percent-encoded: line breaks become CRLF (%0D%0A), the text
// is encoded as UTF-8, and every byte other than an unreserved character or one of "!$'()*,;:@"
// is written as %XX.
QByteArray encodeMailtoValue(const QString &value);

// "mailto:?subject=...&body=..." with no recipient, as a URL that is passed on unchanged.
QUrl mailtoUrl(const QString &subject, const QString &body);

// The address that opens the e-mail composer on the export text.
QUrl exportEmailUrl(const QString &exportText);

} // namespace vaylo::exports
