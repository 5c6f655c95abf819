#pragma once

#include <string>
#include <vector>

#include "drive/fwd.h"
#include "engine/math/math.h"

/// What a player can see. A node's address is the type of a component, then the names that lead down from it:
/// "MainScreenWindowView/foodButton". Names in between may be left out; the nearest visible match is taken.
namespace drive {

/// Active, not faded or scaled away, and at least partly on the screen and inside its masks.
bool IsVisible(const Node& node);
/// The part of an interface node inside its masks, in pixels from the lower left corner; it may reach off the screen.
Rect MaskedRect(const Node& node);
/// Null if nothing visible has this address.
Node* FindVisible(const Engine& game, std::string_view address);
/// The pixel to tap for a node of the interface or of the world.
Vec2 TapPoint(const Node& node);
/// Empty if a finger at `TapPoint` reaches the node; else why not.
std::string Obstacle(const Node& node);
/// Whether a tap there would be answered now.
bool CanTap(const Node& node);
/// The visible texts on and below a node.
std::vector<std::string> TextsOf(Node& node);

struct VisibleNode {
    std::string address;
    Node* node;
};

/// Every visible named node of the interface, from back to front.
std::vector<VisibleNode> VisibleNodes(const Engine& game);
/// A line for each: address, rectangle in pixels from the top left, text, and "tap" if it can be tapped.
std::string DescribeScreen(const Engine& game);

}  // namespace drive
