/*
 * Holds one day's half-hour activity levels while the user paints them, and stores them when
 * write() is called. A level is chosen first; presses and strokes then go through paint(), the
 * strokes finding their circles in the current arrangement. Whether the day already had a row, and
 * whether anything was changed, decides if write() inserts, updates or does nothing. The
 * arrangement follows the narrow width and height and settles where the circles lie, not what they
 * hold.
 */
#include "screens/recording/ActivityPage.h"

#include "app/Translations.h"
#include "screens/recording/ActivityLayout.h"
#include "storage/DiaryDatabase.h"
#include "storage/Encodings.h"

#include <QCoreApplication>

#include <algorithm>

namespace vaylo {

namespace {

QString levelText(Level l)
{
    const auto name = levelName(l);
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}

} // namespace

ActivityPage::ActivityPage(DiaryDatabase &db, int diary, int day, QObject *parent)
    : QObject(parent), m_db(db), m_diary(diary), m_day(day), m_segments(emptyDay())
{
    // Without a stored row the segments stay as emptyDay() made them, and write() will insert
    // rather than update.
    if (const auto stored = m_db.daySegments(m_diary, m_day)) {
        m_hasRecord = true;
        m_segments = encodings::parseSegmentsByPosition(*stored);
    }
}

void ActivityPage::offerSameAs(const QString &dayLabel, const QString &segments)
{
    // The offer is only kept here; the day itself changes in sameAsPressed().
    m_sameAsLabel = dayLabel;
    m_sameAs = encodings::parseSegmentsByPosition(segments);
}

void ActivityPage::sameAsPressed()
{
    // An empty label means that no day was offered. A day already equal to the offer is not marked
    // as painted, so write() still leaves its stored text alone.
    if (m_sameAsLabel.isEmpty() || m_segments == m_sameAs)
        return;
    m_segments = m_sameAs;
    m_painted = true;
    emit levelsChanged();
}

QString ActivityPage::sameAsText() const
{
    return m_sameAsLabel.isEmpty() ? QString() : tr("Same as %1", "%1 names the day copied from").arg(m_sameAsLabel);
}

void ActivityPage::levelPressed(const QString &level)
{
    const QByteArray name = level.toLatin1();
    const auto l = levelFromName(std::string_view(name.constData(), std::size_t(name.size())));
    // No control sets a segment back to "not set".
    if (!l || *l == Level::None || *l == m_active)
        return;
    m_active = *l;
    emit activeButtonChanged();
}

void ActivityPage::paint(int index)
{
    // circleAt() gives -1 for a point between circles, which ends here. Repainting a circle with
    // its own level does not count as a change.
    if (m_active == Level::None || index < 0 || index >= kSegmentsPerDay || m_segments[index] == m_active)
        return;
    m_segments[index] = m_active;
    m_painted = true;
    emit levelsChanged();
}

void ActivityPage::circlePressed(int index)
{
    paint(index);
}

void ActivityPage::strokeStarted(double x, double y)
{
    m_stroking = true;
    m_lastPoint = QPointF(x, y);
    // circlesAlong() leaves out the circle a line starts in, so the first one has to be painted
    // here.
    paint(m_arrangement.circleAt(m_lastPoint));
}

void ActivityPage::strokeMoved(double x, double y)
{
    // Also reached after arrange() has ended the stroke: further moves are ignored until the next
    // strokeStarted().
    if (!m_stroking)
        return;
    const QPointF p(x, y);
    for (int c : m_arrangement.circlesAlong(m_lastPoint, p))
        paint(c);
    // Moved on only after the loop, which needs the old point; the next stretch then joins this
    // one without a gap.
    m_lastPoint = p;
}

void ActivityPage::strokeEnded()
{
    m_stroking = false;
}

QPointF ActivityPage::circleCentre(int index) const
{
    return m_arrangement.centreOf(index);
}

double ActivityPage::blockTop(int block) const
{
    return m_arrangement.blockTop(block);
}

int ActivityPage::firstHourOf(int block) const
{
    return m_arrangement.firstHourOf(block);
}

void ActivityPage::setNarrowWidth(double width)
{
    // A width of 0 selects the design arrangement, so negative widths end up there too.
    width = std::max(0.0, width);
    if (width == m_narrowWidth)
        return;
    m_narrowWidth = width;
    arrange();
}

void ActivityPage::setNarrowHeight(double height)
{
    // A height of 0 tells narrowArrangement() that the circles may take as much room as they need.
    height = std::max(0.0, height);
    if (height == m_narrowHeight)
        return;
    m_narrowHeight = height;
    arrange();
}

void ActivityPage::arrange()
{
    // A width of 360 with height 0 gives six hours to a block, so four blocks, with circles 53
    // across.
    const activityLayout::Arrangement a = m_narrowWidth > 0 ? activityLayout::narrowArrangement(m_narrowWidth, m_narrowHeight)
                                                            : activityLayout::designArrangement();
    // Leaving early also lets a running stroke go on through a resize that moves no circle.
    if (a == m_arrangement)
        return;
    m_arrangement = a;
    // A finger down while the window turns is not carried into the new arrangement.
    m_stroking = false;
    emit arrangementChanged();
}

QVariantList ActivityPage::blockTops() const
{
    QVariantList tops;
    // The number of blocks varies with the arrangement: two at twelve hours each, four at six.
    for (int b = 0; b < m_arrangement.blocks(); ++b)
        tops << m_arrangement.blockTop(b);
    return tops;
}

QVariantList ActivityPage::circleCentres() const
{
    QVariantList centres;
    centres.reserve(kSegmentsPerDay);
    for (int i = 0; i < kSegmentsPerDay; ++i)
        centres << m_arrangement.centreOf(i);
    return centres;
}

void ActivityPage::write()
{
    // Nothing the user changed: the stored text is kept byte for byte, also one this page could
    // not fully read, and so is its completion flag, which changes only with the segments.
    if (m_hasRecord && !m_painted)
        return;
    // Text and completion flag come from the same segments, so the two stored values agree.
    const QString text = encodings::formatSegments(m_segments);
    const QString complete = encodings::dayCompleteText(m_segments);
    // A day without a row is inserted even when nothing was painted.
    if (m_hasRecord)
        m_db.updateDaySegments(m_diary, m_day, text, complete);
    else
        m_db.insertDay(m_diary, m_day, text, complete);
    // Set after the database call: if the insert throws, the next write() tries to insert again.
    m_hasRecord = true;
}

QStringList ActivityPage::circleStates() const
{
    QStringList states;
    states.reserve(kSegmentsPerDay);
    // A segment that is not set is reported as "default" instead of by its level name.
    for (Level l : m_segments)
        states << (l == Level::None ? QStringLiteral("default") : levelText(l));
    return states;
}

QStringList ActivityPage::circleNames() const
{
    QStringList names;
    names.reserve(kSegmentsPerDay);
    for (int i = 0; i < kSegmentsPerDay; ++i) {
        const Level l = m_segments[i];
        // Segment 19 starts at minute 570, so its name begins "09:30 to 10:00", followed by the
        // word for its level.
        names << QStringLiteral("%1, %2").arg(activityLayout::halfHourText(i), Translations::levelWord(l));
    }
    return names;
}

QString ActivityPage::activeButton() const
{
    return levelText(m_active);
}

double ActivityPage::circleDiameter() const
{
    return m_arrangement.circleDiameter;
}

double ActivityPage::columnPitch() const
{
    return m_arrangement.columnPitch;
}

double ActivityPage::rowPitch() const
{
    return m_arrangement.rowPitch;
}

double ActivityPage::firstColumnX() const
{
    return m_arrangement.firstColumnX;
}

} // namespace vaylo
