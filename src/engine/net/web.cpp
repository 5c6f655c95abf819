/*
 * Runs web requests as tasks that look at their transfer once a frame, and puts addresses
 * together. `Get` ends with the response of the transfer or with an error of its own, whichever
 * comes first. Both of its time limits are measured on the unscaled clock.
 */
#include "engine/net/web.h"

#include "engine/async/scheduler.h"
#include "engine/host/device.h"

namespace engine {

// The request is taken by value because it has to live on in the task across frames.
Task<HttpResponse> Web::Get(WebRequest request) {
    if (request.url.empty()) co_return HttpResponse{.error = "no address is set"};
    if (!device.IsReachable()) co_return HttpResponse{.error = "there is no network"};

    const auto transfer = http.Get(request.url, request.sizeLimit);
    const double deadline = time.unscaledNow + request.timeoutSeconds;
    std::size_t received = 0;
    double lastArrival = time.unscaledNow;
    // The response is looked at before either limit, so one that arrives on the very last frame
    // still counts, and there is at least one look even with a timeout of 0.
    do {
        co_await scheduler.NextFrame();
        auto response = transfer->Poll();
        const std::size_t bytes = transfer->ReceivedBytes();
        if (request.onProgress) request.onProgress(bytes);
        if (response) co_return std::move(*response);
        // Any change in the count restarts the stall clock, which first runs from the start of the
        // request. With a limit of 5 and the last bytes at 12, it fails at 17.
        if (std::exchange(received, bytes) != bytes) {
            lastArrival = time.unscaledNow;
        } else if (request.stallSeconds > 0 && time.unscaledNow - lastArrival >= request.stallSeconds) {
            co_return HttpResponse{.error = fmt::format("nothing arrived for {} seconds", request.stallSeconds)};
        }
    } while (time.unscaledNow < deadline);
    co_return HttpResponse{.error = "the request timed out"};
}

// Takes at most one slash from each side. An empty path leaves the address with a slash at its
// end.
std::string JoinUrl(std::string_view base, std::string_view path) {
    if (base.ends_with('/')) base.remove_suffix(1);
    if (path.starts_with('/')) path.remove_prefix(1);
    return base.empty() ? "" : fmt::format("{}/{}", base, path);
}

std::string EscapeUrl(std::string_view text, std::string_view kept) {
    constexpr std::string_view Unreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string escaped;
    for (const char character : text) {
        if (Unreserved.find(character) != Unreserved.npos || kept.find(character) != kept.npos) {
            escaped += character;
        } else {
            // Works byte by byte, so "é" in UTF-8 becomes "%C3%A9". Without the cast, a signed
            // `char` above 127 would be formatted as a negative number.
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(character));
        }
    }
    return escaped;
}

}  // namespace engine
