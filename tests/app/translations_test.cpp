// The translation files against the sources (every text translated in each language, nothing
// left over), the compiled translations inside the program, and the language and region a start
// takes from the device's locale.
#include "app/Translations.h"
#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>

using namespace vaylo;
using namespace vaylo::test;

namespace {

struct TsMessage {
    QString context;
    QString source;
    QString comment;
    bool numerus = false;
    QString type;          // "unfinished", "vanished", "obsolete"; empty when finished
    QStringList forms;     // the translation, or its plural forms
};

std::vector<TsMessage> readTs(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return {};
    }
    std::vector<TsMessage> out;
    QXmlStreamReader xml(&f);
    QString context;
    TsMessage m;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == QLatin1String("translation") && m.numerus)
            out.push_back(m);
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            m = TsMessage{context, {}, {}, xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes"), {}, {}};
        } else if (name == QLatin1String("source")) {
            m.source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            m.comment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            m.type = xml.attributes().value(QLatin1String("type")).toString();
            if (!m.numerus) {
                m.forms << xml.readElementText();
                out.push_back(m);
            }
        } else if (name == QLatin1String("numerusform")) {
            m.forms << xml.readElementText();
        }
    }
    if (xml.hasError())
        ADD_FAILURE() << path.toStdString() << ": " << xml.errorString().toStdString();
    return out;
}

QString where(const TsMessage &m)
{
    return m.context + QStringLiteral(": \"") + m.source + QStringLiteral("\"");
}

// The %1 .. %99 of a text, and %n.
QSet<QString> placeholders(const QString &text)
{
    static const QRegularExpression marker(QStringLiteral("%(\\d{1,2}|n)"));
    QSet<QString> found;
    for (auto it = marker.globalMatch(text); it.hasNext();)
        found.insert(it.next().captured(0));
    return found;
}

const QString kSources = QStringLiteral(VAYLO_SOURCE_DIR);

struct Language {
    const char *code;
    bool pluralOnly;   // English holds the plural forms alone: its texts are the sources'
};
const Language kLanguages[] = {{"de", false}, {"fr", false}, {"es", false}, {"en", true}};

// The committed file of `code`, updated from the sources by lupdate as the update_translations
// target runs it, but keeping what the sources no longer have (marked "vanished").
std::vector<TsMessage> updatedFromSources(const TempFolder &folder, const Language &language)
{
    const QString name = QStringLiteral("vaylodiary_%1.ts").arg(QLatin1String(language.code));
    const QString copy = folder.file(name);
    QFile::remove(copy);
    if (!QFile::copy(kSources + QStringLiteral("/translations/") + name, copy)) {
        ADD_FAILURE() << "no " << name.toStdString() << " in translations/";
        return {};
    }
    QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QStringList args{QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                     QStringLiteral("-source-language"), QStringLiteral("en"), QStringLiteral("-I"), kSources};
    if (language.pluralOnly)
        args << QStringLiteral("-pluralonly");
    args << QStringLiteral(VAYLO_TR_FOLDERS).split(QLatin1Char(',')) << QStringLiteral("-ts") << copy;
    QProcess lupdate;
    lupdate.setWorkingDirectory(kSources);
    lupdate.start(QStringLiteral(VAYLO_LUPDATE), args);
    if (!lupdate.waitForFinished(120000) || lupdate.exitCode() != 0) {
        ADD_FAILURE() << "lupdate failed: " << lupdate.readAllStandardError().toStdString();
        return {};
    }
    return readTs(copy);
}

} // namespace

// A text added or changed in the sources without its translation, a translation of a text the
// sources no longer have, an empty or unfinished one, or one that loses a %1: each is named.
TEST(TranslationFiles, EveryTextOfTheSourcesIsTranslatedInEachLanguageAndNothingElse)
{
    TempFolder folder;
    for (const Language &language : kLanguages) {
        SCOPED_TRACE(language.code);
        const auto committed = readTs(kSources + QStringLiteral("/translations/vaylodiary_%1.ts").arg(QLatin1String(language.code)));
        const auto updated = updatedFromSources(folder, language);
        ASSERT_FALSE(updated.empty());
        EXPECT_EQ(updated.size(), committed.size()) << "run the update_translations target";
        for (const TsMessage &m : updated) {
            EXPECT_EQ(m.type, QString()) << where(m).toStdString();
            if (language.pluralOnly)
                EXPECT_TRUE(m.numerus) << where(m).toStdString();
            EXPECT_EQ(m.forms.size(), m.numerus ? 2 : 1) << where(m).toStdString();
            for (const QString &form : m.forms) {
                EXPECT_FALSE(form.trimmed().isEmpty()) << where(m).toStdString();
                // A plural form may say its number in words ("a backup"): %n alone may be left out.
                QSet<QString> wanted = placeholders(m.source), given = placeholders(form);
                if (m.numerus) {
                    wanted.remove(QStringLiteral("%n"));
                    given.remove(QStringLiteral("%n"));
                }
                EXPECT_EQ(given, wanted)
                    << where(m).toStdString() << " -> \"" << form.toStdString() << "\"";
            }
        }
    }
}

