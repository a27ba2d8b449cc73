/*
 * Turns one day's stored score text into a slider per symptom and joins the sliders' texts back
 * into one when saving. The constructor notes whether scores were stored, and letting go of a
 * slider marks the page moved. write() decides from these two flags.
 */
#include "screens/recording/SymptomsPage.h"

#include "app/Translations.h"
#include "storage/DiaryDatabase.h"
#include "storage/Encodings.h"

namespace vaylo {

SymptomsPage::SymptomsPage(DiaryDatabase &db, int diary, int day, const QStringList &symptoms, QObject *parent)
    : QObject(parent), m_db(db), m_diary(diary), m_day(day)
{
    const auto stored = m_db.daySymptoms(m_diary, m_day);
    m_hadScores = stored.has_value();
    const std::vector<int> scores = encodings::parseScores(stored.value_or(QString()), int(symptoms.size()));
    for (int i = 0; i < symptoms.size(); ++i) {
        // Index 8 falls in column 2, so its track starts at 183 + 2 * 1030 = 2243; the container's
        // shift of 2060 brings it to 183, where column 0 stood.
        auto *slider = new SnapSlider(BandTable::symptomScore(), Translations::symptomName(symptoms[i]), kTrackStart + kColumnPitch * columnOf(i),
                                      QStringLiteral("0"), this);
        slider->setPosition(scores[std::size_t(i)], QString::number(scores[std::size_t(i)]));
        connect(slider, &SnapSlider::releasedAt, this, [this] { m_moved = true; });
        m_sliders << slider;
    }
}

bool SymptomsPage::showSecondGroup()
{
    if (!moreToCome())
        return false;
    // From here moreToCome() is false, so a second press returns false.
    m_nextPressed = 1;
    emit changed();
    return true;
}

QString SymptomsPage::scoresText() const
{
    QStringList texts;
    for (const SnapSlider *s : m_sliders)
        texts << s->text();
    return texts.join(u',');
}

void SymptomsPage::write()
{
    if (m_hadScores && !m_moved)
        return;
    m_db.updateDaySymptoms(m_diary, m_day, scoresText());
}

QVariantList SymptomsPage::sliderList() const
{
    // A plain list for QML: qmllint of Qt 6.4 cannot resolve a list of our own type.
    QVariantList list;
    for (SnapSlider *s : m_sliders)
        list << QVariant::fromValue<QObject *>(s);
    return list;
}

} // namespace vaylo
