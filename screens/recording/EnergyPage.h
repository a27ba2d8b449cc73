#pragma once

#include "app/SnapSlider.h"

#include <QList>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <array>

namespace vaylo {

class DiaryDatabase;

// The energy domains page of one day: four percentage sliders (cognitive, physical, emotional,
// social) that share 100 between them. Each can be dragged only as far as the other three leave.
class EnergyPage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the day flow")
    Q_PROPERTY(QVariantList sliders READ sliderList CONSTANT)

public:
    static constexpr double kTrackStart = 475;
    static constexpr double kRowPitch = 200;

    // Reads the day's stored split; a day without one opens at 0% everywhere.
    // Throws StorageError when the read fails.
    EnergyPage(DiaryDatabase &db, int diary, int day, QObject *parent = nullptr);

    std::array<int, 4> split() const;
    // Writes the split, e.g. "20,40,10,30", once a slider has been moved, or when the day has none
    // stored yet; a stored split left untouched is kept as it is, also one the page could not
    // read. Throws StorageError; nothing is changed then.
    void write();
    // A slider has been let go (dragged or stepped) since the page opened.
    bool moved() const { return m_moved; }

    const std::array<SnapSlider *, 4> &sliders() const { return m_sliders; }

private:
    QVariantList sliderList() const;
    void updateLimits();

    DiaryDatabase &m_db;
    int m_diary;
    int m_day;
    std::array<SnapSlider *, 4> m_sliders{};
    bool m_hadSplit = false;
    bool m_moved = false;
};

} // namespace vaylo
