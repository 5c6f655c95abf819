#pragma once

#include <memory>
#include <string>

#include "engine/host/file_system.h"

namespace tests {

/// A real web server on a free port of this machine. A path that it has not been told about answers 404. What a path
/// does can be changed at any time.
class LoopbackServer {
public:
    enum class Security { Plain, SelfSigned };

    explicit LoopbackServer(Security security = Security::Plain);
    ~LoopbackServer();

    std::string Url(const std::string& path = "") const;
    int Requests(const std::string& path) const;

    void Serve(const std::string& path, std::string body, int status = 200);
    /// Every file below the folder, as it is now, under `prefix` + "/" + its relative path.
    void ServeFolder(const std::string& prefix, const engine::Path& folder);
    void Redirect(const std::string& path, std::string to);
    /// Never answers. Set the driver's `host.http.patience` to zero, or the test waits in real time.
    void Hang(const std::string& path);
    /// Closes the connection half way through the body.
    void Drop(const std::string& path);
    /// Sends a body without end.
    void Flood(const std::string& path);

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace tests
