#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace vaylo {

// One band of a snap slider: a release at an offset in [from, next band's from) gives `value`,
// puts the knob at `snapOffset` and shows `text`.
struct Band {
    double from = 0;
    int value = 0;
    double snapOffset = 0;
    QString text;
};

// The bands of a slider over a track of `trackLength` units, in increasing order of `from`.
struct BandTable {
    std::vector<Band> bands;
    double trackLength = 0;

    // The band of a release at `offset` (clamped to the track).
    const Band &bandAt(double offset) const;
    // The band holding `value`, or null.
    const Band *bandOf(int value) const;
    // The band whose value lies nearest to `value` (a tie goes to the higher one), among the
    // bands whose knob place is at most `limit`; null when there is none.
    const Band *nearestBand(double value, double limit) const;

    // Estimated baseline (and energy domains, with "%" texts): 0..100 in tens over 1000 units.
    static BandTable percentInTens();
    // Symptom scores: 0..10 over 565 units, snap positions 53 apart.
    static BandTable symptomScore();
};

// A knob dragged along a track that snaps, on release, to the place of the band it was released
// in. The controller owns one per slider; the view binds the knob to `offset`.
class SnapSlider : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Sliders belong to a screen")
    Q_PROPERTY(QString label READ label CONSTANT)
    Q_PROPERTY(double trackStart READ trackStart CONSTANT)
    Q_PROPERTY(double trackLength READ trackLength CONSTANT)
    Q_PROPERTY(double dragLimit READ dragLimit NOTIFY changed)
    Q_PROPERTY(double offset READ offset NOTIFY changed)
    Q_PROPERTY(int value READ value NOTIFY changed)
    Q_PROPERTY(int maximumValue READ maximumValue NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(bool everReleased READ everReleased NOTIFY changed)
    // The knob's snap places (the track's marks) and the value between two neighbouring places.
    Q_PROPERTY(QVariantList snapOffsets READ snapOffsets CONSTANT)
    Q_PROPERTY(int stepSize READ stepSize CONSTANT)

public:
    SnapSlider(BandTable table, QString label, double trackStart, QString initialText, QObject *parent = nullptr);

    // Sets the value without a release (a stored value shown on entry); keeps the display text
    // unless `text` is given.
    void setValue(int value);
    void setPosition(int value, const QString &text);

    // The knob is let go at `offset` from the track's start.
    Q_INVOKABLE void release(double offset);
    // Accessibility: one snap position up or down, or straight to a value (as a release at the
    // place of the nearest value the drag limit allows).
    Q_INVOKABLE void stepUp();
    Q_INVOKABLE void stepDown();
    Q_INVOKABLE void setValueByUser(int value);

    // How far the knob may be dragged (energy domains share 100 between four sliders).
    void setDragLimit(double limit);

    QString label() const { return m_label; }
    double trackStart() const { return m_trackStart; }
    double trackLength() const { return m_table.trackLength; }
    double dragLimit() const { return m_dragLimit; }
    double offset() const { return m_offset; }
    int value() const { return m_value; }
    // The largest value the drag limit allows.
    int maximumValue() const;
    QString text() const { return m_text; }
    bool everReleased() const { return m_everReleased; }
    QVariantList snapOffsets() const;
    int stepSize() const;
    const BandTable &table() const { return m_table; }

signals:
    void changed();
    // After every release, with the value it gave.
    void releasedAt(int value);

private:
    BandTable m_table;
    QString m_label;
    double m_trackStart;
    double m_dragLimit;
    double m_offset = 0;
    int m_value = 0;
    QString m_text;
    bool m_everReleased = false;
};

} // namespace vaylo
