#pragma once

#include "app/SnapSlider.h"

#include <QList>
#include <QObject>
#include <QVariantList>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace vaylo {

class DiaryDatabase;

// The symptoms page of one day: one score slider per symptom of the diary, in list order, in
// columns of four. The first eight fill the screen; the ninth to sixteenth come into view when
// the container moves one screen to the left.
class SymptomsPage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the day flow")
    Q_PROPERTY(QVariantList sliders READ sliderList CONSTANT)
    // The container's horizontal place: 0, or -2060 once the second group is in view.
    Q_PROPERTY(double holderX READ holderX NOTIFY changed)
    // 0 until the second group has been brought into view, then 1.
    Q_PROPERTY(int nextPressed READ nextPressed NOTIFY changed)
    // The next arrow will bring more symptoms into view before it saves.
    Q_PROPERTY(bool moreToCome READ moreToCome NOTIFY changed)
    Q_PROPERTY(QString introPara READ introPara CONSTANT)
    // Where the view places the sliders: the container's size, the height of a row, and which
    // group (0 or 1) each slider belongs to.
    Q_PROPERTY(double holderWidth READ holderWidth CONSTANT)
    Q_PROPERTY(double holderHeight READ holderHeight CONSTANT)
    Q_PROPERTY(double rowPitch READ rowPitch CONSTANT)
    Q_PROPERTY(int perGroup READ perGroup CONSTANT)

public:
    static constexpr double kTrackStart = 183;     // column 0, in the container
    static constexpr double kColumnPitch = 1030;
    static constexpr double kRowPitch = 200;
    static constexpr double kGroupShift = 2060;
    static constexpr int kPerGroup = 8;
    static constexpr int kPerColumn = 4;
    static constexpr int kColumns = 4;

    // Reads the day's stored scores: a score that is missing or not a number opens as 0.
    // Throws StorageError when the read fails.
    SymptomsPage(DiaryDatabase &db, int diary, int day, const QStringList &symptoms, QObject *parent = nullptr);

    // The first press of the next arrow in a diary of more than eight symptoms brings the second
    // group into view and returns true; otherwise it returns false and the page is ready to save.
    bool showSecondGroup();
    // The scores in list order, e.g. "3,0,10".
    QString scoresText() const;
    // Writes the scores once a slider has been moved, or when the day has none stored yet; stored
    // scores left untouched are kept as they are, also ones the page could not read. Throws
    // StorageError; nothing is changed then.
    void write();
    // A slider has been let go (dragged or stepped) since the page opened.
    bool moved() const { return m_moved; }

    // Column and row of symptom `index` in the container.
    Q_INVOKABLE int columnOf(int index) const { return index / kPerColumn; }
    Q_INVOKABLE int rowOf(int index) const { return index % kPerColumn; }
    static double holderWidth() { return kColumns * kColumnPitch; }
    static double holderHeight() { return kPerColumn * kRowPitch; }
    static double rowPitch() { return kRowPitch; }
    static int perGroup() { return kPerGroup; }

    const QList<SnapSlider *> &sliders() const { return m_sliders; }
    double holderX() const { return m_nextPressed ? -kGroupShift : 0; }
    int nextPressed() const { return m_nextPressed; }
    static QString introPara()
    {
        return tr("Please move the slider to best represent your symptom levels. "
                  "Zero (0) means no problems. Ten (10) means severe problems.");
    }
    bool moreToCome() const { return m_sliders.size() > kPerGroup && !m_nextPressed; }

signals:
    void changed();

private:
    QVariantList sliderList() const;

    DiaryDatabase &m_db;
    int m_diary;
    int m_day;
    QList<SnapSlider *> m_sliders;
    int m_nextPressed = 0;
    bool m_hadScores = false;
    bool m_moved = false;
};

} // namespace vaylo