// The languages share their texts: what one has, the others have.
TEST(TranslationFiles, TheThreeLanguagesTranslateTheSameTexts)
{
    std::map<QString, QSet<QString>> keys;
    for (const char *code : {"de", "fr", "es"}) {
        for (const TsMessage &m : readTs(kSources + QStringLiteral("/translations/vaylodiary_%1.ts").arg(QLatin1String(code))))
            keys[QLatin1String(code)].insert(m.context + QLatin1Char('|') + m.source + QLatin1Char('|') + m.comment);
    }
    EXPECT_FALSE(keys["de"].isEmpty());
    EXPECT_EQ(keys["de"], keys["fr"]);
    EXPECT_EQ(keys["de"], keys["es"]);
}

// Each language is compiled into the program and speaks at once when chosen; English keeps its
// texts and has its plural forms.
TEST(Translations, EachLanguageIsBuiltInAndChosenAtOnce)
{
    Translations &t = Translations::instance();
    struct Case {
        const char *choice;
        const char *language;
        const char *settings;
        const char *twoDays;
    };
    const Case cases[] = {
        {"de", "de", "Einstellungen", "2 Tage erfasst"},
        {"fr", "fr", "Réglages", "2 jours notés"},
        {"es", "es", "Ajustes", "2 días registrados"},
        {"en", "en", "Settings", "2 days recorded"},
        {"xx", "en", "Settings", "2 days recorded"},   // not a choice: the device's (English here)
        {"", "en", "Settings", "2 days recorded"},
    };
    int changes = 0;
    QObject context;
    QObject::connect(&t, &Translations::languageChanged, &context, [&changes] { ++changes; });
    for (const Case &c : cases) {
        SCOPED_TRACE(c.choice);
        t.use(QString::fromLatin1(c.choice));
        EXPECT_EQ(t.language(), QLatin1String(c.language));
        EXPECT_EQ(t.choice(), Translations::validChoice(QLatin1String(c.choice)) ? QLatin1String(c.choice) : QString());
        EXPECT_EQ(QCoreApplication::translate("Menu", "Settings"), QString::fromUtf8(c.settings));
        EXPECT_EQ(QCoreApplication::translate(
            "vaylo::BackupsScreen", "%n day(s) recorded", nullptr, 2), QString::fromUtf8(c.twoDays));
    }
    EXPECT_EQ(changes, 4);   // "en", "xx" and "" speak the language already spoken
    EXPECT_EQ(QCoreApplication::translate("vaylo::BackupsScreen", "%n day(s) recorded", nullptr, 1), "1 day recorded");
}

// A start speaks the first of the device's languages that the diary has, in the device's region
// where that region has the language, else in the language's own region; English where none is
// there.
TEST(Translations, AStartTakesTheLanguageAndRegionOfTheDevice)
{
    struct Case {
        const char *name;
        std::map<QString, QString> environment;
        const char *answer;   // language|locale|2.5|"Settings"
    };
    const Case cases[] = {
        {"LANG German", {{"LANG", "de_DE.UTF-8"}}, "de|de_DE|2,5|Einstellungen"},
        {"LANG Austrian German", {{"LANG", "de_AT.UTF-8"}}, "de|de_AT|2,5|Einstellungen"},
        {"LC_ALL French over LANG", {{"LANG", "en_GB.UTF-8"}, {"LC_ALL", "fr_FR.UTF-8"}}, "fr|fr_FR|2,5|Réglages"},
        {"LC_MESSAGES Spanish, numbers of Spain", {{"LANG", "es_ES.UTF-8"}, {"LC_MESSAGES", "es_ES.UTF-8"}}, "es|es_ES|2,5|Ajustes"},
        {"a language without a translation", {{"LANG", "ja_JP.UTF-8"}}, "en|en_US|2.5|Settings"},
        {"LANGUAGE lists German before English", {{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "de:en"}}, "de|de_DE|2,5|Einstellungen"},
        {"British English", {{"LANG", "en_GB.UTF-8"}}, "en|en_GB|2.5|Settings"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LC_NUMERIC", "LC_TIME"})
            env.remove(QString::fromLatin1(name));
        for (const auto &[name, value] : c.environment)
            env.insert(name, value);
        QProcess probe;
        probe.setProcessEnvironment(env);
        probe.start(QStringLiteral(VAYLO_LANGUAGE_PROBE), {});
        ASSERT_TRUE(probe.waitForFinished(30000));
        EXPECT_EQ(QString::fromUtf8(probe.readAllStandardOutput()).trimmed(), QString::fromUtf8(c.answer));
    }
}
