#pragma once

#include "engine/async/completion.h"
#include "engine/host/store.h"
#include "services/fwd.h"

namespace services {

/// Asks the install-referrer plug-in which store listing or advertisement led to this installation.
class InstallReffererBridge {
public:
    explicit InstallReffererBridge(IStore& store)
        : store(store),
          answers(store.OnPluginMessage.Subscribe([this](const std::string& text) { completionSource.Set(text); })) {}

    /// Never ends on a device without the plug-in.
    Task<std::string> GetAttributionDetails() {
        constexpr std::string_view Plugin = "com.brimvale.installrefferer.Bridge";
        completionSource = {};
        store.CallPlugin(Plugin, "SetContext");
        store.CallPlugin(Plugin, "GetAttributionDetails");
        return completionSource.Wait();
    }

private:
    IStore& store;
    Completion<std::string> completionSource;
    Subscription answers;
};

}  // namespace services
