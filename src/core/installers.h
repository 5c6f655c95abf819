#pragma once

#include "core/fwd.h"

/// The bindings of the core, for the game and for any other program that uses it.
namespace core {

void RegisterComponents(ComponentRegistry& registry);

/// The save store, and the game clock that keeps its latest time there. Comes before any installer that reads a
/// record.
struct SaveSystemInstaller {
    static void InstallBindings(Container& container);
};

struct SaveDataSystemInstaller {
    static void InstallBindings(Container& container);
};

struct CommonInstaller {
    static void InstallBindings(Scene& scene);
};

/// For a program with no profile class of its own.
struct UserProfileInstaller {
    static void InstallBindings(Container& container);
};

/// Needs an `IAudioSettings`.
struct AudioInstaller {
    static void InstallBindings(Container& container);
};

struct VibrationInstaller {
    static void InstallBindings(Container& container);
};

struct HindiLocalizationOnIOSFixInstaller {
    static void InstallBindings(Container&) {}
};

/// For the scene that holds the windows, below its node "viewsRoot". Windows are then added to the catalog returned.
struct WindowsSystemInstaller {
    static WindowCatalog& InstallBindings(Container& container, Scene& scene);
};

/// For the scene that holds the widgets: it takes every widget view that stands in it.
struct HudSystemInstaller {
    static void InstallBindings(Container& container, Scene& scene);
};

}  // namespace core
