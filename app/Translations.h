#pragma once

#include "analysis/ActivityLevel.h"

#include <QList>
#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <memory>

class QQmlEngine;

namespace vaylo {

// The language the diary speaks and the region its dates and numbers follow, for the whole process.
// The texts are written in English; German, French and Spanish come from the translations built
// into the program (":/i18n/vaylodiary_<code>.qm"). English has one too, for its plural forms.
// The choice is the user's ("" follows the device); the locale is the device's region in the
// language in use, set as the process's default QLocale.
class Translations : public QObject {
    Q_OBJECT

public:
    static Translations &instance();

    // The languages with a translation, English first: "en", "de", "fr", "es".
    static const QStringList &languages();
    // A language's name in that language: "English", "Deutsch", "Français", "Español".
    static QString nativeName(const QString &code);
    // The first of the device's languages (QLocale::system()'s UI languages, from LANGUAGE,
    // LC_ALL, LC_MESSAGES, LANG) that has a translation; English when none has.
    static QString deviceLanguage();
    // Whether `choice` is one a user can make: "" (the device's) or one of languages().
    static bool validChoice(const QString &choice);

    // Speaks the chosen language from now on: the translator of the application is replaced, the
    // default locale set and every registered engine's texts translated again. A choice that is
    // not valid counts as "" (the device's language).
    void use(const QString &choice);
    QString choice() const { return m_choice; }
    // The language in use, one of languages().
    QString language() const { return m_language; }
    // The app's locale: the device's region in the language in use (its own region's formats
    // when the device's region has none in that language).
    QLocale locale() const { return m_locale; }

    // An engine whose qsTr texts follow a change of language; it may be destroyed at any time.
    void addEngine(QQmlEngine *engine);

    // What the diary shows for a symptom it stores: a listed symptom in the language in use, a
    // symptom of the user's own as typed. The stored names (and the export) stay as they are.
    static QString symptomName(const QString &stored);
    static QStringList symptomNames(const QStringList &stored);
    // The name of energy domain 0..3: "Cognitive Energy", "Physical Energy", "Emotional Energy",
    // "Social Energy".
    static QString energyDomainLabel(int domain);
    // The name of a level within a sentence, as a screen reader says it too: "sleep" .. "high",
    // "not set".
    static QString levelWord(Level level);
    // A whole percentage as the language writes it in running text: "40%" in English, "40 %" with
    // a space that does not break in German, French and Spanish.
    static QString percent(int value);

signals:
    void languageChanged();

private:
    Translations() = default;

    std::unique_ptr<QTranslator> m_translator;
    QString m_choice;
    QString m_language;
    QLocale m_locale = QLocale::c();
    QList<QPointer<QQmlEngine>> m_engines;
};

} // namespace vaylo
