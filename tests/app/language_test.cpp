// The language chosen on the settings page, kept in the settings store; and a day, the reports
// and the diary's figures in German, with what is stored and exported left in English.
#include "analysis/BaselineExplained.h"
#include "analysis/ExhaustionAfterActivity.h"
#include "app/Baselines.h"
#include "app/DateTexts.h"
#include "app/SnapSlider.h"
#include "app/Translations.h"
#include "screens/reports/ReportsScreen.h"
#include "screens/reports/charts/ActivityGrid.h"
#include "screens/reports/clinic/ClinicReport.h"
#include "screens/setup/BackupsScreen.h"
#include "storage/StoredSetup.h"
#include "tests/recording/DayFlowFixture.h"
#include "tests/reports/ReportsFixture.h"
#include "tests/setup/SetupFixture.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QProcess>
#include <QRegularExpression>

#include <functional>

using namespace vaylo;
using namespace vaylo::test;

namespace {

// Speaks `code` until the end of the scope, then the device's language again (English here).
class Speaking {
public:
    explicit Speaking(const char *code) { Translations::instance().use(QString::fromLatin1(code)); }
    ~Speaking() { Translations::instance().use(QString()); }
    Speaking(const Speaking &) = delete;
    Speaking &operator=(const Speaking &) = delete;
};

} // namespace

// --- the choice on the settings page

class LanguageChoice : public SetupFixture {
protected:
    SettingsPage *openSettings()
    {
        app->bottomMenu().menuButtonPressed();
        app->bottomMenu().itemPressed("menu_settings");
        flushDeletes();
        return screen<SettingsPage>();
    }
    void TearDown() override
    {
        stop();
        Translations::instance().use(QString());
    }
};

TEST_F(LanguageChoice, TheDevicesOrOneOfFourEachNamedInItselfAppliedAtOnceAndKeptForTheNextStart)
{
    seedDiary({});
    start();
    SettingsPage *p = openSettings();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->languageNames(), (QStringList{"Device language", "English", "Deutsch", "Français", "Español"}));
    EXPECT_EQ(p->languageIndex(), 0);
    EXPECT_EQ(app->bottomMenu().buttonText(), "MENU");

    int pageChanges = 0, menuChanges = 0;
    QObject::connect(p, &SettingsPage::changed, p, [&] { ++pageChanges; });
    QObject::connect(&app->bottomMenu(), &BottomMenu::changed, p, [&] { ++menuChanges; });
    p->languagePressed(2);
    // At once: the page's own texts, the menu's button, every text made from now on.
    EXPECT_EQ(p->languageIndex(), 2);
    EXPECT_EQ(p->languageNames().first(), "Sprache des Geräts");
    EXPECT_EQ(p->languageNames()[2], "Deutsch");   // a language's own name in every language
    EXPECT_EQ(p->saveText(), "Speichern");
    EXPECT_EQ(app->bottomMenu().buttonText(), "MENÜ");
    EXPECT_GE(pageChanges, 1);
    EXPECT_GE(menuChanges, 1);
    EXPECT_FALSE(app->popups().isOpen());
    EXPECT_EQ(storedSettings().stringListValue("language"), QStringList{"de"});

    // The next start speaks it before any screen is made.
    restart();
    EXPECT_EQ(Translations::instance().language(), "de");
    EXPECT_EQ(app->bottomMenu().buttonText(), "MENÜ");
    p = openSettings();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->languageIndex(), 2);

    // The device's language again: the choice leaves the store's value empty.
    p->languagePressed(0);
    EXPECT_EQ(p->languageIndex(), 0);
    EXPECT_EQ(Translations::instance().language(), "en");
    EXPECT_EQ(p->saveText(), "Save");
    restart();
    EXPECT_EQ(Translations::instance().language(), "en");
    EXPECT_EQ(storedSetup::language(storedSettings()), QString());

    // Nothing else of the store changed, and a new diary keeps the choice.
    p = openSettings();
    p->languagePressed(4);
    SettingsStore &store = app->settings();
    storedSetup::beginAnew(store, 2);
    EXPECT_EQ(storedSetup::language(store), "es");
}

