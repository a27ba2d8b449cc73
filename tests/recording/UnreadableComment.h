#pragma once

// Makes a stored comment unreadable while the rest of its day still reads: a comment long enough
// to lie mostly on overflow pages of its own gets the chain of those pages broken in the file.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <SQLiteCpp/SQLiteCpp.h>

#include <gtest/gtest.h>

#include <vector>

namespace vaylo::test {

// A comment that does not fit on the page of its record.
inline QString longComment()
{
    return QString("A long day. ").repeated(2000);
}

// Points every overflow page of the day records at a page far past the file's end, so that reading
// a long comment fails (the database is damaged) while the columns before it, at the start of the
// record, still read. Returns the file's bytes from before, for putBack().
inline QByteArray breakOverflowChains(const QString &file)
{
    std::vector<qint64> pages;
    qint64 pageSize = 0;
    {
        SQLite::Database db(file.toStdString(), SQLite::OPEN_READONLY);
        pageSize = db.execAndGet("PRAGMA page_size").getInt64();
        SQLite::Statement q(db, "SELECT pageno FROM dbstat WHERE name = 'vaylo_diary_data' AND pagetype = 'overflow'");
        while (q.executeStep())
            pages.push_back(q.getColumn(0).getInt64());
    }
    EXPECT_GT(pages.size(), 2u) << "the comment does not spill over";
    QFile f(file);
    if (!f.open(QIODevice::ReadWrite)) {
        ADD_FAILURE() << "cannot open the database file";
        return {};
    }
    const QByteArray original = f.readAll();
    for (qint64 page : pages) {
        f.seek((page - 1) * pageSize);
        f.write(QByteArray(4, '\xFF'));
    }
    return original;
}

inline void putBack(const QString &file, const QByteArray &bytes)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

} // namespace vaylo::test
