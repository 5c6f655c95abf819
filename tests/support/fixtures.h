#pragma once

#include <gmock/gmock.h>

#include "drive/script.h"

namespace tests {

using namespace engine;

/// A new folder that goes with the test.
class TempFolder {
public:
    TempFolder();
    TempFolder(TempFolder&&) = delete;
    ~TempFolder();

    Path path;
};

/// A driven program with an empty data folder. The test fails if an error is logged that it has not taken.
class DrivenTest : public testing::Test {
protected:
    explicit DrivenTest(desktop::Composer compose);
    void TearDown() override;

    Engine& Game() { return driver.Game(); }
    /// The errors logged so far; they no longer fail the test.
    std::vector<std::string> TakeErrors() { return std::exchange(driver.host.log.errors, {}); }
    void Play(std::string_view script) { drive::RunScript(driver, script); }

    TempFolder data;
    drive::Driver driver;
};

/// A running engine that knows the game's components but holds nothing: the test binds and builds what it needs.
class EngineTest : public DrivenTest {
protected:
    EngineTest();

    Container& Services() { return Game().scenes.Project().GetContainer(); }
    Node& Root() { return Game().scenes.Project().Root(); }
    /// Builds a template that is given as text, below `parent` or the root.
    Node& Build(std::string_view json, Node* parent = nullptr);

private:
    int built = 0;
};

/// The whole game, as `main` composes it. It is not started yet, so that the test can first prepare its host and saves.
class GameTest : public DrivenTest {
protected:
    /// What the player agrees to in the consent dialog.
    struct Consent {
        bool advertising = true;
        bool analytics = true;
    };

    GameTest();

    /// Starts the game, taps through the consent dialog if it comes, and plays until the interface's scene has started.
    void StartGame(Consent consent);
    void StartGame() { StartGame(Consent()); }

    /// What the test adds to the game each time it is composed, before any scene loads.
    std::function<void(Engine&)> extend;
};

/// For `EXPECT_THAT([&] { ... }, FailsWith("part of the message"))`.
inline auto FailsWith(const std::string& text) {
    return testing::ThrowsMessage<std::exception>(testing::HasSubstr(text));
}

}  // namespace tests