TEST_F(LanguageChoice, AChoiceTheStoreCannotKeepIsToldAndStillCountsUntilTheAppCloses)
{
    seedDiary({});
    start();
    SettingsPage *p = openSettings();
    ASSERT_NE(p, nullptr);
    const auto storedBefore = storedSettings().values();
    {
        FileSizeLimit full(64);
        p->languagePressed(3);
    }
    ASSERT_TRUE(app->popups().isOpen());
    EXPECT_EQ(app->popups().textElement(), "failureText");
    // Told in the language chosen, which is spoken until the app closes.
    EXPECT_TRUE(app->popups().message().startsWith("Votre choix de langue n'a pas été enregistré"));
    EXPECT_EQ(Translations::instance().language(), "fr");
    EXPECT_EQ(storedSettings().values(), storedBefore);
    EXPECT_EQ(app->settings().values(), storedBefore);
    restart();
    EXPECT_EQ(Translations::instance().language(), "en");
}

// What the store holds is read as the device's language unless it is one code of the four.
TEST_F(LanguageChoice, AStoredValueThatIsNoChoiceIsTheDevicesLanguage)
{
    struct Case {
        const char *name;
        std::function<void(SettingsStore &)> write;
        const char *spoken;
    };
    const Case cases[] = {
        {"German", [](SettingsStore &s) { s.setStringList("language", {"de"}); }, "de"},
        {"not a language of the diary", [](SettingsStore &s) { s.setStringList("language", {"it"}); }, "en"},
        {"two languages", [](SettingsStore &s) { s.setStringList("language", {"de", "fr"}); }, "en"},
        {"none", [](SettingsStore &s) { s.setStringList("language", {}); }, "en"},
        {"a number", [](SettingsStore &s) { s.setInt("language", 2); }, "en"},
        {"a code in capitals", [](SettingsStore &s) { s.setStringList("language", {"DE"}); }, "en"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        stop();
        seedDiary({});
        {
            SettingsStore store(paths.settingsFile());
            c.write(store);
            store.flush();
        }
        start();
        EXPECT_EQ(Translations::instance().language(), QLatin1String(c.spoken));
        EXPECT_TRUE(app->state.saveSymptoms.contains("Exhaustion"));   // the rest of the store read as ever
    }
}

// --- a day in German

class GermanDay : public DayFlowFixture {
protected:
    void TearDown() override
    {
        stop();
        Translations::instance().use(QString());
    }
};

TEST_F(GermanDay, EveryPageSpeaksGermanAndTheDayIsStoredAsInEnglish)
{
    DiarySetup d;
    d.symptoms = {"Exhaustion", "PENE", "Joint Pain", "Kopfweh"};
    d.energyDomains = true;
    begin(d, 1);
    const Speaking german("de");
    DayFlowScreen *s = recording();
    ASSERT_NE(s, nullptr);
    // The day list in German words and German order.
    EXPECT_EQ(labels(*s).value(0), "Dienstag, 5. März");
    EXPECT_EQ(s->finishText(), "Fertig");
    EXPECT_TRUE(s->continueText().startsWith("Die Tage unten"));
    s->dayPressed(1);
    ASSERT_EQ(s->currentPage(), DayFlowScreen::Page::Activity);
    ActivityPage &activity = *s->activity();
    EXPECT_EQ(activity.circleNames()[19], "09:30 bis 10:00, nicht gesetzt");
    activity.levelPressed("low");
    activity.circlePressed(19);
    EXPECT_EQ(activity.circleNames()[19], "09:30 bis 10:00, niedrig");
    s->nextPressed01();
    ASSERT_EQ(s->currentPage(), DayFlowScreen::Page::Symptoms);
    QStringList labels;
    for (const SnapSlider *slider : s->symptoms()->sliders())
        labels << slider->label();
    // The listed symptoms in German, the user's own as typed.
    EXPECT_EQ(labels, (QStringList{"Erschöpfung", "PENE", "Gelenkschmerzen", "Kopfweh"}));
    EXPECT_TRUE(s->symptoms()->introPara().startsWith("Bitte stelle die Regler"));
    s->symptoms()->sliders()[0]->release(265);
    s->nextPressed02();
    ASSERT_EQ(s->currentPage(), DayFlowScreen::Page::Energy);
    QStringList domains;
    for (const SnapSlider *slider : s->energy()->sliders())
        domains << slider->label();
    EXPECT_EQ(domains, (QStringList{"Kognitive Energie", "Körperliche Energie", "Emotionale Energie", "Soziale Energie"}));
    s->nextPressedEnergy();
    ASSERT_EQ(s->currentPage(), DayFlowScreen::Page::Comments);
    EXPECT_EQ(s->commentBox()->text(), "Schreibe hier deine Notizen.");
    EXPECT_EQ(s->commentBox()->saveLabel(), "SPEICHERN");
    EXPECT_EQ(app->bottomMenu().buttonText(), "MENÜ");

    // Stored as ever: the symptom names and the levels in the diary's own words.
    EXPECT_EQ(DiaryDatabase(paths.databaseFile()).savedSymptoms(1), "Exhaustion,PENE,Joint Pain,Kopfweh");
    const auto stored = record(1);
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->segments.split(',').at(19) == "low");
    EXPECT_EQ(stored->symptoms, "5,0,0,0");
}

