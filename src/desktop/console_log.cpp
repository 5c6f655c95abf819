/*
 * Passes log lines to an spdlog logger, which adds the time and a coloured level.
 */
#include "desktop/console_log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace desktop {

ConsoleLog::ConsoleLog()
    : logger(std::make_shared<spdlog::logger>("game", std::make_shared<spdlog::sinks::stderr_color_sink_st>())) {
    logger->set_pattern("%T.%e %^%l%$: %v");
}

void ConsoleLog::Write(LogLevel level, std::string_view line) {
    // Indexed by the value of `LogLevel`, so the order here must match that enum.
    constexpr spdlog::level::level_enum Levels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    logger->log(Levels[static_cast<int>(level)], line);
}

}  // namespace desktop
