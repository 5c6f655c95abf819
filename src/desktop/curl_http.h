#pragma once

#include <atomic>
#include <chrono>
#include <future>

#include "desktop/fwd.h"
#include "engine/host/http.h"

namespace desktop {

/// True for HTTPS, and for plain HTTP to this machine.
bool IsAllowedAddress(const std::string& url);

/// One request, on a thread of its own: even curl's multi interface takes longer than a frame to read the system's
/// certificates. That interface is what lets the request be abandoned at once.
class CurlTransfer final : public IHttpTransfer {
public:
    CurlTransfer(std::string url, std::size_t sizeLimit);
    ~CurlTransfer() override;

    std::optional<HttpResponse> Poll() override { return WaitFor({}); }
    std::size_t ReceivedBytes() const override { return received; }
    /// `Poll` for a caller that may block.
    std::optional<HttpResponse> WaitFor(std::chrono::milliseconds patience);

private:
    HttpResponse Follow(std::string url);
    HttpResponse Fetch(const std::string& url, std::string& redirect);
    int Perform(void* request);
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* transfer);

    const std::size_t sizeLimit;
    void* multi;
    std::string body;
    std::atomic<std::size_t> received = 0;
    std::atomic<bool> abandoned = false;
    std::future<HttpResponse> response;
};

class CurlHttp final : public IHttp {
public:
    std::unique_ptr<IHttpTransfer> Get(const std::string& url, std::size_t sizeLimit) override {
        return std::make_unique<CurlTransfer>(url, sizeLimit);
    }
};

}  // namespace desktop