// --- the reports in German, the export as in English

class GermanReports : public ReportsFixture {
protected:
    void TearDown() override
    {
        stop();
        Translations::instance().use(QString());
    }
    // The body of the e-mail "E-mail data" composes.
    QString exported()
    {
        ReportsScreen *r = screen<ReportsScreen>();
        r->emailAllPressed();
        app->popups().nextPressed();
        EXPECT_FALSE(launcher.opened.empty());
        return launcher.opened.empty() ? QString() : launcher.opened.back().toString();
    }
};

TEST_F(GermanReports, TitlesChartTextsAndFiguresInGermanTheExportUnchanged)
{
    richDiary();
    start();
    ReportsScreen *r = enterReports();
    ASSERT_NE(r, nullptr);
    const QString english = exported();
    ASSERT_TRUE(english.contains("Exhaustion"));
    stop();

    start();
    const Speaking german("de");
    r = enterReports();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->mainTitle(), "Berichte");
    r->symptomPieChartButtonPressed();
    EXPECT_TRUE(r->chartText().contains("Erschöpfung: ")) << r->chartText().toStdString();
    EXPECT_TRUE(r->chartText().contains("Headache: ")) << r->chartText().toStdString();   // the user's own
    r->energyPieChartButtonPressed();
    EXPECT_TRUE(r->chartText().contains("Kognitive Energie: ")) << r->chartText().toStdString();
    r->activityPieChartButtonPressed();
    EXPECT_TRUE(r->chartText().contains("Schlaf: ")) << r->chartText().toStdString();
    EXPECT_EQ(exported(), english);
}

// Every text a report draws fits the box it is set in, in every language: a longer word or one
// more line than the English is seen as a cut label on the chart, since a box clips its text.
TEST_F(GermanReports, EveryDrawnTextFitsItsBoxInEachLanguage)
{
    QFontDatabase::addApplicationFont(QStringLiteral(":/assets/fonts/Quicksand-Regular.ttf"));
    richDiary();
    const auto check = [](const Drawing &drawing, const std::string &where) {
        for (const DrawCommand &c : drawing.commands) {
            if (c.op != DrawCommand::Op::Text || c.text.trimmed().isEmpty())
                continue;
            QFont font(c.style.family);
            font.setPixelSize(std::max(1, int(std::lround(c.style.size))));
            const int flags = Qt::AlignLeft | Qt::AlignTop | (c.style.wordWrap ? Qt::TextWordWrap : 0);
            const QRectF needs = QFontMetricsF(font).boundingRect(QRectF(QPointF(), QSizeF(c.style.box.width(), 1e6)), flags, c.text);
            EXPECT_LE(needs.width(), c.style.box.width() + 1) << where << ": \"" << c.text.toStdString() << "\" is wider than its box";
            EXPECT_LE(needs.height(), c.style.box.height() + 1) << where << ": \"" << c.text.toStdString()
                                                                 << "\" needs more lines than its box holds";
        }
    };
    for (const char *language : {"en", "de", "fr", "es"}) {
        SCOPED_TRACE(language);
        start();
        const Speaking speaking(language);
        ReportsScreen *r = enterReports();
        ASSERT_NE(r, nullptr);
        const QStringList reports{"grid", "activityPie", "symptomPie", "energyPie", "activityBar", "symptomLine",
                                  "activityLine", "exhaustionAfterActivity", "comments"};
        for (const QString &report : reports) {
            r->showReport(report);
            const int choices = std::max<int>(1, int(r->choiceButtons().size()));
            for (int choice = 0; choice < choices; ++choice) {
                if (!r->choiceButtons().isEmpty())
                    r->choicePressed(choice);
                const std::string where = report.toStdString() + " " + std::to_string(choice);
                for (const Drawing &d : {r->gridDrawing(), r->activityPieDrawing(), r->pieDrawing(), r->barDrawing(),
                                         r->lineDrawing(), r->reportDrawing(), r->narrowDrawing()})
                    check(d, where);
            }
        }
        stop();
    }
}

