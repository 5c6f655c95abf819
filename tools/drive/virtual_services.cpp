/*
 * Carries out the virtual HTTP, analytics and store services that a driven game talks to. They
 * note the calls they get in public lists and maps, which a test can read afterwards. Requests and
 * events then go on to the real desktop classes, while the store's reviews answer with error codes
 * that a test can set.
 */
#include "drive/virtual_services.h"

#include "desktop/curl_http.h"

namespace drive {

namespace {

// Spends its whole patience on the first poll, because the exchange leaves zero behind. With
// 10,000 ms the first `Poll` may wait ten seconds of real time, and each later one asks for a wait
// of zero.
class PatientTransfer final : public IHttpTransfer {
public:
    PatientTransfer(const std::string& url, std::size_t sizeLimit, std::chrono::milliseconds patience)
        : transfer(url, sizeLimit), patience(patience) {}

    std::optional<HttpResponse> Poll() override { return transfer.WaitFor(std::exchange(patience, {})); }
    std::size_t ReceivedBytes() const override { return transfer.ReceivedBytes(); }

private:
    desktop::CurlTransfer transfer;
    std::chrono::milliseconds patience;
};

}  // namespace

std::unique_ptr<IHttpTransfer> VirtualHttp::Get(const std::string& url, std::size_t sizeLimit) {
    return std::make_unique<PatientTransfer>(requested.emplace_back(url), sizeLimit, patience);
}

Task<std::string> VirtualAnalytics::Start(std::string network, AnalyticsAccount account) {
    // Noted before either start is called, so a start that fails still leaves its account here.
    accounts[network] = account;
    return start ? start(network) : AnalyticsFiles::Start(network, account);
}

void VirtualAnalytics::SetOption(std::string_view network, std::string_view option, bool on) {
    options[fmt::format("{}/{}", network, option)] = on;
}

void VirtualAnalytics::Send(std::string_view network, std::string_view event, const AnalyticsParameters& parameters) {
    // Comes first, so an event whose hook throws is neither noted nor written.
    if (beforeSend) beforeSend(network);
    sent.push_back({std::string(network), std::string(event), parameters});
    AnalyticsFiles::Send(network, event, parameters);
}

std::vector<std::string> VirtualAnalytics::Events(std::string_view network) const {
    std::vector<std::string> events;
    for (const Sent& each : sent) {
        if (each.network == network) events.push_back(each.event);
    }
    return events;
}

// The reference points into `sent`, so it holds only until the next `Send`, which may move the
// list's elements.
const AnalyticsParameters& VirtualAnalytics::Last(std::string_view event, std::string_view network) const {
    for (auto each = sent.rbegin(); each != sent.rend(); ++each) {
        if (each->network == network && each->event == event) return each->parameters;
    }
    Fail("{} was given no event \"{}\"", network, event);
}

Task<int> VirtualStore::RequestReview() {
    calls.emplace_back("RequestReview");
    co_return requestReviewError;
}

Task<int> VirtualStore::LaunchReview() {
    calls.emplace_back("LaunchReview");
    co_return launchReviewError;
}

void VirtualStore::CallPlugin(std::string_view className, std::string_view method) {
    calls.push_back(fmt::format("{}.{}", className, method));
}

}  // namespace drive
