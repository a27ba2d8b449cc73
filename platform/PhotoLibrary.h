#pragma once

#include <QImage>
#include <QString>

#include <functional>
#include <vector>

namespace vaylo {

// The device's photo library. Adding a picture completes later; `done` is called on the
// UI thread with whether the picture was stored.
class PhotoLibrary {
public:
    virtual ~PhotoLibrary() = default;
    virtual void addImage(const QImage &image, std::function<void(bool ok)> done) = 0;
};

// A desktop has no photo library: the picture goes into the user's pictures folder,
// in a subfolder named after the app.
class DesktopPhotoLibrary final : public PhotoLibrary {
public:
    explicit DesktopPhotoLibrary(QString folder = {});
    void addImage(const QImage &image, std::function<void(bool ok)> done) override;
    QString folder() const { return m_folder; }
    QString lastSavedPath() const { return m_lastSaved; }

private:
    QString m_folder;
    QString m_lastSaved;
};

// Keeps the pictures in memory; the test decides when and how each completes.
class RecordingPhotoLibrary final : public PhotoLibrary {
public:
    void addImage(const QImage &image, std::function<void(bool ok)> done) override
    {
        images.push_back(image);
        pending.push_back(std::move(done));
    }
    void completeAll(bool ok)
    {
        auto p = std::move(pending);
        pending.clear();
        for (auto &d : p)
            d(ok);
    }
    std::vector<QImage> images;
    std::vector<std::function<void(bool)>> pending;
};

} // namespace vaylo
