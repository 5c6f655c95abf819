#pragma once

#include <functional>
#include <optional>

#include "desktop/console_log.h"
#include "desktop/disk_files.h"
#include "desktop/gl_window.h"
#include "desktop/options.h"
#include "desktop/program.h"
#include "drive/fwd.h"
#include "drive/virtual_services.h"
#include "engine/host/audio_output.h"

namespace drive {

/// Keeps every line, and can pass them on to standard error.
struct RecordingLog final : ILogSink {
    void Write(LogLevel level, std::string_view line) override;
    /// How many lines of any level hold this text.
    int Count(std::string_view text) const;

    std::vector<std::string> lines;
    std::vector<std::string> errors;
    std::optional<desktop::ConsoleLog> console;
};

struct VirtualClock final : IClock {
    DateTime UtcNow() const override { return now; }
    int UtcOffsetSeconds() const override { return offsetSeconds; }

    DateTime now = *DateTime::Parse("2026-06-01T12:00:00Z");
    int offsetSeconds = 0;
};

/// The real disk, with faults on demand.
class FaultyFiles final : public desktop::DiskFiles {
public:
    FaultyFiles() : DiskFiles(false) {}

    std::string Read(const Path& file, std::size_t limit = DefaultReadLimit) const override;
    HeldBytes Map(const Path& file, std::size_t limit = DefaultReadLimit) const override;
    void CreateFolders(const Path& folder) override;
    void Write(const Path& file, std::string_view bytes) override;
    void Append(const Path& file, std::string_view bytes) override;
    void Rename(const Path& from, const Path& to) override;
    void Remove(const Path& file) override;

    /// Called before each read of a file; it may throw, as a file that cannot be read does.
    std::function<void(const Path& file)> beforeRead;
    /// Called before each change to the disk, with the operation's name. It may throw, or set `frozen`.
    std::function<void(std::string_view operation, const Path& path)> beforeChange;
    /// The process is dead: changes are dropped without a word.
    bool frozen = false;
    /// Each finished write and rename goes to standard error at once, writes with the checksum of their bytes, and so
    /// does each removal that is about to be done, so that whoever kills the process can tell what it had put on the
    /// disk.
    bool traced = false;
    /// A small disk: the files below `folder` may take `bytes` together. A write past that takes what fits, then
    /// fails as a full disk does.
    struct Room {
        Path folder;
        std::uint64_t bytes = 0;
    };
    std::optional<Room> room;

private:
    bool Allows(std::string_view operation, const Path& path) const;
    /// Writes or appends what fits in the room, and fails if that is not all.
    void WriteWithin(const Path& file, std::string_view bytes, bool append);
};

/// A device whose facts can be set, and that notes what it is asked to do instead of doing it.
struct VirtualDevice final : IDevice {
    explicit VirtualDevice(ILogSink& sink) : log(sink) {}

    std::string Platform() const override { return platform; }
    std::string Model() const override { return "Virtual device"; }
    std::string OperatingSystem() const override { return operatingSystem; }
    std::string Language() const override { return language; }
    std::string AppVersion() const override;
    std::string AppIdentifier() const override { return "com.brimvale.formicary"; }
    bool IsReachable() const override { return online; }
    void OpenLink(const std::string& url) override;
    void Vibrate(std::string_view pattern) override { vibrations.emplace_back(pattern); }

    Log log;
    std::string platform = "Linux";
    std::string operatingSystem = "Linux";
    std::string language = "English";
    bool online = true;
    std::vector<std::string> openedLinks;
    std::vector<std::string> vibrations;
};

/// Notes each sound that starts. For those that play now, see `Audio::Playing`.
struct VirtualAudio final : IAudioOutput {
    struct Sound {
        std::string clip;
        float fromSecond;
        bool loop;
        float volume;
    };

    void Play(int voice, const AudioClip& clip, float fromSecond, bool loop, float volume) override;
    void Stop(int) override {}
    void SetPaused(bool value) override { paused = value; }

    std::vector<Sound> started;
    bool paused = false;
};

/// Opens an offscreen context when the first thing is drawn.
class LazyDisplay final : public IDisplay {
public:
    void MakeCurrent() override;

private:
    std::optional<desktop::GlWindow> window;
};

/// The world around a driven game. It outlives restarts, and a test may change any of it at any time; `options` takes
/// effect at the next start.
struct VirtualHost {
    explicit VirtualHost(desktop::Options given);
    Host Describe();
    /// Forgets what the services have noted for tests to ask about: a real device keeps none of it.
    void ForgetNotes();

    desktop::Options options;
    Path assetFolder = desktop::AssetFolder();
    RecordingLog log;
    VirtualClock clock;
    FaultyFiles files;
    VirtualDevice device{log};
    VirtualHttp http;
    VirtualAnalytics analytics{files, clock, log, options.dataFolder};
    VirtualStore store;
    /// In place of the game's placeholder ads.
    IAdSdk* ads = nullptr;
    VirtualAudio audio;
    LazyDisplay display;
};

}  // namespace drive