// The clinic report written in German, read back as a clinician's viewer reads it.
TEST_F(GermanReports, TheClinicReportIsWrittenInTheAppsLanguage)
{
    richDiary();
    start();
    const Speaking german("de");
    const ReportedDiary diary = ReportedDiary::current(*app);
    const QString file = QDir(folder.path()).filePath("bericht.pdf");
    ASSERT_TRUE(writeClinicReport(file, ReportSource{*app, diary}, clock.now(), QPageSize(QPageSize::A4)));
    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-raw", "-enc", "UTF-8", file, "-"});
    ASSERT_TRUE(pdftotext.waitForFinished(60000));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
    for (const char *words : {"Bericht von Vaylo Diary", "5. März 2024", "Symptome", "Erschöpfung", "Gelenkschmerzen",
                              "Headache", "Aktivitätsraster", "Energiebereiche", "Seite 1 von", "Anhang: die Tage in Zahlen"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(words))) << words;
    for (const char *english : {"Vaylo Diary report", "Activity grid", "Page 1 of", "Joint Pain"})
        EXPECT_FALSE(text.contains(QString::fromUtf8(english))) << english;
    // The appendix's tables: figures with the region's decimal sign, its words in German, and each
    // symptom's name whole at the head of its narrow column, never broken inside the word.
    const qsizetype appendixAt = text.indexOf(QString::fromUtf8("Anhang: die Tage in Zahlen"));
    ASSERT_GE(appendixAt, 0);
    const QString appendix = text.mid(appendixAt);
    EXPECT_TRUE(appendix.contains(QRegularExpression(QStringLiteral("\\b\\d+,\\d\\b")))) << appendix.left(400).toStdString();
    EXPECT_FALSE(appendix.contains(QRegularExpression(QStringLiteral("\\b\\d+\\.\\d\\b")))) << appendix.left(400).toStdString();
    EXPECT_TRUE(appendix.contains(QRegularExpression(QStringLiteral("\\b(ja|nein)\\b"))));
    EXPECT_FALSE(appendix.contains(QRegularExpression(QStringLiteral("\\b(yes|no)\\b"))));
    for (const char *name : {"Erschöpfung", "Gelenkschmerzen", "Headache"})
        EXPECT_TRUE(appendix.contains(QString::fromUtf8(name))) << name << " is broken in the appendix: " << appendix.left(600).toStdString();
}

// Figures with a decimal sign are written with the region's: a comma in Germany.
TEST(GermanFigures, DecimalsTakeTheRegionsSign)
{
    const Speaking german("de");
    EXPECT_EQ(Translations::instance().locale().name(), "de_DE");
    EXPECT_EQ(baselineFigureText(0.75), "0,75");
    EXPECT_EQ(baselineFigureText(1.3), "1,3");
    EXPECT_EQ(baselineFigureText(4), "4");
    EXPECT_EQ(baselineFigureText(-0.001), "0");

    ExhaustionAfterActivity figures;
    figures.averageRating = 4.25;
    EXPECT_EQ(mostActiveDefinition(figures),
              "Deine aktivsten Tage sind die, deren Aktivitätswert über dem Durchschnitt aller deiner erfassten Tage liegt: 4,3.");
    EXPECT_EQ(lagLabel(2), "2 Tage später");
    EXPECT_EQ(lagLabel(1), "1 Tag später");
    EXPECT_EQ(BackupsScreen::holdsText(1, 2), "1 Tagebuch, 2 Tage erfasst");
    EXPECT_EQ(BackupsScreen::holdsText(3, 1), "3 Tagebücher, 1 Tag erfasst");
}

