#include "app/VayloDiary.h"
#include "app/DateTexts.h"

#include "app/Baselines.h"
#include "app/HomeScreen.h"
#include "app/StartupProblemScreen.h"
#include "app/Translations.h"
#include "assets/Palette.h"
#include "storage/DiaryDatabase.h"
#include "storage/SettingsStore.h"
#include "storage/StoredSetup.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cmath>

namespace vaylo {

VayloDiary::VayloDiary(Services services, QObject *parent)
    : QObject(parent),
      m_services(std::move(services)),
      // Read as untrusted: values this app could not have written count as a damaged file.
      m_settings(std::make_unique<SettingsStore>(m_services.paths.settingsFile(), storedSetup::sound)),
      m_backups(std::make_unique<DiaryBackups>(*this)),
      m_menu(*this)
{
    // The menu's items depend on the screen shown.
    connect(this, &VayloDiary::screenChanged, &m_menu, &BottomMenu::changed);
    // A daily backup copies the rows on a worker with the settings of the moment it began: the
    // settings change only once it is done.
    m_settings->setBeforeFlush([this] { m_backups->waitForDaily(); });
    // The language chosen on the settings page, else the device's; the menu's button follows a change.
    Translations::instance().use(storedSetup::language(*m_settings));
    connect(&Translations::instance(), &Translations::languageChanged, &m_menu, &BottomMenu::changed);
}

VayloDiary::~VayloDiary()
{
    if (m_viewHost)
        m_viewHost->dropKeptViews();
    if (m_view && m_viewHost)
        m_viewHost->removeView(m_view);
    delete m_view.data();
    delete m_screen.data();
    // Screens left but not destroyed yet (waiting for a frame) go while the app is still whole.
    qDeleteAll(findChildren<ScreenController *>(Qt::FindDirectChildrenOnly));
}

DiaryDatabase &VayloDiary::db()
{
    if (!m_db)
        throw StorageError("the diary database is not open");
    return *m_db;
}

SettingsStore &VayloDiary::settings()
{
    return *m_settings;
}

bool VayloDiary::provisionDatabase()
{
    const QString target = m_services.paths.databaseFile();
    if (QFileInfo::exists(target))
        return true;
    QFile source(m_services.paths.templateDb);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = source.readAll();
    // Written whole or not at all, so a half-copied template never passes for a diary.
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Push the bytes out before commit(), which would not notice a short write on a full disk.
    if (out.write(bytes) != bytes.size() || !out.flush()) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

bool VayloDiary::openDatabase()
{
    try {
        m_db = std::make_unique<DiaryDatabase>(m_services.paths.databaseFile(), DiaryDatabase::Options{2000, m_services.paths.databaseVfsName()});
    } catch (const StorageError &) {
        return false;
    }
    return true;
}

void VayloDiary::checkDefaultDB()
{
    openDiary();
    beginDailyBackup();
}

void VayloDiary::openDiary()
{
    if (!provisionDatabase()) {
        m_startupProblem = QStringLiteral("create");
        enterScreen([](VayloDiary &app) { return std::make_unique<StartupProblemScreen>(app); });
        return;
    }
    // A restore that never reached its rename left only its own file; the diary is as it was.
    backups::removeUnfinished(m_services.paths.databaseFile());
    if (!openDatabase()) {
        m_startupProblem = QStringLiteral("open");
        enterScreen([](VayloDiary &app) { return std::make_unique<StartupProblemScreen>(app); });
        return;
    }
    loadDiary();
    // The home screen as main() enters it, but its day's backup is left to beginDailyBackup().
    if (pendingRecovery() && m_recoveryScreen)
        enterScreen(m_recoveryScreen);
    else if (auto home = m_factories.find(Operation::Main); home != m_factories.end())
        replaceScreen(ScreenFactory(home->second));
    tellRecovery();
}

void VayloDiary::beginDailyBackup()
{
    // Not when start-up could not open the diary, nor while a recovered set-up is being asked for.
    if (!hasDatabase())
        return;
    const bool homeEntered = !(pendingRecovery() && m_recoveryScreen) && hasScreen(Operation::Main);
    if (homeEntered || !pendingRecovery())
        m_backups->maybeDailyBackup();
}

void VayloDiary::setViewHost(ViewHost *host)
{
    m_viewHost = host;
    if (m_viewHost && m_screen && !m_view)
        m_view = m_viewHost->createView(*m_screen);
}

void VayloDiary::closeDatabase()
{
    m_db.reset();
}

void VayloDiary::reopenDatabase()
{
    if (!openDatabase())
        throw StorageError("the diary database could not be opened again");
    loadDiary();
}

void VayloDiary::reloadState()
{
    // Everything about the diary is read afresh; only the menu's state is the screen's.
    const bool menuOpen = state.menuOpen;
    state = AppState{};
    state.menuOpen = menuOpen;
    state.todays_date = m_services.clock.now();
    restoreState();
    try {
        calculateBaseline();
    } catch (const StorageError &) {
        // Without the records the badge simply stays away; the diary itself is untouched.
    }
}

void VayloDiary::flushOrPutBack(const std::function<void(SettingsStore &)> &change)
{
    SettingsStore &store = *m_settings;
    const QByteArray before = store.serialized();
    change(store);
    try {
        store.flush();
    } catch (const StorageError &) {
        store.replaceWith(before);   // the file still holds this
        throw;
    }
}

void VayloDiary::loadDiary()
{
    m_storeNotSaved.clear();
    m_recovery.reset();

    const QString dbFile = m_services.paths.databaseFile();
    const char *vfs = m_services.paths.databaseVfsName();
    try {
        // A restored database holds the backup's settings until the store has them.
        if (auto pending = backups::pendingSettings(dbFile, vfs)) {
            // Settings that are not sound (left by a restore of an earlier version, which did not
            // check them) are not taken; the table goes all the same, so that it never reaches a
            // backup, and the store is examined below as it is.
            if (m_settings->replaceWith(*pending))
                m_settings->flush();
            backups::finishRestore(dbFile, vfs);
        }
    } catch (const StorageError &) {
        m_storeNotSaved = QStringLiteral("restore");
    }

    try {
        m_recovery = recovery::examine(*m_settings, *m_db, {});
        if (m_recovery && m_recovery->diaryNumber != 0)
            m_recovery = recovery::examine(*m_settings, *m_db, m_backups->all());
    } catch (const StorageError &) {
        m_recovery.reset();
    }
    if (!m_recovery) {
        // A start moment no day can be counted from: the diary's start date row.
        try {
            if (recovery::repairStartDate(*m_settings, *m_db))
                m_settings->flush();
        } catch (const StorageError &) {
            m_storeNotSaved = QStringLiteral("start date");
        }
    }
    if (m_recovery) {
        recovery::writeInto(*m_settings, *m_recovery);
        // Answers still to be confirmed stay in memory: unconfirmed, they are asked again.
        if (!m_recovery->needsAnswers()) {
            try {
                m_settings->flush();
            } catch (const StorageError &) {
                m_storeNotSaved = QStringLiteral("recovery");
            }
        }
    }
    reloadState();
}

void VayloDiary::completeRecovery(const RecoveredSetup &answered)
{
    flushOrPutBack([&](SettingsStore &store) { recovery::writeInto(store, answered); });
    m_recovery.reset();
    reloadState();
    // The answers are the set-up now: a lost settings file does not ask for them again.
    m_backups->backUpSetUp();
}

void VayloDiary::tellRecovery()
{
    QString message;
    if (m_recovery) {
        const RecoveredSetup &r = *m_recovery;
        const QString what = r.cause == RecoveredSetup::Cause::StoreDamaged
                                 ? tr("Your settings file could not be read, so it was put aside and kept.")
                             : r.cause == RecoveredSetup::Cause::StoreMissing
                                 ? tr("Your settings file was missing.")
                                 : tr("Your settings named a diary that your diary file does not hold.");
        if (r.diaryNumber == 0) {
            message = what + QStringLiteral(" ")
                      + tr("No diary had been set up in your diary file, so nothing recorded is lost. "
                           "You can start a new diary now.");
        } else {
            const QDate start = r.startDate.date();
            const QString began = start.isValid() ? dates::dayMonthYear(start) : tr("an unknown day");
            message = what + QStringLiteral(" ");
            const int n = r.daysRecorded;
            if (r.backupTime) {
                const QString when = dates::dayMonthYearAtTime(*r.backupTime);
                message += n == 0 ? tr("Your diary that began on %1 has been brought back with its symptoms, and its "
                                       "length, sleep hours and energy domains from your backup of %2. "
                                       "Nothing recorded is lost.")
                                        .arg(began, when)
                                  : tr("Your diary that began on %1 has been brought back with its %n recorded day(s) "
                                       "and its symptoms, and its length, sleep hours and energy domains from your "
                                       "backup of %2. Nothing recorded is lost.", nullptr, n)
                                        .arg(began, when);
            } else {
                message += n == 0 ? tr("Your diary that began on %1 has been brought back with its symptoms. Nothing "
                                       "recorded is lost. Please check the three answers on this page, which only "
                                       "your settings held, then press Continue Diary.")
                                        .arg(began)
                                  : tr("Your diary that began on %1 has been brought back with its %n recorded day(s) "
                                       "and its symptoms. Nothing recorded is lost. Please check the three answers on "
                                       "this page, which only your settings held, then press Continue Diary.", nullptr, n)
                                        .arg(began);
            }
        }
    }
    if (!m_storeNotSaved.isEmpty())
        message += (message.isEmpty() ? QString() : QStringLiteral(" "))
                   + tr("Your settings could not be saved on this device just now, so this may be "
                        "asked again when the app opens. Please make sure your device has some free space.");
    if (message.isEmpty())
        return;
    PopupLayer::Popup popup;
    popup.textElement = QStringLiteral("noticeText");
    popup.titleElement = QStringLiteral("recoveredTitle");
    popup.message = message;
    popup.controls = PopupLayer::Controls::Close;
    popup.coverCloses = true;
    m_popups.show(std::move(popup));
}

void VayloDiary::restoreState()
{
    const StoredSetup s = StoredSetup::read(*m_settings);
    state.diaryNumber = s.diaryNumber;
    state.disclaimerShown = s.disclaimerShown.value_or(state.disclaimerShown);
    if (s.finished) {
        state.currentDiaryDuration = s.weeks.value_or(state.currentDiaryDuration);
        state.start_date = s.startDate.value_or(state.start_date);
        calculateDayNumber();
    }
    state.saveSymptoms = s.symptoms.value_or(state.saveSymptoms);
    state.saveEnergyDomain = s.energyDomains.value_or(state.saveEnergyDomain);
    state.sleepPerNight = s.sleepPerNight.value_or(state.sleepPerNight);
    state.estimatedBaseline = s.estimatedBaseline.value_or(state.estimatedBaseline);
    state.additionalSymptoms = s.ownSymptoms.value_or(state.additionalSymptoms);
    applyTheme();
    Translations::instance().use(storedSetup::language(*m_settings));
}

void VayloDiary::applyTheme()
{
    ThemePalette::instance().setLowLight(storedSetup::lowLight(*m_settings).value_or(desktopPrefersDark()));
}

void VayloDiary::setLowLight(bool on)
{
    ThemePalette::instance().setLowLight(on);
    try {
        flushOrPutBack([on](SettingsStore &store) { storedSetup::writeLowLight(store, on); });
    } catch (const StorageError &) {
        showFailure(tr("Your Low light choice was not saved, so it counts only until you close the app. "
                       "Please make sure your device has some free space, then press Low light again."));
    }
}

void VayloDiary::calculateDayNumber()
{
    state.todays_date = m_services.clock.now();
    if (!state.start_date.isValid()) {
        state.dayNumber = 1;
        return;
    }
    const double ms = double(std::llabs(state.start_date.msecsTo(state.todays_date)));
    state.dayNumber = int(std::floor(ms / double(oneDay) + 0.5)) + 1;
}

void VayloDiary::calculateBaseline()
{
    BaselineInput in;
    in.days = baselineDays(db().dayRecordsInStoredOrder(state.diaryNumber));
    in.sleepPerNight = state.sleepPerNight;
    in.estimatedBaseline = state.estimatedBaseline;
    m_baselineFigures = vaylo::baselineFigures(in);
    if (const auto result = m_baselineFigures.result) {
        state.displayBaseline = true;
        state.calculatedBaseline = *result;
    }
}

bool VayloDiary::enter(Operation op)
{
    auto it = m_factories.find(op);
    if (it == m_factories.end())
        return false;
    const ScreenFactory factory = it->second;   // a copy: registering may happen while it runs
    replaceScreen(factory);
    // Back on the home screen, whatever was recorded is kept in the day's backup; the copy is made
    // beside the user's next steps, never in their way.
    if (op == Operation::Main)
        m_backups->maybeDailyBackup();
    return true;
}

void VayloDiary::enterScreen(const ScreenFactory &factory)
{
    replaceScreen(factory);
}

void VayloDiary::replaceScreen(const ScreenFactory &factory)
{
    m_popups.close();
    if (m_screen)
        m_screen->makeInactive();
    // The leaving screen's handler may still be running: its view goes off screen at once and
    // both are destroyed later, view first.
    if (m_viewHost) {
        m_viewHost->retire(m_view, m_screen);
    } else {
        if (m_view)
            m_view->deleteLater();
        if (m_screen)
            m_screen->deleteLater();
    }
    m_view = nullptr;
    m_screen = nullptr;
    std::unique_ptr<ScreenController> next;
    bool readFailed = false;
    try {
        next = factory(*this);
    } catch (const StorageError &) {
        readFailed = true;
        m_menu.completelyRemoveMenu();
        next = std::make_unique<HomeScreen>(*this);
    }
    m_screen = next.release();
    m_screen->setParent(this);
    if (m_viewHost)
        m_view = m_viewHost->createView(*m_screen);
    emit screenChanged();
    if (readFailed)
        showFailure(tr("Your diary could not be read just now. Nothing has been changed. "
                       "Please close the app and open it again."));
}

void VayloDiary::showFailure(const QString &message)
{
    PopupLayer::Popup popup;
    popup.textElement = QStringLiteral("failureText");
    popup.titleElement = QStringLiteral("failureTitle");
    popup.message = message;
    popup.controls = PopupLayer::Controls::Close;
    popup.coverCloses = true;
    m_popups.show(std::move(popup));
}

} // namespace vaylo
