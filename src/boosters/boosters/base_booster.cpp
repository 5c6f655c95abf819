/*
 * Adds `priority` to the fields that the base config describes.
 */
#include "boosters/boosters/base_booster.h"

namespace boosters {

void BaseBooster::Describe(Archive& archive) {
    BasicRemoteConfig::Describe(archive);
    archive.Field("priority", priority);
}

}  // namespace boosters
