#include "screens/recording/EnergyPage.h"

#include "app/Translations.h"
#include "storage/DiaryDatabase.h"
#include "storage/Encodings.h"

#include <algorithm>

namespace vaylo {

EnergyPage::EnergyPage(DiaryDatabase &db, int diary, int day, QObject *parent)
    : QObject(parent), m_db(db), m_diary(diary), m_day(day)
{
    std::array<int, 4> stored{0, 0, 0, 0};
    if (const auto text = m_db.dayEnergyDomains(m_diary, m_day)) {
        m_hadSplit = true;
        stored = encodings::parseEnergySplit(*text);
    }
    int left = 100;
    for (int i = 0; i < 4; ++i) {
        auto *slider = new SnapSlider(BandTable::percentInTens(), Translations::energyDomainLabel(i), kTrackStart,
                                      Translations::percent(0), this);
        // A stored value off the tens opens at its band, so ball, text and stored value agree.
        // A damaged split that adds up to more than 100 opens trimmed, in domain order, so the
        // four never share more than 100 on this page either.
        const Band &band = slider->table().bandAt(std::min(stored[std::size_t(i)], left) * 10.0);
        slider->setPosition(band.value, band.text);
        left -= band.value;
        connect(slider, &SnapSlider::releasedAt, this, [this] {
            m_moved = true;
            updateLimits();
        });
        m_sliders[std::size_t(i)] = slider;
    }
    updateLimits();
}

void EnergyPage::updateLimits()
{
    const std::array<int, 4> values = split();
    const int sum = values[0] + values[1] + values[2] + values[3];
    for (std::size_t i = 0; i < 4; ++i) {
        // What the other three leave of 100; 10 units per percent.
        const int free = 100 - (sum - values[i]);
        m_sliders[i]->setDragLimit(10.0 * free);
    }
}

std::array<int, 4> EnergyPage::split() const
{
    return {m_sliders[0]->value(), m_sliders[1]->value(), m_sliders[2]->value(), m_sliders[3]->value()};
}

void EnergyPage::write()
{
    if (m_hadSplit && !m_moved)
        return;
    m_db.updateDayEnergyDomains(m_diary, m_day, encodings::formatEnergySplit(split()));
}

QVariantList EnergyPage::sliderList() const
{
    // A plain list for QML: qmllint of Qt 6.4 cannot resolve a list of our own type.
    QVariantList list;
    for (SnapSlider *s : m_sliders)
        list << QVariant::fromValue<QObject *>(s);
    return list;
}

} // namespace vaylo
