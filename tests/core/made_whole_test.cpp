#include "battle/entities/playable_spawn_service.h"
#include "boosters/boosters/all_booster_controller.h"
#include "colony/ants/ant_model.h"
#include "core/audio/game_audio_controller.h"
#include "core/profile/base_user_profile_model.h"
#include "shop/offers/all_offer_controller.h"
#include "shop/purchase/purchase_controller.h"
#include "shop/purchase/shopping_service.h"
#include "support/screens_fixture.h"

namespace tests {
namespace {

/// What the container makes is whole once made: a second of each service, made now and never started, works at once.
class MadeWhole : public ScreensTest {
protected:
    Container& Scope(std::string_view scene) { return Game().scenes.Find(scene)->GetContainer(); }
};

TEST_F(MadeWhole, EachServiceWorksWithoutAStartOfItsOwn) {
    GiveAnts(20);
    StartColony();
    UntilLoaded();

    const auto resources = Scope("Project").Create<GameResourceProvider>();
    Resources().SetResource(ResourceType::gem, SuperNumber(7));
    EXPECT_EQ(resources->GetResourceValue(ResourceType::gem), SuperNumber(7));

    const auto audio = Scope("Project").Create<GameAudioController>();
    audio->PauseMusic(true);
    audio->PauseMusic(false);

    // Ticks read the schedulers' records and the tutorial's.
    Scope("Game").Create<boosters::AllBoosterController>()->Tick();
    Scope("Ui").Create<shop::AllOfferController>()->Tick();

    // The bought ant speed is applied as the shop is made.
    const AntModel& ants = driver.Resolve<AntModel>();
    driver.Resolve<BaseUserProfileModel>().AddItem("ant_speed_x2", 1);
    driver.Resolve<shop::PurchaseController>().ResetSpeed();
    ASSERT_FLOAT_EQ(ants.Speed(), ants.DefaultSpeed());
    Scope("Ui").Create<shop::ShoppingService>();
    EXPECT_FLOAT_EQ(ants.Speed(), ants.DefaultSpeed() * 2);

    // The unit templates are looked up as soon as they are read, before anything spawns a unit.
    Game().scenes.Define({"Templates", "", {}, [](Container&, Scene& scene) {
                              scene.BindSettings<battle::PlayableTemplateContainer>("settings/battle/templates");
                          }});
    Game().scenes.Load("Templates", LoadMode::Additive);
    driver.Until([&] { return Game().scenes.Find("Templates") != nullptr; });
    EXPECT_FALSE(Scope("Templates").Resolve<battle::PlayableTemplateContainer>().Playables().empty());
}

}  // namespace
}  // namespace tests
