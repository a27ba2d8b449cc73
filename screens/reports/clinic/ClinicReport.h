#pragma once

// The clinic report: the diary reported on as a PDF that a clinician can read and print, in colour
// or in grey. Its first page is the summary read first: whose report (name, date of birth and
// identifier, or lines to write them on), the diary's days and how many were recorded, whether
// exhaustion rises after busy days, sleep, each symptom in the first and the last week, the
// baselines and the shares of the activity levels. Then the activity grid, the charts over one
// axis of dates, the comments, and an appendix of the days in figures.

#include "screens/reports/ReportUnit.h"

#include <QDateTime>
#include <QLocale>
#include <QPageSize>
#include <QString>

namespace vaylo {

class ClinicDocument;

// The user's paper: the size the paper setting gives (LC_PAPER, or LC_ALL or LANG before and
// after it, as the C library reads them); without one, US Letter where `fallback` measures in
// the US system and A4 everywhere else.
QPageSize clinicPageSize(const QLocale &fallback = QLocale());

// The document's title: "Vaylo Diary report, 5 March 2024".
QString clinicReportTitle(const QDate &startDate);

// The file's name without its suffix: the diary's start date and when the report was made,
// "Vaylo Diary report 2024-03-05, made 2024-04-02 14.30".
QString clinicReportStem(const QDate &startDate, const QDateTime &made);

// Lays the report out. Reads the database (StorageError when it cannot).
void composeClinicReport(ClinicDocument &doc, const ReportSource &source, const QDateTime &made);

// Writes the report of `source` to `file` on paper of `size`. Reads the database (StorageError);
// false when the file cannot be written.
bool writeClinicReport(const QString &file, const ReportSource &source, const QDateTime &made,
                       const QPageSize &size = clinicPageSize());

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
