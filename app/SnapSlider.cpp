/*
 * Turns a knob's place on a track into one of a fixed set of values. The lookups walk a table of
 * bands, and the slider takes its value, knob place and text from the band found. Dragging,
 * stepping and choosing a value directly all end in release(), which emits changed() before
 * releasedAt(), with the new state already in place. setValue() and setPosition() move the knob
 * without releasedAt() and without marking it as released.
 */
#include "app/SnapSlider.h"
#include "app/Translations.h"

#include <algorithm>
#include <cmath>

namespace vaylo {

const Band &BandTable::bandAt(double offset) const
{
    const double o = std::clamp(offset, 0.0, trackLength);
    // The last band that starts at or before the offset wins, which needs at least one band and
    // rising starts. With the symptom scores, 100 lies between 81 and 135, so it gives score 2
    // with the knob at 106.
    const Band *hit = &bands.front();
    for (const Band &b : bands) {
        if (o >= b.from)
            hit = &b;
    }
    return *hit;
}

const Band *BandTable::bandOf(int value) const
{
    for (const Band &b : bands) {
        if (b.value == value)
            return &b;
    }
    return nullptr;
}

const Band *BandTable::nearestBand(double value, double limit) const
{
    const Band *best = nullptr;
    for (const Band &b : bands) {
        if (b.snapOffset > limit)
            continue;
        const double d = std::abs(b.value - value);
        const double bestD = best ? std::abs(best->value - value) : 0;
        // In the table of tens, 45 is 5 away from both 40 and 50, and 50 is taken.
        if (!best || d < bestD || (d == bestD && b.value > best->value))
            best = &b;
    }
    return best;
}

BandTable BandTable::percentInTens()
{
    BandTable t;
    t.trackLength = 1000;
    // Each band but the first starts half a step before its knob place: 30 has its place at 300
    // and starts at 250.
    for (int i = 0; i <= 10; ++i)
        t.bands.push_back({i == 0 ? 0.0 : i * 100.0 - 50.0, i * 10, i * 100.0, Translations::percent(i * 10)});
    return t;
}

BandTable BandTable::symptomScore()
{
    // The band edges are not evenly spaced; they are the ones users have always had.
    static constexpr double from[] = {0, 27, 81, 135, 188, 241, 294, 347, 400, 453, 506};
    BandTable t;
    t.trackLength = 565;
    for (int i = 0; i <= 10; ++i)
        t.bands.push_back({from[i], i, i * 53.0, QString::number(i)});
    return t;
}

SnapSlider::SnapSlider(BandTable table, QString label, double trackStart, QString initialText, QObject *parent)
    : QObject(parent),
      m_table(std::move(table)),
      m_label(std::move(label)),
      m_trackStart(trackStart),
      m_dragLimit(m_table.trackLength),
      m_text(std::move(initialText))
{
}

void SnapSlider::setValue(int value)
{
    // A value that no band holds leaves the slider as it was.
    if (const Band *b = m_table.bandOf(value)) {
        m_value = value;
        m_offset = b->snapOffset;
        emit changed();
    }
}

void SnapSlider::setPosition(int value, const QString &text)
{
    setValue(value);
    m_text = text;
    emit changed();
}

void SnapSlider::release(double offset)
{
    const Band &b = m_table.bandAt(std::min(offset, m_dragLimit));
    m_value = b.value;
    m_offset = b.snapOffset;
    m_text = b.text;
    m_everReleased = true;
    emit changed();
    emit releasedAt(m_value);
}

int SnapSlider::maximumValue() const
{
    return m_table.bandAt(m_dragLimit).value;
}

void SnapSlider::stepUp()
{
    for (const Band &b : m_table.bands) {
        if (b.snapOffset > m_offset && b.snapOffset <= m_dragLimit) {
            release(b.snapOffset);
            return;
        }
    }
    // With no higher place allowed the knob is still released, so everReleased() and releasedAt()
    // follow as for a drag.
    release(m_offset);
}

void SnapSlider::stepDown()
{
    // Knob places rise along the table, so the last one below the knob is the nearest.
    const Band *down = nullptr;
    for (const Band &b : m_table.bands) {
        if (b.snapOffset < m_offset)
            down = &b;
    }
    release(down ? down->snapOffset : m_offset);
}

void SnapSlider::setValueByUser(int value)
{
    if (const Band *b = m_table.nearestBand(value, m_dragLimit))
        release(b->snapOffset);
    else
        release(m_offset);
}

QVariantList SnapSlider::snapOffsets() const
{
    QVariantList out;
    for (const Band &b : m_table.bands)
        out << b.snapOffset;
    return out;
}

int SnapSlider::stepSize() const
{
    if (m_table.bands.size() < 2)
        return 1;
    return std::max(1, m_table.bands[1].value - m_table.bands[0].value);
}

void SnapSlider::setDragLimit(double limit)
{
    m_dragLimit = std::clamp(limit, 0.0, m_table.trackLength);
    emit changed();
}

} // namespace vaylo
