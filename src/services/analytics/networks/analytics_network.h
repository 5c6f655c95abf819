#pragma once

#include "services/analytics/analytics_interfaces.h"

namespace services {

/// What the networks share: whoever calls, nothing reaches the SDK unless the latest `ShareData` was true.
class AnalyticsNetwork : public IAnalyticsNetwork {
public:
    std::string_view Name() const final { return name; }
    void Init() override {}
    void Track(std::string_view eventName, const AnalyticsParameters& parameters) final {
        if (sharing) Forward(eventName, parameters);
    }
    void ShareData(bool status) final {
        sharing = status;
        ApplyConsent();
    }

protected:
    AnalyticsNetwork(std::string_view name, IAnalyticsBackEnd& backEnd) : name(name), backEnd(backEnd) {}

    virtual void Forward(std::string_view eventName, const AnalyticsParameters& parameters) {
        Send(eventName, parameters);
    }
    virtual void ApplyConsent() = 0;

    bool IsSharing() const { return sharing; }
    Task<std::string> StartSdk(AnalyticsAccount account) {
        return backEnd.Start(std::string(name), std::move(account));
    }
    /// For an SDK that takes events while it is still starting. Throws if it cannot run.
    Task<> StartSdkOrFail(AnalyticsAccount account) {
        const std::string problem = co_await StartSdk(std::move(account));
        if (!problem.empty()) Fail("{} cannot start: {}", name, problem);
    }
    void SetOption(std::string_view option, bool on) { backEnd.SetOption(name, option, on); }
    void Send(std::string_view eventName, const AnalyticsParameters& parameters) {
        if (sharing) backEnd.Send(name, eventName, parameters);
    }

private:
    std::string_view name;
    IAnalyticsBackEnd& backEnd;
    bool sharing = false;
};

}  // namespace services
