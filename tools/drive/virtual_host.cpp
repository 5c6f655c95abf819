/*
 * Stands in for the machine that a game runs on: files that can fail on demand, and a log, device
 * and audio that note what was asked of them. VirtualHost owns these parts and passes them to the
 * engine through Describe. Changes to files go through FaultyFiles::Allows, where a freeze or a
 * hook can stop them, while reads still work during a freeze.
 */
#include "drive/virtual_host.h"

#include "desktop/program.h"
#include "engine/assets/sha256.h"
#include "engine/audio/audio_clip.h"

namespace drive {

void RecordingLog::Write(LogLevel level, std::string_view line) {
    lines.emplace_back(line);
    if (level == LogLevel::Error) errors.emplace_back(line);
    if (console) console->Write(level, line);
}

// Counts lines, not occurrences: a line that holds the text twice counts once.
int RecordingLog::Count(std::string_view text) const {
    const auto holds = [&](const std::string& line) { return line.find(text) != std::string::npos; };
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), holds));
}

bool FaultyFiles::Allows(std::string_view operation, const Path& path) const {
    if (!frozen && beforeChange) beforeChange(operation, path);
    // Read again after the hook, so a hook that sets `frozen` stops the very change it was told
    // about.
    return !frozen;
}

std::string FaultyFiles::Read(const Path& file, std::size_t limit) const {
    if (beforeRead) beforeRead(file);
    return DiskFiles::Read(file, limit);
}

HeldBytes FaultyFiles::Map(const Path& file, std::size_t limit) const {
    if (beforeRead) beforeRead(file);
    return DiskFiles::Map(file, limit);
}

void FaultyFiles::CreateFolders(const Path& folder) {
    if (Allows("CreateFolders", folder)) DiskFiles::CreateFolders(folder);
}

// Writes as much as the room allows, then fails like a full disk. With room for 100 bytes, 70 in
// other files and 20 in this one, overwriting it with 40 leaves 30 bytes and fails; appending 40
// has only 10 free and writes none.
void FaultyFiles::WriteWithin(const Path& file, std::string_view bytes, bool append) {
    std::uint64_t free = std::numeric_limits<std::uint64_t>::max();
    if (room) {
        std::uint64_t used = 0;
        for (const Path& held : List(room->folder)) {
            const Path path = room->folder / held;
            // An overwritten file gives its old bytes back, while an appended one keeps them.
            if (append || path != file) used += SizeOf(path);
        }
        // The sizes are unsigned, so a folder that is already too full must not be subtracted.
        free = room->bytes > used ? room->bytes - used : 0;
    }
    const std::string_view fits = bytes.substr(0, std::min<std::uint64_t>(bytes.size(), free));
    const auto full = [&] { Fail("cannot write {}: No space left on device", file.string()); };
    // An append that does not fit takes nothing, as the real one cuts the file back.
    if (append) {
        if (fits.size() < bytes.size()) full();
        DiskFiles::Append(file, bytes);
        return;
    }
    DiskFiles::Write(file, fits);
    if (fits.size() < bytes.size()) full();
}

void FaultyFiles::Write(const Path& file, std::string_view bytes) {
    // In two steps, so that a fault can leave half a file behind.
    if (Allows("Write", file)) WriteWithin(file, bytes.substr(0, bytes.size() / 2), false);
    // A freeze or a throwing hook here leaves the first half on the disk, with the old contents
    // gone. Of 5 bytes those are 2.
    if (!Allows("FinishWrite", file)) return;
    WriteWithin(file, bytes.substr(bytes.size() / 2), true);
    if (traced) fmt::print(stderr, "wrote {} {}\n", file.string(), Sha256(bytes));
}

void FaultyFiles::Append(const Path& file, std::string_view bytes) {
    if (Allows("Append", file)) WriteWithin(file, bytes, true);
}

void FaultyFiles::Rename(const Path& from, const Path& to) {
    // The hook is told the new name, not the old one.
    if (!Allows("Rename", to)) return;
    DiskFiles::Rename(from, to);
    if (traced) fmt::print(stderr, "renamed {} {}\n", from.string(), to.string());
}

void FaultyFiles::Remove(const Path& file) {
    if (!Allows("Remove", file)) return;
    // Before, as the file may be gone whenever the process dies from here on.
    if (traced) fmt::print(stderr, "removing {}\n", file.string());
    DiskFiles::Remove(file);
}

std::string VirtualDevice::AppVersion() const {
    return desktop::Version();
}

void VirtualDevice::OpenLink(const std::string& url) {
    // Only noted and logged; no browser opens.
    if (!url.empty()) log.Info("Would open {}", openedLinks.emplace_back(url));
}

void VirtualAudio::Play(int, const AudioClip& clip, float fromSecond, bool loop, float volume) {
    started.push_back({clip.name, fromSecond, loop, volume});
}

void LazyDisplay::MakeCurrent() {
    // Made on first use, so a run that never needs the display opens no window.
    if (!window) window.emplace("", Int2(16), desktop::GlWindow::Mode::Offscreen);
    window->MakeCurrent();
}

VirtualHost::VirtualHost(desktop::Options given) : options(std::move(given)) {
    // Without a given time the clock keeps its own starting value.
    clock.now = options.now.value_or(clock.now);
    device.online = !options.offline;
}

// Clears only what was recorded. The clock, the files and the settings stay, so a test can look at
// one stretch of play by itself.
void VirtualHost::ForgetNotes() {
    log.lines.clear();
    log.errors.clear();
    device.openedLinks.clear();
    device.vibrations.clear();
    http.requested.clear();
    analytics.sent.clear();
    store.calls.clear();
    audio.started.clear();
}

// The audio is passed by pointer, so the host must outlive the engine made from this. Driver sees
// to that by dropping its game first.
Host VirtualHost::Describe() {
    return {.log = log,
            .clock = clock,
            .files = files,
            .device = device,
            .http = http,
            .analytics = analytics,
            .store = store,
            .display = display,
            .assetFolder = assetFolder,
            .dataFolder = options.dataFolder,
            .config = options.config,
            .seed = options.seed,
            .ads = ads,
            .audio = &audio};
}

}  // namespace drive
