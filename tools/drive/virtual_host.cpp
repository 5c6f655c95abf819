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

int RecordingLog::Count(std::string_view text) const {
    const auto holds = [&](const std::string& line) { return line.find(text) != std::string::npos; };
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), holds));
}

bool FaultyFiles::Allows(std::string_view operation, const Path& path) const {
    if (!frozen && beforeChange) beforeChange(operation, path);
    return !frozen;
}

void FaultyFiles::CreateFolders(const Path& folder) {
    if (Allows("CreateFolders", folder)) DiskFiles::CreateFolders(folder);
}

void FaultyFiles::Write(const Path& file, std::string_view bytes) {
    // In two steps, so that a fault can leave half a file behind.
    if (Allows("Write", file)) DiskFiles::Write(file, bytes.substr(0, bytes.size() / 2));
    if (!Allows("FinishWrite", file)) return;
    DiskFiles::Append(file, bytes.substr(bytes.size() / 2));
    if (traced) fmt::print(stderr, "wrote {} {}\n", file.string(), Sha256(bytes));
}

void FaultyFiles::Append(const Path& file, std::string_view bytes) {
    if (Allows("Append", file)) DiskFiles::Append(file, bytes);
}

void FaultyFiles::Rename(const Path& from, const Path& to) {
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
    if (!url.empty()) log.Info("Would open {}", openedLinks.emplace_back(url));
}

void VirtualAudio::Play(int, const AudioClip& clip, float fromSecond, bool loop, float volume) {
    started.push_back({clip.name, fromSecond, loop, volume});
}

void LazyDisplay::MakeCurrent() {
    if (!window) window.emplace("", Int2(16), desktop::GlWindow::Mode::Offscreen);
    window->MakeCurrent();
}

VirtualHost::VirtualHost(desktop::Options given) : options(std::move(given)) {
    clock.now = options.now.value_or(clock.now);
    device.online = !options.offline;
}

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
