#pragma once

#include <QUrl>

#include <vector>

namespace vaylo {

// Opens outside addresses: web pages in the system browser, mailto: in the mail composer.
class Launcher {
public:
    virtual ~Launcher() = default;
    // False when the platform could not open the address.
    virtual bool openUrl(const QUrl &url) = 0;
};

// Hands the address to the desktop (QDesktopServices).
class DesktopLauncher final : public Launcher {
public:
    bool openUrl(const QUrl &url) override;
};

// Keeps every address it is given; tests read them back.
class RecordingLauncher final : public Launcher {
public:
    bool openUrl(const QUrl &url) override
    {
        opened.push_back(url);
        return succeed;
    }
    std::vector<QUrl> opened;
    bool succeed = true;
};

} // namespace vaylo
