#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace vaylo {

class DiaryDatabase;
class VayloDiary;

// The comment box of the comments page: a text input and its own "SAVE" button, over a database
// connection of its own. It shows the day's stored comment, or the placeholder, which is never
// stored; an input left empty shows the last text the box accepted again.
class CommentBox : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the day flow")
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(bool showingPlaceholder READ showingPlaceholder NOTIFY textChanged)
    Q_PROPERTY(QString saveLabel READ saveLabel NOTIFY saveLabelChanged)
    // False when the day's comment could not be read: the box then changes nothing.
    Q_PROPERTY(bool canSave READ canSave CONSTANT)
    // What the page says when the comment could not be read; empty otherwise.
    Q_PROPERTY(QString notice READ notice CONSTANT)

public:
    static QString placeholder() { return tr("Enter comments here."); }

    // Opens the box's connection and reads the comment of the selected day of the current diary.
    // A connection or read that fails is reported, and the box then stays empty with SAVE off:
    // a comment the user was not shown is never replaced.
    explicit CommentBox(VayloDiary &app, QObject *parent = nullptr);
    ~CommentBox() override;

    // What the input shows; the view sets it as the user types.
    void setText(const QString &text);
    Q_INVOKABLE void focusGained();
    Q_INVOKABLE void focusLost();
    // "SAVE": writes the text when it is a comment (neither empty nor the placeholder) and the
    // stored comment was read.
    Q_INVOKABLE void savePressed();

    QString text() const { return m_text; }
    QString fieldValue() const { return m_fieldValue; }
    bool showingPlaceholder() const { return m_text == placeholder(); }
    QString saveLabel() const { return m_saved ? tr("SAVED") : tr("SAVE"); }
    bool connected() const { return m_db != nullptr; }
    bool canSave() const { return m_read; }
    QString notice() const;

signals:
    void textChanged();
    void saveLabelChanged();

private:
    static bool storable(const QString &text) { return !text.isEmpty() && text != placeholder(); }

    VayloDiary &m_app;
    std::unique_ptr<DiaryDatabase> m_db;
    QString m_text;
    QString m_fieldValue;
    bool m_saved = false;
    bool m_read = false;
};

} // namespace vaylo
