#pragma once

#include <exception>
#include <string_view>

#include <fmt/format.h>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// Where the host puts log lines.
class ILogSink {
public:
    virtual ~ILogSink() = default;
    virtual void Write(LogLevel level, std::string_view line) = 0;
};

/// The game's log. An error means that something is broken: a test fails on one it does not expect.
class Log {
public:
    explicit Log(ILogSink& sink) : sink(sink) {}

    template <class... Args>
    void Info(fmt::format_string<Args...> format, Args&&... args) {
        sink.Write(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    void Warning(fmt::format_string<Args...> format, Args&&... args) {
        sink.Write(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    void Error(fmt::format_string<Args...> format, Args&&... args) {
        sink.Write(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
    }

    /// Runs game code on the engine's behalf: an exception ends that call only, and is logged.
    template <class Action>
    void Guarded(Action&& action) {
        try {
            action();
        } catch (const std::exception& error) {
            sink.Write(LogLevel::Error, error.what());
        }
    }

private:
    ILogSink& sink;
};

}  // namespace engine
