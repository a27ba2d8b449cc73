#pragma once

#include "app/ScreenController.h"

#include <QString>
#include <QVariantList>

#include <vector>

namespace vaylo {

// One archived diary's button on the archive screen.
struct ArchiveButton {
    int diaryNumber = 0;   // d
    QString startDate;     // e, the stored "startDate" text
    QString label;         // "5 March 2024" (made when first asked for: see ArchiveScreen::label)
    int row = 0;           // k div 3
    int column = 0;        // k mod 3
    double x = 0;          // place within the list, design units
    double y = 0;
};

// The archive screen: one button per archived diary, labelled by its start date, in rows of
// three in the order the diaries were set up; or a note when there is none yet.
class ArchiveScreen : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Entered through the app")
    Q_PROPERTY(bool noArchive READ noArchive CONSTANT)
    Q_PROPERTY(QVariantList diaries READ diariesModel CONSTANT)
    Q_PROPERTY(double listHeight READ listHeight CONSTANT)
    Q_PROPERTY(int columns READ columns CONSTANT)
    Q_PROPERTY(double columnStep READ columnStep CONSTANT)

public:
    // The list's geometry, design units.
    static constexpr double kButtonWidth = 560;
    static constexpr double kButtonHeight = 140;
    static constexpr double kColumnGap = 64;
    static constexpr double kRowGap = 48;
    static constexpr int kColumns = 3;

    explicit ArchiveScreen(VayloDiary &app);

    QUrl viewUrl() const override;
    std::optional<Destination> ownMenuItem() const override { return Destination::Archive; }

    // The k-th button (from 0): opens that diary's reports.
    Q_INVOKABLE void archiveButtonPressed(int k);

    bool noArchive() const { return m_buttons.empty(); }
    int count() const { return int(m_buttons.size()); }
    // Every button, labels made.
    const std::vector<ArchiveButton> &buttons() const;
    // The k-th button's label: made the first time it is asked for, as only the buttons shown
    // need theirs.
    QString label(int k) const;
    QVariantList diariesModel() const;
    // The buttons stand in rows of `columns` (the last row may hold fewer); the view builds only
    // the rows it shows.
    static int columns() { return kColumns; }
    // From one column's left edge to the next one's, and from one row's top edge to the next one's.
    static double columnStep() { return kButtonWidth + kColumnGap; }
    static double rowStep() { return kButtonHeight + kRowGap; }
    // The height of all rows together: the list scrolls when it is taller than its area.
    double listHeight() const;

private:
    mutable std::vector<ArchiveButton> m_buttons;
    mutable std::vector<bool> m_labelled;
};

} // namespace vaylo
