#include "desktop/desktop_device.h"

#include <SDL.h>
#include <sys/utsname.h>

#include "desktop/program.h"

namespace desktop {

namespace {

utsname System() {
    utsname names{};
    uname(&names);
    return names;
}

}  // namespace

std::string DesktopDevice::Model() const {
    return fmt::format("PC ({})", System().machine);
}

std::string DesktopDevice::OperatingSystem() const {
    return System().sysname;
}

std::string DesktopDevice::Language() const {
    return "English";
}

std::string DesktopDevice::AppVersion() const {
    return Version();
}

void DesktopDevice::OpenLink(const std::string& url) {
    if (!url.empty() && SDL_OpenURL(url.c_str()) != 0) log.Warning("The link cannot be opened: {}", SDL_GetError());
}

}  // namespace desktop
