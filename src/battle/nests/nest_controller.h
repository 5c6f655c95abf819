#pragma once

#include <memory>

#include "battle/command.h"
#include "battle/nests/nest_model.h"
#include "engine/async/task_scope.h"

namespace battle {

/// Holds both nests and tells them what the battle asks for. One for the arena.
class NestController {
public:
    NestController(NestModel& nestModel, PlayableNests& nests, IBattleLevelLoader& battleLevelLoader,
                   Scheduler& scheduler);

    void Restore();
    void Revive();
    void Fight();
    void LoadNextLevel() { battleLevelLoader.LoadNext(); }
    void SkipLevel() { nestModel.SkipBattle(); }
    NestModel& Model() { return nestModel; }

private:
    void WaitForResult();
    Task<> AwaitResult();

    NestModel& nestModel;
    IBattleLevelLoader& battleLevelLoader;
    PlayableNest& playerNest;
    PlayableNest& enemyNest;
    TaskScope tasks;
};

/// One step of the nest controller as a command, for the main controller.
template <void (NestController::*Step)()>
class NestCommand final : public ICommand {
public:
    explicit NestCommand(NestController& controller) : controller(controller) {}
    void Execute() override { (controller.*Step)(); }

private:
    NestController& controller;
};

using NestFightCommand = NestCommand<&NestController::Fight>;
using NestLoadNextCommand = NestCommand<&NestController::LoadNextLevel>;
using NestRestoreCommand = NestCommand<&NestController::Restore>;
using NestReviveCommand = NestCommand<&NestController::Revive>;
using NestSkipCommand = NestCommand<&NestController::SkipLevel>;

/// A new command for every step.
class NestCommandsFactory {
public:
    explicit NestCommandsFactory(NestController& controller) : controller(controller) {}

    template <class T>
    std::unique_ptr<ICommand> Create() {
        return std::make_unique<T>(controller);
    }

private:
    NestController& controller;
};

}  // namespace battle
