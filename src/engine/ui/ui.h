#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/input/input.h"
#include "engine/ui/ui_component.h"

namespace engine {

/// Lays out and draws the enabled canvases, and brings fingers to their controls. One for each engine.
class Ui {
public:
    /// A control answers in a square at least this large, however small it looks.
    static constexpr float SmallestTapTarget = 88;

    explicit Ui(Engine& engine);
    ~Ui();

    /// The node in front that stops a finger at this pixel; null if the finger would reach the world.
    Node* HitTest(Vec2 pixel) const;
    /// The control that a tap at this pixel would click, if any.
    UiComponent* ClickTargetAt(Vec2 pixel) const;
    /// From back to front.
    const std::vector<Canvas*>& Canvases() const { return canvases; }
    /// Whether an enabled canvas hides the world.
    bool HidesWorld() const;

    void Add(Canvas& canvas) { canvases.push_back(&canvas); }
    void Remove(Canvas& canvas) { std::erase(canvases, &canvas); }
    void Layout();
    void Draw();
    /// Starts decoding, on a worker, every picture that the files below this folder name, so that a window's
    /// first opening does not wait for its pictures.
    void PrefetchPicturesOf(const std::string& folder);
    /// Grows the texture that the interface is drawn from to what windows need, keeping what it holds, so that the
    /// first window to open does not pay for it.
    void MakeRoomForWindows();

private:
    struct Press {
        PointerEvent event;
        Handle<Node> hit;
        Handle<UiComponent> pressed;
        Handle<UiComponent> dragged;
    };

    void Dispatch(const InputEvent& event);
    void Move(Press& press, Vec2 pixel);
    void Release(const Press& press, bool mayClick);
    Painter& GetPainter();

    Engine& engine;
    std::vector<Canvas*> canvases;
    std::map<int, Press> presses;
    std::unique_ptr<Painter> painter;
    Subscription listening;
};

}  // namespace engine
