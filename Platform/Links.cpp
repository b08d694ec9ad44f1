/*
 * Maps each Link to a settings key and a default address through one table. LinkOpener prefers a
 * stored setting, but only when isAllowed accepts the parsed address, and otherwise falls back to
 * the table default. The chosen URL goes to the injected opener, or to QDesktopServices when none
 * was given.
 */
#include "Platform/Links.h"
#include "Platform/QtText.h"

#include <QDesktopServices>

#include <cstdio>

namespace Platform {

namespace {

struct LinkEntry {
    Link link;
    std::string_view key;
    std::string_view address;
};

constexpr LinkEntry links[] = {
    {Link::companionApp, "ostrel.Quennet#LinkCompanionApp", "https://quennet.app/fractions"},
    {Link::videoChannel, "ostrel.Quennet#LinkVideoChannel", "https://quennet.app/videos"},
    {Link::appStorePage, "ostrel.Quennet#LinkAppStorePage", "https://quennet.app/"},
    {Link::writeReview, "ostrel.Quennet#LinkWriteReview", "https://quennet.app/review"},
    {Link::socialDeepLink, "ostrel.Quennet#LinkSocialDeepLink", "https://quennet.app/community"},
    {Link::socialPage, "ostrel.Quennet#LinkSocialPage", "https://quennet.app/community"},
    {Link::privacyPolicy, "ostrel.Quennet#LinkPrivacyPolicy", "https://quennet.app/privacy"},
    {Link::supportEmail, "ostrel.Quennet#LinkSupportEmail", "mailto:support@quennet.app"},
    {Link::videoWatchPage, "ostrel.Quennet#LinkVideoWatchPage", "https://www.youtube.com/watch"},
};

// Linear search of the table; a value missing from it falls back to the first entry.
const LinkEntry& entry(Link link) {
    for (const auto& e : links) {
        if (e.link == link)
            return e;
    }
    return links[0];
}

QUrl toUrl(std::string_view text) {
    // In strict mode, malformed text gives an invalid URL, which isAllowed then refuses.
    return QUrl(toQString(text), QUrl::StrictMode);
}

} // namespace

std::string_view linkKey(Link link) {
    return entry(link).key;
}
std::string_view defaultLinkAddress(Link link) {
    return entry(link).address;
}

LinkOpener::LinkOpener(std::shared_ptr<Common::KeyValueStore> settings, Opener open)
    : settings_(std::move(settings)), open_(std::move(open)) {
    // An empty Opener is replaced, so open_ is always callable.
    if (!open_)
        open_ = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
}

// The scheme is compared case-insensitively. A mailto address needs a non-empty path, and a web
// address needs a host.
bool LinkOpener::isAllowed(const QUrl& url) {
    if (!url.isValid())
        return false;
    QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("mailto"))
        return !url.path().isEmpty();
    return (scheme == QLatin1String("https") || scheme == QLatin1String("http")) &&
           !url.host().isEmpty();
}

QUrl LinkOpener::url(Link link) const {
    // Settings may be null; then only defaults are used.
    if (settings_) {
        if (auto stored = settings_->stringValue(linkKey(link))) {
            QUrl url = toUrl(*stored);
            if (isAllowed(url))
                return url;
            // The key is a string_view with no terminator, so its length is passed through %.*s.
            std::fprintf(stderr, "Ignoring the setting %.*s: not a web or mail address\n",
                         static_cast<int>(linkKey(link).size()), linkKey(link).data());
        }
    }
    // The default address is returned without passing through isAllowed.
    return toUrl(defaultLinkAddress(link));
}

bool LinkOpener::open(Link link) {
    return open_(url(link));
}

} // namespace Platform
