#pragma once

namespace colony {

/// The five full screens, in the order of the bottom bar.
enum class Tab { Map, Skins, Colony, Battle, Shop };

/// The ways to take a reward.
enum class ClaimKind { Plain, Video, Gems };

}  // namespace colony
