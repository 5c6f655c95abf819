#pragma once

#include <set>

#include "desktop/fwd.h"
#include "engine/host/host.h"

namespace desktop {

/// This computer.
class DesktopDevice : public IDevice {
public:
    DesktopDevice(ILogSink& sink, const Config& config);

    std::string Platform() const override { return "Linux"; }
    std::string Model() const override;
    std::string OperatingSystem() const override;
    std::string Language() const override;
    std::string AppVersion() const override;
    std::string AppIdentifier() const override { return "com.brimvale.formicary"; }
    bool IsReachable() const override;
    void OpenLink(const std::string& url) override;
    /// There is no motor. Each pattern is logged the first time only: ants ask for one at every bite.
    void Vibrate(std::string_view pattern) override;

private:
    Log log;
    /// The config names a server on this computer, so loopback counts as a network.
    bool hasLocalServer = false;
    std::set<std::string, std::less<>> patternsLogged;
};

}  // namespace desktop
