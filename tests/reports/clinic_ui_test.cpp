// "Name on reports" through the real window: the settings page's field as a finger and a screen
// reader reach it, typed into and left, kept in the settings store, and printed on the report.
#include "app/DiaryApplication.h"
#include "storage/SettingsStore.h"
#include "storage/StoredSetup.h"
#include "tests/support/AppFixture.h"
#include "tests/support/UiDriver.h"

#include <QAccessible>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace vaylo;
using namespace vaylo::test;

namespace {

class NameOnReportsUi : public AppFixture {
protected:
    void launch()
    {
        diary = std::make_unique<DiaryApplication>(DiaryApplication::Options{paths, &clock, &launcher, &photos});
        ASSERT_TRUE(diary->start());
        ui = std::make_unique<UiDriver>(diary->window());
        ui->settle();
    }
    void TearDown() override
    {
        ui.reset();
        diary.reset();
        flushDeletes();
    }
    void openSettings()
    {
        ASSERT_TRUE(ui->tap("menu_button"));
        ASSERT_TRUE(ui->tap("menu_settings"));
        ASSERT_TRUE(ui->isShown("nameOnReports"));
    }

    std::unique_ptr<DiaryApplication> diary;
    std::unique_ptr<UiDriver> ui;
};

} // namespace

TEST_F(NameOnReportsUi, TypedLeftAndKeptInTheSettingsStoreOnly)
{
    seedDiary({});
    launch();
    openSettings();
    QQuickItem *field = ui->find("nameOnReports");
    ASSERT_NE(field, nullptr);
    QAccessibleInterface *a = accessible(field);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::EditableText);
    EXPECT_EQ(a->text(QAccessible::Name), "Name on reports");
    EXPECT_TRUE(ui->isShown("nameOnReportsHint"));   // empty by default
    EXPECT_FALSE(storedSetup::nameOnReports(SettingsStore(paths.settingsFile())).size());

    // A tap starts typing; Enter leaves the field, and the name is kept at once.
    ASSERT_TRUE(ui->tap("nameOnReports"));
    EXPECT_TRUE(field->hasActiveFocus());
    for (const char ch : std::string("Jane Example"))
        QTest::keyClick(diary->window(), ch);
    ui->settle();
    EXPECT_FALSE(ui->isShown("nameOnReportsHint"));
    EXPECT_EQ(storedSetup::nameOnReports(SettingsStore(paths.settingsFile())), "");   // not while typing
    QTest::keyClick(diary->window(), Qt::Key_Return);
    ui->settle();
    EXPECT_FALSE(field->hasActiveFocus());
    EXPECT_EQ(storedSetup::nameOnReports(SettingsStore(paths.settingsFile())), "Jane Example");

    // The next start shows it again.
    TearDown();
    launch();
    openSettings();
    EXPECT_EQ(ui->find("nameOnReports")->property("text").toString(), "Jane Example");
}
