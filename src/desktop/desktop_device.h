#pragma once

#include "desktop/fwd.h"
#include "engine/base/log.h"
#include "engine/host/device.h"

namespace desktop {

/// This computer.
class DesktopDevice : public IDevice {
public:
    explicit DesktopDevice(ILogSink& sink) : log(sink) {}

    std::string Platform() const override { return "Linux"; }
    std::string Model() const override;
    std::string OperatingSystem() const override;
    std::string Language() const override;
    std::string AppVersion() const override;
    std::string AppIdentifier() const override { return "com.brimvale.formicary"; }
    bool IsReachable() const override { return true; }
    void OpenLink(const std::string& url) override;
    void Vibrate(std::string_view) override {}

private:
    Log log;
};

}  // namespace desktop
