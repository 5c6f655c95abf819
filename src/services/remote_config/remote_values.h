#pragma once

#include "engine/host/file_system.h"
#include "services/remote_config/remote_config_provider.h"

namespace services {

/// The client of the remote configuration server, which answers "remoteConfigUrl" with one flat JSON object. The
/// active values are kept in the data folder, and are there from the start of the next run.
class RemoteValues {
public:
    RemoteValues(Host& host, Web& web, Log& log);

    bool HasServer() const { return !url.empty(); }
    /// Always asks the server. What it answers takes effect with `Activate`.
    Task<bool> Fetch();
    void Activate();

    bool HasKey(std::string_view key) const;
    /// Numbers and switches may be given as text too. Throws if the value does not suit the target.
    void Read(std::string_view key, RemoteTarget target) const;

private:
    struct Snapshot {
        std::string text;
        JsonPtr values;
    };

    static Snapshot Parse(std::string text);

    IFileSystem& files;
    Web& web;
    Log& log;
    const std::string url;
    const Path file;
    Snapshot fetched;
    Snapshot active;
    std::string lastFailure;
};

}  // namespace services
