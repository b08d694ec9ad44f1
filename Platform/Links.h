#pragma once

#include "common/types/KeyValueStore.h"

#include <QUrl>

#include <functional>
#include <memory>
#include <string_view>

namespace Platform {

// The outside addresses the app opens. Each is a setting, so a build for another store or
// channel changes them without code.
enum class Link {
    companionApp,
    videoChannel,
    appStorePage,
    writeReview,
    socialDeepLink,
    socialPage,
    privacyPolicy,
    supportEmail,
    // A lesson's page on the video service; the lesson's identifier goes in its "v" query.
    videoWatchPage,
};

// The settings key of a link and its value when the setting is absent.
std::string_view linkKey(Link link);
std::string_view defaultLinkAddress(Link link);

// Opens links through the platform (QDesktopServices). Settings can be edited outside the app,
// so only web and mail addresses are ever handed on: any other scheme, or text that is no
// valid address, is refused with a console line, and the default address is used instead.
class LinkOpener {
public:
    using Opener = std::function<bool(const QUrl&)>;
    explicit LinkOpener(std::shared_ptr<Common::KeyValueStore> settings, Opener open = {});

    // The address to open: the setting when it is an allowed address, else the default.
    QUrl url(Link link) const;
    // Whether the platform accepted the address.
    bool open(Link link);

    static bool isAllowed(const QUrl& url);

private:
    std::shared_ptr<Common::KeyValueStore> settings_;
    Opener open_;
};

} // namespace Platform
