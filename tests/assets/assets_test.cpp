/*
 * Checks the real assets rather than made-up ones: templates must build, materials and animations
 * must load, and levels must name units that exist. Further tests cover the release of cached
 * assets and the translations, which must agree on their parameters and use letters that the font
 * has. Most checks walk over whatever the assets list, so new content is covered without a change
 * here, and their messages name the entry that failed.
 */
#include "battle/entities/playable_spawn_service.h"
#include "battle/flow/battle_levels.h"
#include "engine/animation/animation_set.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "engine/text/font.h"
#include "engine/text/text_layout.h"
#include "examples/example_program.h"
#include "support/fixtures.h"

namespace tests {

namespace {

std::set<std::string> ParametersOf(const std::string& text) {
    std::set<std::string> names;
    // Collects the text from each opening brace up to its closing one, which is left out: "{0} of
    // {count}" gives "{0" and "{count". As a set, the result ignores order and repeats, so a
    // translation may rearrange its parameters.
    for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        names.insert(text.substr(open, text.find('}', open) - open));
    }
    return names;
}

using ShippedAssets = EngineTest;

TEST_F(ShippedAssets, EveryTemplateFindsItsNodesSpritesAndTerms) {
    // Comes before the first build, so that templates can also use the components of the examples.
    examples::RegisterExampleComponents(Game().components);
    int count = 0;
    for (const char* folder : {"scenes", "ui", "objects"}) {
        for (const std::string& key : Game().assets.List(folder, ".json")) {
            EXPECT_NO_THROW(Game().templates.Build(key, Root())) << key;
            ++count;
        }
    }
    // Without this, folders that list nothing would pass with no template built.
    EXPECT_GT(count, 0);
}

TEST_F(ShippedAssets, EveryMaterialAndAnimationLoads) {
    Assets& assets = Game().assets;
    for (const std::string& key : assets.List("materials", ".json")) EXPECT_NO_THROW(assets.Get<Material>(key));
    for (const std::string& key : assets.List("animations", ".json")) EXPECT_NO_THROW(assets.Get<AnimationSet>(key));
}

TEST_F(ShippedAssets, EveryBattleLevelNamesOnlyUnitsThatHaveTemplates) {
    const auto levels = Game().assets.Load<battle::BattleLevelContainer>("settings/battle/levels");
    const auto templates = Game().assets.Load<battle::PlayableTemplateContainer>("settings/battle/templates");
    templates->Construct();  // As the container does once it has read them.
    // The debug level is kept apart from the two lists, so it is added by hand. The pointers stay
    // valid because `levels` lives to the end of the test.
    std::vector<const battle::BattleLevelConfig*> all{&levels->DebugLevel()};
    for (const auto& level : levels->Levels()) all.push_back(&level);
    for (const auto& level : levels->LoopLevels()) all.push_back(&level);
    for (const battle::BattleLevelConfig* level : all) {
        // A level without units would otherwise slip through, as the loop below would have nothing
        // to check.
        EXPECT_FALSE(level->playables.empty()) << level->levelId;
        for (const battle::BattlePlayableData& unit : level->playables) {
            const std::string key(battle::PlayableEntityKeys::KeyOf(unit.playableType));
            EXPECT_TRUE(templates->Playables().Contains(key))
                << level->levelId << " names the unit " << static_cast<int>(unit.playableType);
        }
    }
}

TEST_F(ShippedAssets, OnlyAssetsThatNobodyHoldsAreReleased) {
    Assets& assets = Game().assets;
    const std::shared_ptr<Mesh> held = assets.Get<Mesh>("cube");
    // Just a weak pointer is kept, so from here on the test does not keep the material alive.
    const std::weak_ptr<Material> dropped = assets.Get<Material>("materials/lit");
    const std::weak_ptr<Texture> picture = assets.Get<Texture>("icons/gem");
    // Still there although the test holds no owner: losing the last user is not enough to release
    // an asset.
    ASSERT_FALSE(dropped.expired());

    // At least the material and the picture. The count is a lower bound, as other unused assets
    // may be loaded too.
    EXPECT_GE(assets.ReleaseUnused(), 2u);
    EXPECT_TRUE(dropped.expired());
    EXPECT_TRUE(picture.expired());
    // Compares pointers, so it fails if the mesh was released and read anew.
    EXPECT_EQ(assets.Get<Mesh>("cube"), held);
    // A second pass finds nothing more, and the mesh that is held does not count as unused.
    EXPECT_EQ(assets.ReleaseUnused(), 0u);
    // Whatever is asked for again is read again.
    EXPECT_EQ(assets.Get<Texture>("icons/gem")->Size(), Int2(384));
}

TEST_F(ShippedAssets, TranslationsShareTheirParametersAndTheFontHasTheirLetters) {
    const auto font = Game().assets.Get<Font>("fonts/main");
    for (const auto& [term, texts] : Game().localization.Terms()) {
        for (const auto& [language, text] : texts) {
            EXPECT_FALSE(text.empty()) << term << " in " << language;
            // English is the reference: a parameter that is missing, added or misspelt in another
            // language makes the sets differ.
            EXPECT_EQ(ParametersOf(text), ParametersOf(texts.At("English"))) << term << " in " << language;
            for (const auto& character : RichText(text, *font, {}).characters) {
                // A line break needs no glyph, so the font is not asked for one.
                EXPECT_TRUE(character.code == '\n' || font->Has(character.code)) << term << " in " << language;
            }
        }
    }
}

}  // namespace

}  // namespace tests
