#pragma once

#include <functional>

#include "engine/async/task.h"
#include "engine/fwd.h"
#include "engine/host/http.h"

namespace engine {

struct WebRequest {
    std::string url;
    /// For the whole request, in unscaled game time: the time the player is away does not count.
    double timeoutSeconds = 20;
    std::size_t sizeLimit = 256 << 10;
    /// A request that has received nothing for this long fails, in the same time. Zero for no such limit.
    double stallSeconds = 0;
    /// Called once a frame with the bytes received so far.
    std::function<void(std::size_t)> onProgress;
};

/// Web requests for game code. One for each engine, bound by its type.
class Web {
public:
    Web(IHttp& http, const IDevice& device, Scheduler& scheduler, const Time& time)
        : http(http), device(device), scheduler(scheduler), time(time) {}

    /// Every failure is a response with an error; with no address or no network that comes at once. Cancelling the
    /// task abandons the request.
    Task<HttpResponse> Get(WebRequest request);

private:
    IHttp& http;
    const IDevice& device;
    Scheduler& scheduler;
    const Time& time;
};

/// "https://host/a/" and "/b" give "https://host/a/b". With no base there is no address.
std::string JoinUrl(std::string_view base, std::string_view path);
/// Percent-encodes all but letters, digits, "-._~" and the characters of `kept`.
std::string EscapeUrl(std::string_view text, std::string_view kept = {});

}  // namespace engine
