#pragma once

#include "engine/assets/archive.h"
#include "engine/base/log.h"
#include "engine/net/web.h"
#include "services/fwd.h"

namespace services {

/// A server's answer, read by T's field list. Nothing if the request fails or the body is not such an object; then,
/// unless no address was given, one warning says which request, `what`, failed and why.
template <class T>
Task<std::optional<T>> GetJson(Web* web, WebRequest request, Log* log, std::string what) {
    const bool asked = !request.url.empty();
    const HttpResponse response = co_await web->Get(std::move(request));
    std::string failure = response.error;
    if (response.Succeeded()) {
        try {
            T answer;
            ReadJson(response.body, answer, Archive::Mode::ReadLenient);
            co_return answer;
        } catch (const std::exception& error) {
            failure = error.what();
        }
    }
    if (asked) log->Warning("{} failed: {}", what, failure);
    co_return std::nullopt;
}

}  // namespace services
