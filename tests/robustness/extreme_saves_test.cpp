#include <nlohmann/json.hpp>

#include "colony/economy/economy_model_container.h"
#include "drive/inspection.h"
#include "fuzz/readers.h"
#include "support/bot.h"
#include "support/screens_fixture.h"

namespace tests {
namespace {

/// Changes every value of a save in one way, at every depth, and leaves the type tags alone.
struct Mutation {
    std::string_view name;
    std::function<void(Json&)> leaf;
    /// Whether map keys, which name enumerators, are changed too.
    bool keys = false;
    /// What big numbers become. Otherwise they stay, for one out of range would have the whole record refused, and
    /// its other members would not reach the game.
    std::optional<std::pair<float, int>> amount;
};

bool IsOfType(const Json& json, std::string_view prefix) {
    return json.contains("$type") && json["$type"].is_string() && json["$type"].get<std::string>().starts_with(prefix);
}

void Mutate(Json& json, const Mutation& mutation) {
    if (IsOfType(json, "core.SuperNumber")) {
        if (mutation.amount) {
            json["Value"] = mutation.amount->first;
            json["NotationInt"] = mutation.amount->second;
        }
    } else if (json.is_array()) {
        for (Json& element : json) Mutate(element, mutation);
    } else if (json.is_object()) {
        const bool isMap =
            json.contains("$type") && json["$type"].is_string() && json["$type"].get<std::string>().starts_with("Map<");
        Json changed = Json::object();
        int unknown = 0;
        for (auto& [key, value] : json.items()) {
            Mutate(value, mutation);
            const bool renamed = mutation.keys && isMap && !key.starts_with('$');
            changed[renamed ? fmt::format("Unknown{}", unknown++) : key] = std::move(value);
        }
        json = std::move(changed);
    } else {
        mutation.leaf(json);
    }
}

void Numbers(Json& json, Json whole, Json real) {
    if (json.is_number_integer()) json = whole;
    if (json.is_number_float()) json = real;
}

const Mutation Mutations[] = {
    {"minus one", [](Json& json) { Numbers(json, -1, -1.0); }},
    {"most negative", [](Json& json) { Numbers(json, std::numeric_limits<int>::min(), -3e38); }},
    {"largest", [](Json& json) { Numbers(json, std::numeric_limits<int>::max(), 3e38); }, false,
     std::pair(9.99f, SuperNumber::LargestNotation)},
    {"beyond any range", [](Json& json) { Numbers(json, std::numeric_limits<std::int64_t>::max(), 1e300); }, false,
     std::pair(1e30f, SuperNumber::LargestNotation + 1)},
    {"unknown enumerators", [](Json& json) { Numbers(json, 977, 977.5); }, true},
    {"wrong types",
     [](Json& json) {
         if (json.is_number())
             json = "7";
         else if (json.is_string())
             json = 7;
         else if (json.is_boolean())
             json = Json::array();
     }},
};

/// A colony of some hours, whose saves are then damaged in one way each and given to the game.
class ExtremeSaves : public ScreensTest {
protected:
    void PlayAWhile() {
        StartColony();
        Bot bot(driver);
        bot.PlayUntil([&] { return Economy().GrowAntModel().AntCount() >= 2; }, 300);
        driver.Away(3 * 3600);
        driver.Quit();
    }
    /// Taps through what opens over the colony until the food button can be reached, then taps it.
    void ExpectAPlayableColony() {
        StartColony();
        Bot bot(driver);
        const auto reachable = [&] {
            const Node* food = drive::FindVisible(Game(), "MainScreenWindowView/foodButton");
            return food && drive::Obstacle(*food).empty();
        };
        ASSERT_TRUE(bot.PlayUntil(reachable, 120)) << "the food button cannot be reached";
        const SuperNumber before = Held(ResourceType::food);
        driver.Tap("MainScreenWindowView/foodButton");
        driver.Expect("MainScreenWindowView/labels", "+" + Economy().TapFoodModel().FoodMultiplied().ToLine());
        EXPECT_GE(Held(ResourceType::food), before);
        bot.PlayUntil([] { return false; }, 30);
        driver.Quit();
    }
};

TEST_F(ExtremeSaves, EveryRecordHoldingExtremeValuesStillGivesAPlayableColony) {
    PlayAWhile();
    desktop::DiskFiles& files = driver.host.files;
    const Path saves = data.path / "Saves";
    std::map<Path, std::string> played;
    for (const Path& file : files.List(saves)) played[file] = files.Read(saves / file);
    // Each record of the game is there, so that every one of them is damaged.
    for (const fuzz::SaveRecordType& type : fuzz::SaveRecordTypes()) {
        const Path file = fmt::format("{}.sav", type.file);
        if (played.contains(file)) continue;
        const auto record = type.create();
        record->InitDefaultData();
        played[file] = type.write(*record);
    }

    for (const Mutation& mutation : Mutations) {
        SCOPED_TRACE(mutation.name);
        std::filesystem::remove_all(data.path / "BackUps");
        for (const auto& [file, text] : played) {
            Json json = *ParseJson(text);
            Mutate(json, mutation);
            files.Write(saves / file, ToText(json));
        }
        ExpectAPlayableColony();
    }
}

}  // namespace
}  // namespace tests
