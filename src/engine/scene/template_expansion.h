#pragma once

#include <string>

#include "engine/assets/json.h"
#include "engine/fwd.h"

namespace engine {

/// The template "<key>.json" as plain nodes and components, with every "use", "with", "set" and "style" resolved.
JsonPtr ExpandTemplate(Assets& assets, const std::string& key);

}  // namespace engine
