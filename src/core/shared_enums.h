#pragma once

/// Enumerations that several layers share. Saves hold their numbers and analytics their names, so neither may change.
namespace core {

/// `refill` is the colony's DNA, `soft` the battle's sugar.
enum class ResourceType { food = 0, refill = 1, gem = 2, soft = 3 };

/// What an insect is doing. The colony uses the first five.
enum class Activities { stay = 0, walk = 1, collect = 2, transport = 3, relax = 4, attack = 5, die = 6 };

/// Ids only: the names that the player sees are terms.
enum class AntSkin {
    Default = 0,
    AntWithWings = 1,
    Termite = 2,
    Robo = 3,
    Bee = 4,
    Firefly = 5,
    StagBeetle = 6,
    AntMan = 7,
    Ladybug = 8,
    SpiderBlackWidow = 9,
    Caterpillar = 10,
    Mantis = 11,
    IronMan = 12,
    Pikachu = 13,
    Rick = 14,
    Joker = 15,
    Lizard = 16,
    Loki = 17,
    Moth = 18,
    Mouse = 19,
    Gold = 20,
};

}  // namespace core
