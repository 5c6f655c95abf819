#pragma once

#include "core/fwd.h"

namespace core {
class MaskableProgress;
class PageIndicator;
class ItemPreviewDrawer;
class TickEventsBroadcaster;
}  // namespace core

/// Reusable modules that stand beside the game: quests, an item shop, a rating popup, touch input and movement. The
/// game does not link them; each is composed by its own installers, and `examples/` runs them.
namespace library {

using namespace core;

}  // namespace library
