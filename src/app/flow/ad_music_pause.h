#pragma once

#include "app/fwd.h"
#include "core/audio/game_audio_controller.h"
#include "services/ads/custom_ads_service.h"

namespace app {

/// Pauses the music while an ad is on screen. One for the project.
class AdMusicPause {
public:
    AdMusicPause(services::CustomAdsService& ads, GameAudioController& audio)
        : listening(ads.OnAdsActive.Subscribe([&audio](bool active) { audio.PauseMusic(active); })) {}

private:
    Subscription listening;
};

}  // namespace app
