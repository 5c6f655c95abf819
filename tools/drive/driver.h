#pragma once

#include <memory>

#include "desktop/program.h"
#include "drive/inspection.h"
#include "drive/virtual_host.h"
#include "engine/engine.h"
#include "engine/render/bitmap.h"

namespace drive {

/// Plays a game as a player would, faster than real time and repeatably. A step that cannot be done throws.
/// Nodes are given by their addresses; see inspection.h.
class Driver {
public:
    static constexpr double DefaultPatience = 10;

    Driver(desktop::Options options, desktop::Composer compose);
    /// Leaves as a killed process would.
    ~Driver() { Kill(); }

    void Start();
    /// Ends as a closed window does. `Start` may follow, as it may after `Kill`.
    void Quit() { game.reset(); }
    /// Ends with nothing more written to the disk.
    void Kill();
    void Restart() {
        Quit();
        Start();
    }

    Engine& Game() const;
    /// A service of any loaded scene.
    template <class T>
    T& Resolve() const {
        for (const auto& scene : Game().scenes.Loaded()) {
            if (T* service = scene->GetContainer().TryResolve<T>()) return *service;
        }
        Fail("Nothing is bound as {}", TypeName<T>());
    }

    void Step();
    void Wait(double seconds);
    void Until(const std::function<bool()>& condition, double patience = DefaultPatience);
    /// Plays until the node is visible.
    void Until(std::string_view address, double patience = DefaultPatience);
    void UntilGone(std::string_view address, double patience = DefaultPatience);
    /// Loses focus, moves the wall clock, and comes back.
    void Away(double seconds);

    bool Sees(std::string_view address) const { return FindVisible(Game(), address) != nullptr; }
    Node& Visible(std::string_view address) const;
    /// Through the real hit test; two frames pass.
    void Tap(std::string_view address);
    void TapAt(Vec2 pixel);
    /// By this many pixels, to the right and down as in a picture, in a third of a second.
    void Drag(std::string_view address, Vec2 by);
    void DragAt(Vec2 pixel, Vec2 by);
    /// The visible texts on and below the node, joined by spaces.
    std::string TextOf(std::string_view address) const;
    /// One of those texts, or all of them joined, must be exactly this.
    void Expect(std::string_view address, std::string_view text) const;

    Bitmap Screenshot() const;
    void Shot(const Path& file) const;

    VirtualHost host;
    float frameTime = 1.f / 60;

private:
    Vec2 Reach(std::string_view address) const;
    void Touch(InputEvent::Type type, Vec2 pixel);

    desktop::Composer compose;
    std::unique_ptr<Engine> game;
};

}  // namespace drive
