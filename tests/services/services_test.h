#pragma once

#include "services/colony_queries.h"
#include "support/fixtures.h"
#include "support/loopback_server.h"

namespace tests {

using namespace services;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct FakeColony : IProgressSource, ILocationList, ILevelUpSource, IBannerProgress {
    PlayerProgress GetProgress() const override { return {7, "Apple", "Forest", 12, 1540, 3}; }
    std::vector<std::string> LocationIds() const override { return {"Forest", "Picnic", "Beach"}; }
    Subscription SubscribeToLevelUp(std::function<void()> handler) override { return levelUp.Subscribe(handler); }
    int AntCount() const override { return ants; }
    int MinAntCountForBoosters() const override { return 5; }
    bool IsTutorialComplete() const override { return false; }
    bool HasCompletedStage(std::string_view stage) const override { return stage == "FoodUpgradeTutorial"; }

    int ants = 0;
    Event<> levelUp;
};

/// Remote configuration, analytics and ads over a stand-in colony, not started yet. Nobody has given consent.
class ServicesTest : public DrivenTest {
protected:
    ServicesTest();

    /// Points the game at a server that answers with this object.
    void ServeConfig(const std::string& json) {
        server.Serve("/config", json);
        driver.host.options.config.values["remoteConfigUrl"] = server.Url("/config");
    }
    template <class T>
    T& Get() {
        return driver.Resolve<T>();
    }

    FakeColony colony;
    LoopbackServer server;
    drive::VirtualAnalytics& sdks = driver.host.analytics;
};

}  // namespace tests
