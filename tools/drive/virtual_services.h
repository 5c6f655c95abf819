#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <vector>

#include "desktop/analytics_files.h"
#include "desktop/no_store.h"
#include "drive/fwd.h"
#include "engine/host/http.h"

namespace drive {

/// Real requests, made repeatable: the virtual clock stands still until the server has answered, so every request
/// takes exactly one frame. A server that outlasts `patience` counts as hanging: play goes on to the time-out.
struct VirtualHttp final : IHttp {
    std::unique_ptr<IHttpTransfer> Get(const std::string& url, std::size_t sizeLimit) override;

    /// In real time. A test of a hanging server sets it to zero.
    std::chrono::milliseconds patience{10'000};
    std::vector<std::string> requested;
};

/// Writes the desktop's files, and notes all that the SDKs are told.
struct VirtualAnalytics final : desktop::AnalyticsFiles {
    struct Sent {
        std::string network;
        std::string event;
        AnalyticsParameters parameters;
    };

    using AnalyticsFiles::AnalyticsFiles;

    Task<std::string> Start(std::string network, AnalyticsAccount account) override;
    void SetOption(std::string_view network, std::string_view option, bool on) override;
    void Send(std::string_view network, std::string_view event, const AnalyticsParameters& parameters) override;
    std::string AttributionId() const override { return attributionId; }

    /// The names of the events that a network was given, in order. The default one is given every catalogue event.
    std::vector<std::string> Events(std::string_view network = "AmplitudeAnalyticsNetwork") const;
    /// The parameters of the latest such event. Throws if there was none.
    const AnalyticsParameters& Last(std::string_view event,
                                    std::string_view network = "AmplitudeAnalyticsNetwork") const;

    /// Stands in for an SDK's start, which otherwise succeeds at once.
    std::function<Task<std::string>(std::string network)> start;
    /// Called before each event. It may throw.
    std::function<void(std::string_view network)> beforeSend;
    std::string attributionId;
    std::map<std::string, AnalyticsAccount> accounts;
    /// By "network/option".
    std::map<std::string, bool> options;
    std::vector<Sent> sent;
};

/// A store whose answers can be set. Until then it answers as the desktop does.
struct VirtualStore final : desktop::NoStore {
    std::optional<std::string> AdvertisingId() const override { return advertisingId; }
    TrackingStatus GetTrackingStatus() const override { return trackingStatus; }
    Task<int> RequestReview() override;
    Task<int> LaunchReview() override;
    void CallPlugin(std::string_view className, std::string_view method) override;

    std::optional<std::string> advertisingId;
    TrackingStatus trackingStatus = TrackingStatus::NOT_DETERMINED;
    int requestReviewError = StoreNotFound;
    int launchReviewError = StoreNotFound;
    /// "RequestReview", "LaunchReview", and "class.method" for a plug-in.
    std::vector<std::string> calls;
};

}  // namespace drive
