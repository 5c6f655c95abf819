#pragma once

#include "bake/job.h"
#include "bake/sound/instrument.h"
#include "bake/sound/score.h"

namespace bake {

using Instruments = OrderedMap<std::string, Instrument>;

Samples Perform(const Score& score, const Instruments& instruments);
/// Turns "<key>.score.json" into "<key>.wav", 16-bit mono, with the instruments of audio/instruments.json.
void BakeSound(Job& job);

}  // namespace bake
