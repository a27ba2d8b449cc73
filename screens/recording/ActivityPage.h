#pragma once

#include "analysis/ActivityLevel.h"
#include "screens/recording/ActivityLayout.h"

#include <QObject>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QVariantList>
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
    // The width of a narrow page in logical pixels, which reflows the circles into the blocks that
    // fit it; 0 (the default) for the design of the wide screens, in design units. The geometry
    // below and the points of a stroke follow it.
    Q_PROPERTY(double narrowWidth READ narrowWidth WRITE setNarrowWidth NOTIFY arrangementChanged)
    // The height the circles have on view on a narrow page (0: as much as they need): a tall
    // page gets larger circles when the whole day then fits.
    Q_PROPERTY(double narrowHeight READ narrowHeight WRITE setNarrowHeight NOTIFY arrangementChanged)
    Q_PROPERTY(double circleDiameter READ circleDiameter NOTIFY arrangementChanged)
    Q_PROPERTY(double columnPitch READ columnPitch NOTIFY arrangementChanged)
    Q_PROPERTY(double rowPitch READ rowPitch NOTIFY arrangementChanged)
    Q_PROPERTY(double firstColumnX READ firstColumnX NOTIFY arrangementChanged)
    Q_PROPERTY(int hoursPerBlock READ hoursPerBlock NOTIFY arrangementChanged)
    Q_PROPERTY(int blocks READ blocks NOTIFY arrangementChanged)
    // Every circle's centre, by segment, and the bottom edge of the lowest circles.
    Q_PROPERTY(QVariantList circleCentres READ circleCentres NOTIFY arrangementChanged)
    Q_PROPERTY(double circlesBottom READ circlesBottom NOTIFY arrangementChanged)
    // The centre line of each block's upper row, from the top.
    Q_PROPERTY(QVariantList blockTops READ blockTops NOTIFY arrangementChanged)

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
    // A press that moves across the circles paints every circle it passes (points of the
    // arrangement in use: design units, or a narrow page's pixels).
    Q_INVOKABLE void strokeStarted(double x, double y);
    Q_INVOKABLE void strokeMoved(double x, double y);
    Q_INVOKABLE void strokeEnded();

    Q_INVOKABLE QPointF circleCentre(int index) const;
    Q_INVOKABLE double blockTop(int block) const;
    // The first hour of a block in the arrangement in use.
    Q_INVOKABLE int firstHourOf(int block) const;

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
    double narrowWidth() const { return m_narrowWidth; }
    // A change of arrangement ends a stroke in progress; the levels stay as painted.
    void setNarrowWidth(double width);
    double narrowHeight() const { return m_narrowHeight; }
    void setNarrowHeight(double height);
    int hoursPerBlock() const { return m_arrangement.hoursPerBlock; }
    int blocks() const { return m_arrangement.blocks(); }
    QVariantList circleCentres() const;
    QVariantList blockTops() const;
    double circlesBottom() const { return m_arrangement.bottom(); }
    const activityLayout::Arrangement &arrangement() const { return m_arrangement; }

signals:
    void levelsChanged();
    void activeButtonChanged();
    void arrangementChanged();

private:
    void paint(int index);
    void arrange();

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
    double m_narrowWidth = 0;
    double m_narrowHeight = 0;
    activityLayout::Arrangement m_arrangement = activityLayout::designArrangement();
};

} // namespace vaylo
