#pragma once

#include "drive/driver.h"

namespace tests {

/// A patient player: three taps a second, the plain claim of every window, the tutorial's finger, then the cheapest
/// purchase that it can pay for, else the food button. It sits through every interstitial, watches no video of its own
/// accord, declines every offer and never opens the shop; in the battle it fights only where the tutorial asks, and
/// goes back to the colony. A test may take it elsewhere with `TapWhenShown`. Every tap goes through the real hit test,
/// and is written down as a line of a script for formicary-drive.
class Bot {
public:
    static constexpr double TapInterval = 1.0 / 3;

    explicit Bot(drive::Driver& driver) : driver(driver) {}

    /// Taps once and plays on for `TapInterval`. True if the tap bought something.
    bool Turn();
    /// Takes turns until the condition holds; false if it did not within `patience` seconds.
    bool PlayUntil(const std::function<bool()>& condition, double patience);
    /// Plays on without buying, only closing what comes in front (interstitials, the plain claims, offers declined),
    /// until the condition holds; false if it did not within `patience` seconds.
    bool WaitUntil(const std::function<bool()>& condition, double patience = drive::Driver::DefaultPatience);
    /// Plays on without a tap.
    void Idle(double seconds) { Play(seconds); }
    /// Waits as `WaitUntil` does until the node can be tapped, lets its window come to rest, and taps it. False if it
    /// did not come, or went meanwhile.
    bool TryToTap(std::string_view address, double patience = drive::Driver::DefaultPatience);
    /// As `TryToTap`, and fails if it cannot.
    void TapWhenShown(std::string_view address, double patience = drive::Driver::DefaultPatience);
    /// What it has done since the last call, as a script: waits and taps.
    std::string TakeScript();

private:
    bool TapIfTappable(std::string_view address, bool wanted = true);
    /// Taps the first claim that can be tapped.
    bool Claim();
    /// Its own move when there is nothing to claim; true if it bought something.
    bool Move();
    void Play(double seconds);
    bool FollowTheTutorial();
    bool CanGrow() const;
    const char* CheapestUpgrade() const;
    void Tap(std::string_view address);

    drive::Driver& driver;
    std::string script;
    int framesSinceTap = 0;
};

}  // namespace tests
