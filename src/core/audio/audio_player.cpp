/*
 * Plays clips on a fixed set of audio sources and tracks each play by its player id. PlayClip
 * starts a load that waits in `pending`; once the clip arrives, LoadAndPlay takes a free source
 * and adds an entry to `active`. A sound that does not loop also gets a timer that stops it. Each
 * stop of an active entry goes through StopEntry, which frees the source. Initialize must run
 * before the first play, as there are no sources until then.
 */
#include "core/audio/audio_player.h"

#include "engine/audio/audio_source.h"

namespace core {

void AudioPlayer::Initialize(int soundCount, const AudioMixer* audioMixer) {
    active.clear();
    for (int i = 0; i < soundCount; ++i) {
        auto& source = GetNode().CreateChild("Player").AddComponent<AudioSource>();
        source.SetActive(false);
        source.outputGroup = audioMixer ? audioMixer->FindGroup("Master") : nullptr;
        players.push_back(&source);
    }
}

void AudioPlayer::PlayClip(const std::string& soundId, bool loop, float position, int playerId) {
    // Finished loads are not removed when they end, only here, at the next play.
    std::erase_if(pending, [](const PlayerInfo& info) { return !info.wait.IsRunning(); });
    const TaskHandle load = tasks.Run(LoadAndPlay(soundId, loop, position, playerId));
    // A cached clip lets the task finish inside Run, which leaves nothing to cancel.
    if (load.IsRunning()) pending.push_back({playerId, soundId, nullptr, load});
}

Task<> AudioPlayer::LoadAndPlay(std::string soundId, bool loop, float position, int playerId) {
    const auto clip = co_await audioFactory->GetAudioClip(soundId);
    // An inactive node marks a free source. The search comes after the wait because other plays
    // may have taken sources meanwhile.
    const auto isFree = [](const AudioSource* source) { return !source->GetNode().IsActiveSelf(); };
    const auto free = std::find_if(players.begin(), players.end(), isFree);
    if (!clip || free == players.end()) co_return;

    AudioSource& source = **free;
    source.SetActive(true);
    source.loop = loop;
    source.clip = clip;
    // For a clip of 8 seconds, a position of 0.25 starts at second 2.
    source.Play(clip->Length() * position);
    active.push_back(
        {playerId, soundId, &source, loop ? TaskHandle() : tasks.Run(StopAfter(clip->Length(), playerId))});
}

Task<> AudioPlayer::StopAfter(float seconds, int playerId) {
    co_await tasks.DelayUnscaled(seconds);
    Stop(playerId);
}

float AudioPlayer::StopEntry(std::size_t index) {
    PlayerInfo info = std::move(active[index]);
    active.erase(active.begin() + static_cast<std::ptrdiff_t>(index));
    // Read before the clip is cleared below: 3 seconds into a clip of 12 gives 0.25.
    const float fraction = info.Source->PlayTime() / info.Source->clip->Length();
    info.Source->SetActive(false);
    info.Source->clip = nullptr;
    info.wait.Cancel();
    return fraction;
}

template <class Predicate>
void AudioPlayer::CancelPending(Predicate matches) {
    for (PlayerInfo& info : pending) {
        if (matches(info)) info.wait.Cancel();
    }
}

float AudioPlayer::Stop(const std::string& soundId) {
    CancelPending([&](const PlayerInfo& info) { return info.SoundId == soundId; });
    // Counted before the loop, which removes the entries.
    const bool single = CountPlaying(soundId) == 1;
    float fraction = 0;
    // Runs from the back, so that erasing an entry does not shift those still to be visited.
    for (std::size_t i = active.size(); i-- > 0;) {
        if (active[i].SoundId == soundId) fraction = StopEntry(i);
    }
    return single ? fraction : 0;
}

AudioPlayer::Stopped AudioPlayer::Stop(int playerId) {
    CancelPending([&](const PlayerInfo& info) { return info.PlayerId == playerId; });
    for (std::size_t i = 0; i < active.size(); ++i) {
        // A braced list is evaluated from left to right, so the id is copied before StopEntry
        // erases the entry.
        if (active[i].PlayerId == playerId) return {active[i].SoundId, StopEntry(i)};
    }
    return {};
}

void AudioPlayer::StopAll() {
    CancelPending([](const PlayerInfo&) { return true; });
    while (!active.empty()) {
        // Must come before StopEntry, which erases the entry that holds the id.
        ClearCache(active.front().SoundId);
        StopEntry(0);
    }
}

int AudioPlayer::CountPlaying(const std::string& soundId) const {
    const auto plays = [&](const PlayerInfo& info) { return info.SoundId == soundId; };
    return static_cast<int>(std::count_if(active.begin(), active.end(), plays));
}

}  // namespace core
