#pragma once

#include <stdexcept>

#include <fmt/format.h>

namespace engine {

/// Throws a `std::runtime_error` with a formatted message.
template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::vformat(format, fmt::make_format_args(args...)));
}

}  // namespace engine
