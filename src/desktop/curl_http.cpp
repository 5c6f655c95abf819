/*
 * Downloads one address on a background thread. `Follow` walks the redirects and checks each
 * address, `Fetch` makes one request, `Perform` drives it through the multi handle, and `Receive`
 * collects the body. While the thread runs, `body` is its own; the owner sees only the atomics and
 * the future.
 */
#include "desktop/curl_http.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include "engine/base/failure.h"
#include "engine/base/guards.h"

namespace desktop {

namespace {

// Redirects, not requests: up to six addresses are fetched.
constexpr int MostRedirects = 5;

/// As curl reads it, so that what is checked is what is connected to. Empty for a malformed address.
std::string PartOf(const std::string& url, CURLUPart part) {
    const std::unique_ptr<CURLU, void (*)(CURLU*)> parsed(curl_url(), curl_url_cleanup);
    char* text = nullptr;
    const ScopeExit release([&] { curl_free(text); });
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
        curl_url_get(parsed.get(), part, &text, 0);
    }
    return text ? text : "";
}

bool IsLoopback(const std::string& url) {
    const std::string host = PartOf(url, CURLUPART_HOST);
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    return host == "localhost" || host == "[::1]";
}

}  // namespace

bool IsAllowedAddress(const std::string& url) {
    const std::string scheme = PartOf(url, CURLUPART_SCHEME);
    return scheme == "https" || (scheme == "http" && IsLoopback(url));
}

CurlTransfer::CurlTransfer(std::string url, std::size_t sizeLimit) : sizeLimit(sizeLimit) {
    // A static, so curl's global set-up runs once per process, even if several transfers start
    // together.
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = started == CURLE_OK ? curl_multi_init() : nullptr;
    if (!multi) Fail("curl cannot be started");
    // Started last, because the thread uses `multi` and the other members at once.
    response = std::async(std::launch::async, &CurlTransfer::Follow, this, std::move(url));
}

// The order matters: the flag is set before the wake-up, so the woken loop sees it, and the thread
// has ended before the multi handle it uses is freed.
CurlTransfer::~CurlTransfer() {
    abandoned = true;
    curl_multi_wakeup(multi);
    if (response.valid()) response.wait();
    curl_multi_cleanup(multi);
}

std::optional<HttpResponse> CurlTransfer::WaitFor(std::chrono::milliseconds patience) {
    if (!response.valid() || response.wait_for(patience) != std::future_status::ready) return std::nullopt;
    // `get` empties the future, so the answer is handed out once; later calls return nothing.
    return response.get();
}

HttpResponse CurlTransfer::Follow(std::string url) {
    for (int redirects = 0; redirects <= MostRedirects; ++redirects) {
        // Checked on every round, as curl is not told to follow redirects itself. An HTTPS address
        // thus cannot lead on to plain HTTP on another machine.
        if (!IsAllowedAddress(url)) return {.error = "the address is neither HTTPS nor on this machine"};
        std::string redirect;
        HttpResponse answer = Fetch(url, redirect);
        if (redirect.empty()) return answer;
        url = std::move(redirect);
    }
    return {.error = "there are too many redirects"};
}

HttpResponse CurlTransfer::Fetch(const std::string& url, std::string& redirect) {
    CURL* request = curl_easy_init();
    const ScopeExit release([&] { curl_easy_cleanup(request); });
    curl_easy_setopt(request, CURLOPT_URL, url.c_str());
    curl_easy_setopt(request, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(request, CURLOPT_QUICK_EXIT, 1L);  // Abandoning does not wait for a name look-up.
    curl_easy_setopt(request, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(request, CURLOPT_WRITEDATA, this);
    if (IsLoopback(url)) curl_easy_setopt(request, CURLOPT_PROXY, "");  // A proxy would carry plain text elsewhere.

    body.clear();
    const auto result = static_cast<CURLcode>(Perform(request));
    // This is how curl reports that `Receive` took fewer bytes than it was given.
    if (result == CURLE_WRITE_ERROR) return {.error = "the answer is too large"};
    if (result != CURLE_OK) return {.error = curl_easy_strerror(result)};

    long status = 0;
    const char* location = nullptr;
    curl_easy_getinfo(request, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(request, CURLINFO_REDIRECT_URL, &location);
    // The text belongs to the request, so it is copied before the guard frees that.
    if (location) redirect = location;
    // Any status from 200 to 299 leaves the error empty; a 404 gives "status 404" along with the
    // body.
    return {static_cast<int>(status), std::move(body), status / 100 == 2 ? "" : fmt::format("status {}", status)};
}

int CurlTransfer::Perform(void* request) {
    constexpr int LongestSleepMs = 1000;
    if (curl_multi_add_handle(multi, request) != CURLM_OK) return CURLE_FAILED_INIT;
    // Runs before the guard in `Fetch`, so the request leaves the multi handle before it is
    // cleaned up.
    const ScopeExit remove([&] { curl_multi_remove_handle(multi, request); });
    int count = 0;
    while (!abandoned && curl_multi_perform(multi, &count) == CURLM_OK) {
        if (const CURLMsg* done = curl_multi_info_read(multi, &count)) return done->data.result;
        // Sleeps until there is traffic, a wake-up or the time limit. A wake-up sent just before
        // the call still ends it.
        curl_multi_poll(multi, nullptr, 0, LongestSleepMs, nullptr);
    }
    return CURLE_ABORTED_BY_CALLBACK;
}

std::size_t CurlTransfer::Receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
    auto& self = *static_cast<CurlTransfer*>(transfer);
    // With a limit of 1000 and 900 bytes held, a piece of 200 is refused, and returning 0 makes
    // curl stop; a piece of 100 is taken.
    if (self.body.size() + count > self.sizeLimit) return 0;
    self.received = self.body.append(bytes, count).size();
    return count;
}

}  // namespace desktop