// A percentage is written as each language writes it in running text, on the sliders, the
// badges and the clinic report alike: "40%" in English, "40 %" with a no-break space elsewhere.
TEST(RegionalFigures, APercentTakesTheLanguagesSpacing)
{
    struct Case {
        const char *language;
        const char *forty;
    };
    const Case cases[] = {{"en", "40%"}, {"de", "40\u00a0%"}, {"fr", "40\u00a0%"}, {"es", "40\u00a0%"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.language);
        const Speaking speaking(c.language);
        const QString forty = QString::fromUtf8(c.forty);
        EXPECT_EQ(Translations::percent(40), forty);
        ASSERT_TRUE(badgeForTenths(4));
        EXPECT_EQ(badgeForTenths(4)->percent, forty);
        const BandTable bands = BandTable::percentInTens();
        ASSERT_EQ(bands.bands.size(), 11u);
        EXPECT_EQ(bands.bands[4].text, forty);
        EXPECT_EQ(bands.bands[10].text, QString(forty).replace("40", "100"));
    }
}

// Dates in each language's words and order; the exported spreadsheet's the same in all of them.
TEST(RegionalDates, EachLanguageWritesTheOneStyleItsOwnWay)
{
    struct Case {
        const char *language;
        const char *dayOfDiary;    // dayNameDayMonth
        const char *withYear;      // dayMonthYear
        const char *atTime;        // dayMonthYearAtTime
        const char *short_;        // dayShortMonth
    };
    const Case cases[] = {
        {"en", "Tuesday 5 March", "5 March 2024", "5 March 2024, 09:05", "5 Mar"},
        {"de", "Dienstag, 5. März", "5. März 2024", "5. März 2024, 09:05", "5. März"},
        {"fr", "mardi 5 mars", "5 mars 2024", "5 mars 2024 à 09:05", "5 mars"},
        {"es", "martes, 5 de marzo", "5 de marzo de 2024", "5 de marzo de 2024, 09:05", "5 mar"},
    };
    const QDate day(2024, 3, 5);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.language);
        const Speaking speaking(c.language);
        EXPECT_EQ(dates::dayNameDayMonth(day), QString::fromUtf8(c.dayOfDiary));
        EXPECT_EQ(dates::dayMonthYear(day), QString::fromUtf8(c.withYear));
        EXPECT_EQ(dates::dayMonthYearAtTime(QDateTime(day, QTime(9, 5))), QString::fromUtf8(c.atTime));
        EXPECT_EQ(dates::dayShortMonth(day), QString::fromUtf8(c.short_));
        EXPECT_EQ(dates::dayDashMonthYear(day), "5-3-2024");
    }
}

// The grid's lines are dated in the short form of every screen, in each language and region, and
// each date of a year fits the grid's date column, with a gap before the first cell.
TEST(RegionalDates, TheGridsDatesAreTheShortFormAndFitTheirColumn)
{
    QFontDatabase::addApplicationFont(QStringLiteral(":/assets/fonts/Quicksand-Regular.ttf"));
    const TextStyle style = charts::gridDateStyle();
    QFont font(style.family);
    font.setPixelSize(int(style.size));
    ASSERT_EQ(QFontInfo(font).family(), style.family);
    const QFontMetricsF metrics(font);
    EXPECT_LT(style.box.width(), charts::kGridDateOffset);
    const QDate start(2024, 1, 1);   // a leap year: every day of every month
    const auto grid = charts::buildActivityGrid({}, start.daysInYear(), start);
    for (const char *language : {"en", "de", "fr", "es"}) {
        SCOPED_TRACE(language);
        const Speaking speaking(language);
        const auto dated = charts::buildActivityGrid({}, start.daysInYear(), start);
        ASSERT_EQ(dated.lineCount(), 366);
        double widest = 0;
        QString widestText;
        for (const charts::GridDateLabel &label : dated.dateLabels) {
            EXPECT_EQ(label.text, dates::dayShortMonth(label.date));
            if (metrics.horizontalAdvance(label.text) > widest) {
                widest = metrics.horizontalAdvance(label.text);
                widestText = label.text;
            }
        }
        EXPECT_LE(widest, style.box.width()) << widestText.toStdString() << " runs into the cells";
    }
    EXPECT_EQ(grid.dateLabels.front().text, "1 Jan");
}
