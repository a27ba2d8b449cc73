#pragma once

#include "analysis/ActivityLevel.h"

#include <QObject>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace vaylo {

class DiaryDatabase;

// The activity page of one day: the 48 half-hour levels, the level in use, painting by tap and by
// stroke, and the write of the day record.
class ActivityPage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the day flow")
    // The visual state of each circle: "default" for a segment not set, else its level.
    Q_PROPERTY(QStringList circleStates READ circleStates NOTIFY levelsChanged)
    // What a screen reader says for each circle, e.g. "09:30 to 10:00, low".
    Q_PROPERTY(QStringList circleNames READ circleNames NOTIFY levelsChanged)
    // The level a tap paints: "none" until a level button is pressed.
    Q_PROPERTY(QString activeButton READ activeButton NOTIFY activeButtonChanged)
    // "Same as Monday March 4": the button that copies the latest earlier recorded day; empty when
    // there is no such day (the button is not shown).
    Q_PROPERTY(QString sameAsText READ sameAsText CONSTANT)
    Q_PROPERTY(double circleDiameter READ circleDiameter CONSTANT)
    Q_PROPERTY(double columnPitch READ columnPitch CONSTANT)
    Q_PROPERTY(double rowPitch READ rowPitch CONSTANT)
    Q_PROPERTY(double firstColumnX READ firstColumnX CONSTANT)

public:
    // Reads the day's stored segments; a day without a record starts as 48 segments not set. A
    // stored text that is not 48 levels shows what it holds position by position: a circle whose
    // field is not a level shows as not set. Throws StorageError when the read fails.
    ActivityPage(DiaryDatabase &db, int diary, int day, QObject *parent = nullptr);

    // Offers "Same as" for the earlier day labelled `dayLabel`, whose stored text is `segments`
    // (read position by position, as a damaged day is shown).
    void offerSameAs(const QString &dayLabel, const QString &segments);
    // "Same as ...": every circle takes the earlier day's level; nothing is written until the arrow.
    Q_INVOKABLE void sameAsPressed();

    // A level button: "sleep", "rest", "low", "medium" or "high".
    Q_INVOKABLE void levelPressed(const QString &level);
    // A tap on circle `index` (also the circle's accessible press).
    Q_INVOKABLE void circlePressed(int index);
    // A press that moves across the circles paints every circle it passes (design points of the page).
    Q_INVOKABLE void strokeStarted(double x, double y);
    Q_INVOKABLE void strokeMoved(double x, double y);
    Q_INVOKABLE void strokeEnded();

    Q_INVOKABLE QPointF circleCentre(int index) const;
    Q_INVOKABLE double blockTop(int block) const;

    // Inserts the day record, or updates its segments and completion flag once a circle has been
    // painted. A stored day left unpainted is not written at all: its text stays byte for byte,
    // also when the page could not read all of it, and so does its completion flag. After a
    // successful write the record exists, so a repeated write updates it. Throws StorageError;
    // nothing is changed then.
    void write();

    const DaySegments &segments() const { return m_segments; }
    bool hadRecord() const { return m_hasRecord; }
    // A circle has changed its level since the page opened.
    bool painted() const { return m_painted; }
    Level activeLevel() const { return m_active; }

    QStringList circleStates() const;
    QStringList circleNames() const;
    QString activeButton() const;
    QString sameAsText() const;
    double circleDiameter() const;
    double columnPitch() const;
    double rowPitch() const;
    double firstColumnX() const;

signals:
    void levelsChanged();
    void activeButtonChanged();

private:
    void paint(int index);

    DiaryDatabase &m_db;
    int m_diary;
    int m_day;
    DaySegments m_segments;
    Level m_active = Level::None;
    QString m_sameAsLabel;
    DaySegments m_sameAs = emptyDay();
    bool m_hasRecord = false;
    bool m_painted = false;
    bool m_stroking = false;
    QPointF m_lastPoint;
};

} // namespace vaylo
