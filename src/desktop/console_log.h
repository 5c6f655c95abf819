#pragma once

#include <memory>

#include "desktop/fwd.h"
#include "engine/base/log.h"

namespace spdlog {
class logger;
}

namespace desktop {

/// Writes the log to standard error.
class ConsoleLog : public ILogSink {
public:
    ConsoleLog();
    void Write(LogLevel level, std::string_view line) override;

private:
    std::shared_ptr<spdlog::logger> logger;
};

}  // namespace desktop
