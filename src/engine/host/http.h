#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace engine {

struct HttpResponse {
    bool Succeeded() const { return error.empty(); }

    /// Zero if no answer came.
    int status = 0;
    std::string body;
    /// Empty only for a whole answer with a status of 2xx. It never holds the address, so it may be logged.
    std::string error;
};

/// A request under way. Destroying it abandons the request.
class IHttpTransfer {
public:
    virtual ~IHttpTransfer() = default;
    /// The response, once; nothing until it is there. Never blocks.
    virtual std::optional<HttpResponse> Poll() = 0;
    virtual std::size_t ReceivedBytes() const = 0;
};

/// The device's network. Game code uses `Web`, which adds waiting and time-outs.
class IHttp {
public:
    virtual ~IHttp() = default;
    /// Follows redirects. Every address on the way must be HTTPS with a valid certificate, or plain HTTP on loopback.
    /// A body of more than `sizeLimit` bytes is an error.
    virtual std::unique_ptr<IHttpTransfer> Get(const std::string& url, std::size_t sizeLimit) = 0;
};

}  // namespace engine
