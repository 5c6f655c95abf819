#pragma once

#include "desktop/fwd.h"
#include "engine/base/log.h"
#include "engine/host/analytics_back_end.h"
#include "engine/host/clock.h"
#include "engine/host/file_system.h"

namespace desktop {

/// Analytics that never leave the machine: what a network's SDK would be given becomes a line of
/// "analytics/<network>.jsonl" in the data folder. A full file replaces "<network>.jsonl.old", and a new one begins;
/// so does a folder, a pipe or a device that stands in its place, which is set aside with a warning.
class AnalyticsFiles : public IAnalyticsBackEnd {
public:
    static constexpr std::size_t LargestFile = 1 << 20;

    /// The arguments outlive it.
    AnalyticsFiles(IFileSystem& files, const IClock& clock, ILogSink& log, const Path& dataFolder)
        : files(files), clock(clock), log(log), dataFolder(dataFolder) {}

    Task<std::string> Start(std::string, AnalyticsAccount) override { co_return ""; }
    void SetOption(std::string_view, std::string_view, bool) override {}
    void Send(std::string_view network, std::string_view event, const AnalyticsParameters& parameters) override;
    std::string AttributionId() const override { return ""; }

private:
    IFileSystem& files;
    const IClock& clock;
    ILogSink& log;
    const Path& dataFolder;
};

}  // namespace desktop
