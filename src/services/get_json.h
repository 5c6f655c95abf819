#pragma once

#include "engine/assets/archive.h"
#include "engine/net/web.h"
#include "services/fwd.h"

namespace services {

/// A server's answer, read by T's field list. Nothing if the request fails or the body is not such an object.
template <class T>
Task<std::optional<T>> GetJson(Web* web, WebRequest request) {
    const HttpResponse response = co_await web->Get(std::move(request));
    if (!response.Succeeded()) co_return std::nullopt;
    try {
        T answer;
        ReadJson(response.body, answer, Archive::Mode::ReadLenient);
        co_return answer;
    } catch (const std::exception&) {
        co_return std::nullopt;
    }
}

}  // namespace services
