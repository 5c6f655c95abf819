/*
 * Answers questions about this computer from the system itself: `uname` for the model, environment
 * variables for the language and the interface list for the network. Links go out through SDL, and
 * vibration ends up in the log.
 */
#include "desktop/desktop_device.h"

#include <cstring>

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include "desktop/program.h"

namespace desktop {

namespace {

constexpr std::pair<std::string_view, std::string_view> Languages[] = {
    {"ar", "Arabic"},    {"de", "German"},     {"en", "English"},    {"es", "Spanish"},  {"fr", "French"},
    {"hi", "Hindi"},     {"id", "Indonesian"}, {"it", "Italian"},    {"ja", "Japanese"}, {"ko", "Korean"},
    {"nl", "Dutch"},     {"pl", "Polish"},     {"pt", "Portuguese"}, {"ru", "Russian"},  {"tr", "Turkish"},
    {"uk", "Ukrainian"}, {"zh", "Chinese"},
};

utsname System() {
    utsname names{};
    uname(&names);
    return names;
}

}  // namespace

DesktopDevice::DesktopDevice(ILogSink& sink, const Config& config) : log(sink) {
    for (const auto& [key, address] : config.values) {
        for (const char* host : {"://127.", "://localhost", "://[::1]"}) {
            hasLocalServer |= address.find(host) != std::string::npos;
        }
    }
}

std::string DesktopDevice::Model() const {
    return fmt::format("PC ({})", System().machine);
}

std::string DesktopDevice::OperatingSystem() const {
    return System().sysname;
}

// The first variable that is set and not empty decides. "pt_BR.UTF-8" is cut to "pt" and gives
// "Portuguese"; "C.UTF-8" is cut to "C" and gives "English". A code that is not in the table gives
// "Unknown", without a look at the later variables.
std::string DesktopDevice::Language() const {
    // In the order in which the C library reads them.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        const std::string_view code(value, std::strcspn(value, "_.:@"));
        if (code == "C" || code == "POSIX") break;
        for (const auto& [known, name] : Languages) {
            if (code == known) return std::string(name);
        }
        return "Unknown";
    }
    return "English";
}

// One running interface with an IPv4 or IPv6 address is enough. It shows that a network is there,
// not that any server answers. With only loopback up, the result is `hasLocalServer`.
bool DesktopDevice::IsReachable() const {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return true;  // Let the request find out.
    bool reachable = false;
    for (const ifaddrs* each = first; each && !reachable; each = each->ifa_next) {
        // An interface may have no address at all, so the pointer is tested first.
        const int family = each->ifa_addr ? each->ifa_addr->sa_family : AF_UNSPEC;
        reachable = (family == AF_INET || family == AF_INET6) && (each->ifa_flags & IFF_RUNNING) &&
                    (hasLocalServer || !(each->ifa_flags & IFF_LOOPBACK));
    }
    freeifaddrs(first);
    return reachable;
}

std::string DesktopDevice::AppVersion() const {
    return Version();
}

void DesktopDevice::OpenLink(const std::string& url) {
    if (url.empty()) return;
    // SDL hands the link to the system's opener as one argument, with no shell. It must not pass for an option there.
    const auto isOf = [&](std::string_view scheme) { return url.starts_with(scheme); };
    if (!isOf("https://") && !isOf("http://") && !isOf("mailto:") && !isOf("file://")) {
        return log.Warning("Only web, mail and file links are opened");
    }
    if (SDL_OpenURL(url.c_str()) != 0) log.Warning("The link cannot be opened: {}", SDL_GetError());
}

void DesktopDevice::Vibrate(std::string_view pattern) {
    // `second` is true only when the pattern was not yet in the set.
    if (patternsLogged.emplace(pattern).second) log.Info("This device cannot vibrate: {}", pattern);
}

}  // namespace desktop
