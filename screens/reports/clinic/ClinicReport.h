#pragma once

// The clinic report: the diary reported on as a PDF that a clinician can read and print. Its
// first page sums the diary up (its days, its baselines, and what each report adds to the
// summary); the pages after it hold what each report of the table adds to them, in the table's
// order: the activity grid, the activity and exhaustion chart, the symptoms day by day, the
// comments.

#include "screens/reports/ReportUnit.h"

#include <QDateTime>
#include <QLocale>
#include <QPageSize>
#include <QString>

namespace vaylo {

class ClinicDocument;

// US Letter where the locale measures in the US system, A4 everywhere else.
QPageSize clinicPageSize(const QLocale &locale);

// The document's title: "Vaylo Diary report, 5 March 2024".
QString clinicReportTitle(const QDate &startDate);

// The file's name without its suffix: the diary's start date and when the report was made,
// "Vaylo Diary report 2024-03-05, made 2024-04-02 14.30".
QString clinicReportStem(const QDate &startDate, const QDateTime &made);

// The summary sentence on the calculated baseline: how it was worked out, or why there is none.
QString calculatedBaselineSentence(std::optional<int> tenths, int recordedDays);

// Lays the report out. Reads the database (StorageError when it cannot).
void composeClinicReport(ClinicDocument &doc, const ReportSource &source, const QDateTime &made);

// Writes the report of `source` to `file` on the page size of `locale`. Reads the database
// (StorageError); false when the file cannot be written.
bool writeClinicReport(const QString &file, const ReportSource &source, const QDateTime &made,
                       const QLocale &locale = QLocale());

// Where the report went: the file and what the pop-up says of it.
struct SavedClinicReport {
    QString file;        // empty when it was not saved
    QString message;     // where it is, or why it is not there
};

// Makes the clinic report of `source` in the documents folder, named so that no earlier report is
// overwritten, and opens it in the system's viewer through the launcher. Never throws: a diary that
// cannot be read, a folder that cannot be made and a file that cannot be written are all told in
// the message, and no part of a file is left behind.
SavedClinicReport saveClinicReport(const ReportSource &source);

} // namespace vaylo
