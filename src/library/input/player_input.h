#pragma once

#include <map>
#include <vector>

#include "engine/base/event.h"
#include "engine/di/roles.h"
#include "engine/math/math.h"
#include "library/fwd.h"

/// Touch input for gameplay: drags, holds and lifted fingers of one main finger; and a body steered by drags.
namespace library::input {

/// Authored in "settings/library/PlayerInputSettings".
class PlayerInputSettings {
public:
    /// The least movement in a frame, as a fraction of the screen's width and height, that is a drag.
    float MoveThreshold() const { return moveThreshold; }
    /// Seconds without movement after which a still finger holds.
    float HoldDelay() const { return holdDelay; }

    void Describe(Archive& archive);

private:
    float moveThreshold = 0.01f;
    float holdDelay = 0.2f;
};

class IHoldListener {
public:
    virtual ~IHoldListener() = default;
    virtual void OnInputHold(Vec2 position) = 0;
};

class IDragListener {
public:
    virtual ~IDragListener() = default;
    /// `offset` is this frame's movement as a fraction of the screen.
    virtual void OnInputDrag(Vec2 inputPos, Vec2 offset) = 0;
};

class IInputFinishedListener {
public:
    virtual ~IInputFinishedListener() = default;
    virtual void OnInputFinished() = 0;
};

class IInputListener : public IHoldListener, public IDragListener, public IInputFinishedListener {};

class IPlayerInput {
public:
    virtual ~IPlayerInput() = default;
    virtual void Subscribe(IInputListener& listener) = 0;
    virtual void Unsubscribe(IInputListener& listener) = 0;
    virtual void Subscribe(IHoldListener& listener) = 0;
    virtual void Unsubscribe(IHoldListener& listener) = 0;
    virtual void Subscribe(IDragListener& listener) = 0;
    virtual void Unsubscribe(IDragListener& listener) = 0;
    virtual void Subscribe(IInputFinishedListener& listener) = 0;
    virtual void Unsubscribe(IInputFinishedListener& listener) = 0;
};

/// The three events and their listeners. Positions are screen pixels.
class BasePlayerInput : public IPlayerInput {
public:
    void Construct(PlayerInputSettings& playerInputSettings, const Screen& screen, const Time& time, Input& input,
                   Log& log);

    void Subscribe(IInputListener& listener) override;
    void Unsubscribe(IInputListener& listener) override;
    void Subscribe(IHoldListener& listener) override;
    void Unsubscribe(IHoldListener& listener) override;
    void Subscribe(IDragListener& listener) override;
    void Unsubscribe(IDragListener& listener) override;
    void Subscribe(IInputFinishedListener& listener) override;
    void Unsubscribe(IInputFinishedListener& listener) override;

protected:
    void PushTouchEndEvent() const { touchEndEvent(); }
    void PushDragEvent(Vec2 inputPos, Vec2 offset) const { dragEvent(inputPos, offset); }
    void PushHoldEvent(Vec2 value) const { holdEvent(value); }
    /// The movement between two positions as a fraction of the screen.
    Vec2 ScreenFraction(Vec2 movement) const;
    float Now() const;

    Event<> touchEndEvent;
    Event<Vec2, Vec2> dragEvent;
    Event<Vec2> holdEvent;
    const PlayerInputSettings* settings = nullptr;
    const Screen* screen = nullptr;
    const Time* time = nullptr;
    Input* input = nullptr;
    Log* log = nullptr;

private:
    std::map<const void*, Subscription> listeners;
};

/// The touches of the screen. The first finger down while there is none becomes the main finger; only it drags and
/// holds, but every lifted finger ends a touch.
class TouchPushPlayerInput : public BasePlayerInput, public ITickable {
public:
    TouchPushPlayerInput() = default;

    void Tick() override;

private:
    Vec2 prevPos;
    int mainTouchId = -1;
    float lastMoveTime = 0;
};

/// The mouse's primary button, with the same events.
class EditorPlayerInput : public BasePlayerInput, public ITickable {
public:
    void Tick() override;

private:
    Vec2 prevPos;
    bool touchExisted = false;
    float lastMoveTime = 0;
};

/// Binds the settings and the touch input of a scene.
struct PlayerInputInstaller {
    std::string settings = "settings/library/PlayerInputSettings";

    void InstallBindings(Container& container, Scene& scene) const;
};

}  // namespace library::input
