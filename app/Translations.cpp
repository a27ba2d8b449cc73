/*
 * Switches the whole process to one language and supplies the texts that are looked up from C++.
 * use() settles the language, swaps the application's translator, sets the default locale, has the
 * registered engines translate their texts again and emits languageChanged() last, so listeners
 * find all of it in place. The static lookups go through QCoreApplication::translate(), so they
 * answer in the language of the moment, and a text kept from an earlier call does not change with
 * it.
 */
#include "app/Translations.h"

#include "storage/SetupRecovery.h"

#include <QCoreApplication>
#include <QQmlEngine>

namespace vaylo {

namespace {

QLocale::Language languageOf(const QString &code)
{
    // Drops the region, so "de-AT" and "de" compare as equal.
    return QLocale(code).language();
}

} // namespace

Translations &Translations::instance()
{
    static Translations *const translations = new Translations;   // lives as long as the process
    return *translations;
}

const QStringList &Translations::languages()
{
    static const QStringList codes = {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("fr"),
                                      QStringLiteral("es")};
    return codes;
}

QString Translations::nativeName(const QString &code)
{
    if (code == QLatin1String("en"))
        return QStringLiteral("English");
    if (code == QLatin1String("de"))
        return QStringLiteral("Deutsch");
    if (code == QLatin1String("fr"))
        return QStringLiteral("Français");
    if (code == QLatin1String("es"))
        return QStringLiteral("Español");
    return {};
}

QString Translations::deviceLanguage()
{
    // In the order the device gives them: "de-AT", "de", "en-GB" ... The first with a
    // translation wins; a region the translation does not name still counts ("de-CH" is "de").
    for (const QString &wanted : QLocale::system().uiLanguages()) {
        const QLocale::Language language = languageOf(wanted);
        for (const QString &code : languages()) {
            if (languageOf(code) == language)
                return code;
        }
    }
    return languages().first();
}

bool Translations::validChoice(const QString &choice)
{
    return choice.isEmpty() || languages().contains(choice);
}

void Translations::use(const QString &choice)
{
    // A choice that is not valid is also remembered as empty, so choice() does not return it.
    m_choice = validChoice(choice) ? choice : QString();
    const QString language = m_choice.isEmpty() ? deviceLanguage() : m_choice;
    // The choice can change while the language does not, as from "" to "de" on a German device;
    // then nothing is loaded or announced. The first call has no translator yet and goes on.
    if (m_translator && language == m_language)
        return;

    auto translator = std::make_unique<QTranslator>();
    if (translator->load(QStringLiteral(":/i18n/vaylodiary_%1.qm").arg(language)))
        QCoreApplication::installTranslator(translator.get());
    else
        qWarning("The %s translation is missing from the program; its texts stay in English.", qPrintable(language));
    // The old translator leaves the application before the assignment below destroys it.
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
    m_translator = std::move(translator);
    m_language = language;

    // The device's region where it has formats in this language, else the language's own region.
    const QLocale device = QLocale::system();
    // A device set to de_AT keeps Austrian formats in German. With French chosen on an en_GB
    // device, French in the United Kingdom is asked for, and QLocale falls back to a region it
    // knows for French.
    m_locale = device.language() == languageOf(language) ? QLocale(device.name())
                                                         : QLocale(languageOf(language), device.territory());
    QLocale::setDefault(m_locale);

    // Backwards, because removing an entry shifts only the ones already visited. An engine
    // destroyed since it was added shows up as a null QPointer and is dropped here.
    for (qsizetype i = m_engines.size() - 1; i >= 0; --i) {
        if (m_engines[i])
            m_engines[i]->retranslate();
        else
            m_engines.removeAt(i);
    }
    emit languageChanged();
}

QString Translations::symptomName(const QString &stored)
{
    // The stored name is itself the source text of the translation, so it must match the list
    // exactly. A symptom of the user's own returns before the lookup.
    if (!recovery::listedSymptoms().contains(stored))
        return stored;
    return QCoreApplication::translate("Symptom", stored.toUtf8().constData());
}

QStringList Translations::symptomNames(const QStringList &stored)
{
    QStringList shown;
    shown.reserve(stored.size());
    for (const QString &name : stored)
        shown << symptomName(name);
    return shown;
}

QString Translations::energyDomainLabel(int domain)
{
    switch (domain) {
    case 0: return QCoreApplication::translate("Energy", "Cognitive Energy");
    case 1: return QCoreApplication::translate("Energy", "Physical Energy");
    case 2: return QCoreApplication::translate("Energy", "Emotional Energy");
    case 3: return QCoreApplication::translate("Energy", "Social Energy");
    // A number outside 0 to 3 gives an empty label.
    default: return {};
    }
}

QString Translations::percent(int value)
{
    //: A whole percentage; %1 is the number. Write it as running text does, with a no-break space
    //: where the language puts one before the sign.
    return QCoreApplication::translate("Percent", "%1%").arg(value);
}

QString Translations::levelWord(Level level)
{
    switch (level) {
    case Level::Sleep: return QCoreApplication::translate("Level", "sleep");
    case Level::Rest: return QCoreApplication::translate("Level", "rest");
    case Level::Low: return QCoreApplication::translate("Level", "low");
    case Level::Medium: return QCoreApplication::translate("Level", "medium");
    case Level::High: return QCoreApplication::translate("Level", "high");
    case Level::None: break;
    }
    // Level::None leaves the switch and ends here.
    return QCoreApplication::translate("Level", "not set");
}

void Translations::addEngine(QQmlEngine *engine)
{
    // Does not translate anything by itself: the engine is told from the next change of language
    // on.
    m_engines.append(engine);
}

} // namespace vaylo
