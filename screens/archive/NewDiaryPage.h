#pragma once

#include "storage/Backups.h"

#include "app/ScreenController.h"

namespace vaylo {

// The new-diary page: end the current diary and begin the next under a new number, either
// keeping the old diary (it is then archived) or, after a confirmation, deleting it.
// Both actions lead into the set-up wizard. "New Diary" changes nothing itself: the wizard begins
// the next diary at its "All Done" and can be cancelled until then. A confirmed delete deletes at
// once, and its wizard has no current diary to go back to.
class NewDiaryPage : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Entered through the app")

public:
    explicit NewDiaryPage(VayloDiary &app);

    QUrl viewUrl() const override;
    std::optional<Destination> ownMenuItem() const override { return Destination::NewDiary; }
    // tidyUpNewDiary: the calculated badge stays away until the baseline is worked out again.
    void tidyUp() override;

    // "New Diary": enters the set-up wizard of the next diary; the current one stays as it is.
    Q_INVOKABLE void newDiaryPressed();
    // "DELETE DIARY": asks first.
    Q_INVOKABLE void deleteDiaryPressed();
    // The confirmation's `confirmDelete`: deletes the current diary whole, then begins the next.
    Q_INVOKABLE void deleteDiaryConfirm();
    // The confirmation's `doNotDelete`: closes it; nothing changes.
    Q_INVOKABLE void tidyUpPopUp();

private:
    // The number the next diary takes: above the current one and above every diary the database
    // still knows, so no number is ever given twice. nullopt when a damaged database holds the
    // largest number there is, so that none is left above it. Throws StorageError when the read fails.
    std::optional<int> nextDiaryNumber();
    // A backup of everything before the diary is deleted; false (and the user told) when none could be made.
    bool backUpFirst();
    // Works the next number out, or tells the user why there is none; nullopt then.
    std::optional<int> nextNumberOrTell();
    // Empties the store and writes the next number and the dismissed disclaimer (not flushed).
    void rewriteStore(int next);
    // Begins the next diary in the app state and enters the set-up wizard.
    void beginNextDiary(int next);
};

} // namespace vaylo
