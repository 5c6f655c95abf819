#pragma once

#include <map>
#include <string>

#include "engine/assets/json.h"
#include "engine/fwd.h"

namespace engine {

/// Builds nodes from template files; docs/templates.md gives the format. Game code calls `Node::Instantiate`.
class Templates {
public:
    Templates(Assets& assets, const ComponentRegistry& registry) : assets(assets), registry(registry) {}

    /// Reads and expands the file now, so that building it later is quick.
    void Prepare(const std::string& key) { Expanded(key); }
    /// Builds and loads a template below `parent`. It is not injected and not yet active.
    Node& Build(const std::string& key, Node& parent);

private:
    using Entry = std::pair<const std::string, JsonPtr>;

    const Entry& Expanded(const std::string& key);
    void Fill(Node& node, Json& description);
    void AddComponent(Node& node, const std::string& type, Json& fields);

    Assets& assets;
    const ComponentRegistry& registry;
    std::map<std::string, JsonPtr> expanded;
};

}  // namespace engine
