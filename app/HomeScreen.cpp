/*
 * Works out once, in the constructor, whether the home screen starts a new diary or continues one,
 * and stores what the view shows; the properties are CONSTANT, so nothing may change these members
 * later. Presses do nothing while blocked() is true; otherwise they leave with an Operation, show
 * a pop-up or open a web page. The disclaimer goes up from the constructor on every visit until
 * its flag is set.
 */
#include "app/HomeScreen.h"

#include "analysis/BaselineExplained.h"
#include "app/Baselines.h"
#include "app/VayloDiary.h"
#include "storage/SettingsStore.h"
#include "storage/StoredSetup.h"

namespace vaylo {

HomeScreen::HomeScreen(VayloDiary &app) : ScreenController(app)
{
    AppState &s = m_app.state;
    s.todays_date = m_app.clock().now();
    // An estimated baseline of exactly 999 means a first run; any other value, 0 included, takes
    // the branch with the badges and the menu.
    m_firstRun = s.estimatedBaseline == 999;
    if (!m_firstRun) {
        // With no badge for the value, the state text stays empty, and that alone makes
        // estimatedKnown() false.
        if (auto look = badgeForPercent(s.estimatedBaseline)) {
            m_estimatedState = look->state;
            m_estimatedPercent = look->percent;
        }
        const ShownCalculatedBaseline calculated = homeCalculatedBaseline(s, m_app.baselineFigures());
        m_showCalculated = calculated.tenths.has_value();
        // Without shown tenths the badge is worked out from the state's own figure.
        // calculatedKnown() can then be true while showCalculated() is false, so neither stands in
        // for the other.
        if (auto look = badgeForTenths(calculated.tenths.value_or(s.calculatedBaseline))) {
            m_calculatedState = look->state;
            m_calculatedPercent = look->percent;
        }
        showClosedMenu();
    } else {
        // A new device: a backup file brought along continues the diary.
        try {
            m_offerRestore = m_app.backups().anyInDocuments();
        } catch (const StorageError &) {
            // A folder that can't be read only costs the restore offer; the exception must not
            // leave the constructor, or there would be no home screen.
            m_offerRestore = false;
        }
    }
    if (!s.disclaimerShown)
        showDisclaimer();
}

QUrl HomeScreen::viewUrl() const
{
    return homeViewUrl();
}

QUrl HomeScreen::homeViewUrl()
{
    return QUrl(QStringLiteral("qrc:/qt/qml/VayloDiary/app/HomeView.qml"));
}

std::optional<Destination> HomeScreen::ownMenuItem() const
{
    if (m_firstRun)
        return std::nullopt;
    return Destination::Home;
}

QString HomeScreen::mainButtonText() const
{
    return m_firstRun ? tr("CREATE NEW DIARY") : tr("CONTINUE DIARY");
}

void HomeScreen::mainButtonPressed()
{
    if (blocked())
        return;
    leaveTo(m_firstRun ? Operation::FirstNewDiary : Operation::ContinueDiary);
}

void HomeScreen::restoreBackupPressed()
{
    if (blocked() || !m_offerRestore)
        return;
    leaveTo(Operation::Backups);
}

void HomeScreen::calculatedBadgePressed()
{
    if (blocked() || !m_showCalculated)
        return;
    PopupLayer::Popup popup;
    popup.titleElement = QStringLiteral("baselineExplainedTitle");
    popup.textElement = QStringLiteral("popupText");
    popup.message = baselineExplanation(m_app.baselineFigures());
    popup.controls = PopupLayer::Controls::Close;
    popup.coverCloses = true;
    m_app.popups().show(std::move(popup));
}

QUrl HomeScreen::contactPage()
{
    return QUrl(QStringLiteral("https://%1/contact-us/").arg(QStringLiteral(VAYLO_SITE_HOST)));
}

QUrl HomeScreen::instructionsPage()
{
    return QUrl(QStringLiteral("https://%1/instructions/").arg(QStringLiteral(VAYLO_SITE_HOST)));
}

void HomeScreen::feedbackPressed()
{
    openPage(contactPage());
}

void HomeScreen::userGuidePressed()
{
    openPage(instructionsPage());
}

void HomeScreen::openPage(const QUrl &url)
{
    if (blocked())
        return;
    if (!m_app.launcher().openUrl(url))
        m_app.showFailure(tr("The web page could not be opened. "
                             "Please check that your device has a web browser, then try again."));
}

void HomeScreen::showDisclaimer()
{
    PopupLayer::Popup popup;
    popup.textElement = QStringLiteral("introDisclaimer");
    popup.titleElement = QStringLiteral("disclaimerTitle");
    popup.controls = PopupLayer::Controls::Next;
    popup.coverCloses = false;   // it must be read and dismissed
    popup.onNext = [this] {
        // Set in memory before the save, so that even when flush() throws, the next home screen of
        // this run does not show the note again.
        m_app.state.disclaimerShown = true;
        SettingsStore &store = m_app.settings();
        storedSetup::writeDisclaimerShown(store);
        try {
            store.flush();
        } catch (const StorageError &) {
            m_app.showFailure(tr("Your device could not save that you have read this note, "
                                 "so you may see it again next time. Everything else is as it was."));
        }
    };
    m_app.popups().show(std::move(popup));
}

} // namespace vaylo
