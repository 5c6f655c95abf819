#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

/// Only declared here: the full header costs seconds to compile, and field lists make it rarely needed.
using Json = nlohmann::ordered_json;
using JsonPtr = std::shared_ptr<Json>;

/// Parses text from anywhere, comments allowed. Throws on malformed text, and on nesting or objects so large that
/// they could exhaust the stack or stall a frame.
JsonPtr ParseJson(std::string_view text);
JsonPtr NewJson();
/// One member a line, or all on one line.
std::string ToText(const Json& json, bool indented = true);

}  // namespace engine
