/*
 * Runs a game on a VirtualHost and plays it by address or pixel. Time moves only through Step,
 * which the waits, taps and drags call, so a run does not depend on the speed of the machine. The
 * host outlives each game, so its clock, files and log carry over from one Start to the next.
 */
#include "drive/driver.h"

#include "desktop/viewport.h"

namespace drive {

Driver::Driver(desktop::Options options, desktop::Composer compose)
    : host(std::move(options)), compose(std::move(compose)) {}

void Driver::Start() {
    Kill();
    game = std::make_unique<Engine>(host.Describe());
    game->Resize(desktop::ViewportSize(host.options.size.value_or(game->screen.size)));
    compose(*game);
}

// Files are frozen while the game is destroyed, so whatever it tries to save on the way out is
// dropped. They are thawed again for the next Start; Quit skips the freeze and lets those writes
// through.
void Driver::Kill() {
    host.files.frozen = true;
    game.reset();
    host.files.frozen = false;
}

Engine& Driver::Game() const {
    if (!game) Fail("the game is not running");
    return *game;
}

void Driver::Step() {
    // The clock moves first, so that the frame already sees the new time.
    host.clock.now = host.clock.now.AddSeconds(frameTime);
    Game().Frame(frameTime);
}

void Driver::Wait(double seconds) {
    // At 60 frames a second, 2.5 seconds are 150 frames. Less than half a frame rounds to none.
    for (long frames = std::lround(seconds / frameTime); frames > 0; --frames) Step();
}

void Driver::Until(const std::function<bool()>& condition, double patience) {
    // The condition is tested before each frame and once more after the last, so one that already
    // holds costs no time, and a patience of 0 tests it just once.
    for (long frames = std::lround(patience / frameTime); !condition(); --frames) {
        if (frames <= 0) Fail("it did not happen within {} seconds", patience);
        Step();
    }
}

void Driver::Until(std::string_view address, double patience) {
    Assets::Reading(fmt::format("waiting for {}", address), [&] { Until([&] { return Sees(address); }, patience); });
}

void Driver::UntilGone(std::string_view address, double patience) {
    Assets::Reading(fmt::format("waiting for {} to go", address),
                    [&] { Until([&] { return !Sees(address); }, patience); });
}

void Driver::Away(double seconds) {
    Game().SetFocus(false);
    // No frame runs during the absence, so the game meets it as one leap of the clock.
    host.clock.now = host.clock.now.AddSeconds(seconds);
    Game().SetFocus(true);
    Step();
}

Node& Driver::Visible(std::string_view address) const {
    Node* node = FindVisible(Game(), address);
    if (!node) Fail("{} is not visible", address);
    return *node;
}

Vec2 Driver::Reach(std::string_view address) const {
    const Node& node = Visible(address);
    if (const std::string obstacle = Obstacle(node); !obstacle.empty())
        Fail("{} cannot be reached: {}", address, obstacle);
    return TapPoint(node);
}

void Driver::Touch(InputEvent::Type type, Vec2 pixel) {
    Game().input.Post({type, pixel});
    // Each event gets a frame of its own, so a press and its release never share one.
    Step();
}

void Driver::Tap(std::string_view address) {
    TapAt(Reach(address));
}

void Driver::TapAt(Vec2 pixel) {
    Touch(InputEvent::Type::Press, pixel);
    Touch(InputEvent::Type::Release, pixel);
}

void Driver::Drag(std::string_view address, Vec2 by) {
    DragAt(Reach(address), by);
}

void Driver::DragAt(Vec2 from, Vec2 by) {
    // At least two moves, however long the frames: a frameTime of 0.25 gives 1, which is raised to
    // 2.
    const int steps = std::max(2, static_cast<int>(1 / (3 * frameTime)));
    // Screen pixels count upwards from the bottom, while `by` points down.
    const Vec2 to = from + Vec2(by.x, -by.y);
    Touch(InputEvent::Type::Press, from);
    for (int i = 1; i <= steps; ++i) Touch(InputEvent::Type::Move, Lerp(from, to, static_cast<float>(i) / steps));
    Touch(InputEvent::Type::Release, to);
}

std::string Driver::TextOf(std::string_view address) const {
    return fmt::to_string(fmt::join(TextsOf(Visible(address)), " "));
}

// Looks at the present state and does not wait, so a text that is still to change needs an `Until`
// first.
void Driver::Expect(std::string_view address, std::string_view text) const {
    const std::vector<std::string> texts = TextsOf(Visible(address));
    if (std::find(texts.begin(), texts.end(), text) != texts.end() || TextOf(address) == text) return;
    Fail("{} reads \"{}\", not \"{}\"", address, TextOf(address), text);
}

Bitmap Driver::Screenshot() const {
    // Draws without a frame, so taking a picture moves no time.
    Game().Draw();
    return Game().graphics.ReadPixels(Game().graphics.ScreenTexture());
}

void Driver::Shot(const Path& file) const {
    // Goes to the disk directly and not through host.files, so neither a freeze nor a lack of room
    // there affects pictures.
    desktop::DiskFiles(false).Write(file, Screenshot().ToPng());
}

}  // namespace drive
