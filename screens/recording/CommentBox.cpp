#include "screens/recording/CommentBox.h"

#include "app/VayloDiary.h"
#include "storage/DiaryDatabase.h"

namespace vaylo {

namespace {

// Long enough to outlast any statement of the main connection, which is idle while the box works.
constexpr int kBusyTimeoutMs = 2000;

} // namespace

CommentBox::CommentBox(VayloDiary &app, QObject *parent) : QObject(parent), m_app(app), m_text(placeholder())
{
    try {
        m_db = std::make_unique<DiaryDatabase>(m_app.paths().databaseFile(), DiaryDatabase::Options{kBusyTimeoutMs, m_app.paths().databaseVfsName()});
        if (const auto stored = m_db->dayComment(m_app.state.diaryNumber, m_app.state.selectedDayNumber))
            m_text = *stored;
        m_read = true;
    } catch (const StorageError &) {
        // The day may hold a comment the box cannot show: nothing typed here may replace it.
        m_text.clear();
        m_app.showFailure(tr("The comment of this day could not be read just now, so it cannot be "
                             "changed on this page. Everything else of the day is saved. You can see "
                             "and change the comment later with Edit Date in the menu."));
    }
    m_fieldValue = m_text;
}

CommentBox::~CommentBox() = default;

QString CommentBox::notice() const
{
    return m_read ? QString()
                  : tr("The comment of this day could not be read, so it cannot be changed now.");
}

void CommentBox::setText(const QString &text)
{
    if (!m_read || text == m_text)
        return;
    m_text = text;
    emit textChanged();
}

void CommentBox::focusGained()
{
    // Only the placeholder gives way: a text typed into an input that went away without losing
    // its focus (a window turned to another layout) is still the user's writing.
    if (m_read && showingPlaceholder())
        setText(QString());
}

void CommentBox::focusLost()
{
    if (!m_read)
        return;
    if (m_text.isEmpty())
        setText(m_fieldValue);
    else
        m_fieldValue = m_text;
}

void CommentBox::savePressed()
{
    // An empty input is not a text the box accepts: it keeps the last one, so leaving the input
    // still brings that back.
    if (!m_read || !storable(m_text))
        return;
    m_fieldValue = m_text;
    try {
        if (!m_db)
            throw StorageError("the comment box has no connection");
        m_db->updateDayComment(m_app.state.diaryNumber, m_app.state.selectedDayNumber, m_text);
    } catch (const StorageError &) {
        m_app.showFailure(tr("Your comment was not saved. It is still in the box: "
                             "please press SAVE again in a moment. If it still cannot be saved, "
                             "your device may be full."));
        return;
    }
    if (!m_saved) {
        m_saved = true;
        emit saveLabelChanged();
    }
}

} // namespace vaylo
