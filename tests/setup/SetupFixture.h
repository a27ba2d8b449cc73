#pragma once

#include "app/HomeScreen.h"
#include "screens/setup/SettingsPage.h"
#include "screens/setup/SetupWizard.h"
#include "tests/support/AppFixture.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <sys/resource.h>

#include <csignal>

namespace vaylo::test {

// Files written by this process may not grow beyond `bytes` while it lives: a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = m_old;
        limited.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_old {};
    void (*m_oldHandler)(int) = nullptr;
};

class SetupFixture : public AppFixture {
protected:
    // A first start: the disclaimer is dismissed and "CREATE NEW DIARY" pressed.
    SetupWizard *openWizardOnFirstStart()
    {
        start();
        app->popups().nextPressed();
        auto *home = screen<HomeScreen>();
        if (!home)
            return nullptr;
        home->mainButtonPressed();
        flushDeletes();
        return screen<SetupWizard>();
    }

    // Page 1 filled in and left: a length, the optional symptoms by element number (3..8) and
    // own symptoms typed into the fields in order.
    static void finishPageOne(SetupWizard &w, int weeks, std::initializer_list<int> optional,
                              const QStringList &own = {})
    {
        w.durationPressed(weeks);
        for (int n : optional)
            w.symptomPressed(n);
        if (!own.isEmpty())
            w.addMorePressed();
        for (int k = 0; k < own.size(); ++k)
            typeInto(w, k + 1, own[k]);
        w.nextPagePressed();
    }

    // A field takes the focus, gets its text and loses the focus again.
    static void typeInto(SetupWizard &w, int field, const QString &text)
    {
        w.ownFocusGained(field);
        w.ownTextEdited(field, text);
        w.ownFocusLost(field);
    }

    // Every settings row in the order it was stored: "diary|name|value".
    QStringList settingsRows()
    {
        SQLite::Database db(paths.databaseFile().toStdString(), SQLite::OPEN_READONLY);
        SQLite::Statement q(db, "SELECT diaryNumber, option_name, option_value FROM vaylo_settings ORDER BY rowid");
        QStringList rows;
        while (q.executeStep())
            rows << QStringLiteral("%1|%2|%3")
                        .arg(q.getColumn(0).getInt())
                        .arg(QString::fromStdString(q.getColumn(1).getString()),
                             QString::fromStdString(q.getColumn(2).getString()));
        return rows;
    }

    // The settings store as the next start reads it.
    SettingsStore storedSettings() const { return SettingsStore(paths.settingsFile()); }
};

} // namespace vaylo::test
