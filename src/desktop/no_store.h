#pragma once

#include "desktop/fwd.h"
#include "engine/host/store.h"

namespace desktop {

/// A computer has no app store: no identifier, no prompt, no review, and no plug-in that answers.
class NoStore : public IStore {
public:
    static constexpr int StoreNotFound = -1;

    std::optional<std::string> AdvertisingId() const override { return std::nullopt; }
    TrackingStatus GetTrackingStatus() const override { return TrackingStatus::NOT_DETERMINED; }
    Task<int> RequestReview() override { co_return StoreNotFound; }
    Task<int> LaunchReview() override { co_return StoreNotFound; }
    void CallPlugin(std::string_view, std::string_view) override {}
};

}  // namespace desktop
