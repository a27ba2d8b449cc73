#pragma once

// Diaries for the reports tests: a finished set-up and day records written straight into the
// files, then the app started and the reports entered through the menu, as a user gets there.

#include "screens/reports/ReportsScreen.h"
#include "tests/support/AppFixture.h"

#include <QStringList>

namespace vaylo::test {

// A screen capture that hands back a fixed picture (or none), as a window would.
class FixedCapture final : public ScreenCapture {
public:
    QImage capture() override
    {
        ++captures;
        return picture;
    }
    QImage picture;
    int captures = 0;
};

class ReportsFixture : public AppFixture {
protected:
    // The segments of one day from runs of levels, e.g. {{"sleep", 16}, {"low", 32}}; the rest "none".
    static QString day(std::initializer_list<std::pair<const char *, int>> runs)
    {
        QStringList l;
        for (const auto &[level, count] : runs)
            for (int i = 0; i < count; ++i)
                l << QString::fromLatin1(level);
        while (l.size() < 48)
            l << QStringLiteral("none");
        return l.mid(0, 48).join(',');
    }

    // Enters the reports the way a user does: the menu of the home screen, then its reports item.
    ReportsScreen *enterReports()
    {
        app->bottomMenu().menuButtonPressed();
        app->bottomMenu().itemPressed(QStringLiteral("menu_reports"));
        flushDeletes();
        return screen<ReportsScreen>();
    }

    // A 28-day diary as a user keeps it: five symptoms, energy domains, most days recorded fully,
    // two days missed (9 and 17), comments on some days. Today is day 28.
    DiarySetup richDiary()
    {
        DiarySetup d;
        d.symptoms = {"Exhaustion", "PENE", "Joint Pain", "Headache", "Brain Fog"};
        d.energyDomains = true;
        d.sleepPerNight = 8;
        d.estimatedBaseline = 40;
        seedDiary(d);
        for (int n = 1; n <= 28; ++n) {
            if (n == 9 || n == 17)
                continue;
            const int busy = n % 4;   // a harder day every fourth day
            const QString segments = day({{"sleep", 14}, {"rest", 4 + busy}, {"low", 10 - busy}, {"medium", 6},
                                          {"high", busy * 2}, {"rest", 6 - busy}, {"low", 4}, {"sleep", 4}});
            const int exhaustion = 3 + (n % 5) + (busy == 3 ? 2 : 0);
            const QString scores = QStringLiteral("%1,%2,%3,%4,%5")
                                       .arg(exhaustion)
                                       .arg(busy * 2)
                                       .arg(4 + n % 3)
                                       .arg(n % 7 == 0 ? 8 : 2)
                                       .arg(5 - n % 4);
            const QString energy = QStringLiteral("%1,%2,%3,%4").arg(20 + busy * 5).arg(40 - busy * 5).arg(25).arg(15);
            std::optional<QString> comment;
            if (n % 5 == 2)
                comment = QStringLiteral("Day %1: walked to the shop, rested after lunch.").arg(n);
            seedDay(1, n, segments, scores, energy, comment);
        }
        clock.set(d.start.addDays(27));
        return d;
    }
};

} // namespace vaylo::test
