/*
 * Fills the given registry with the engine's own component types, grouped by area. The Engine
 * constructor calls it on the registry that its templates were given, so the types are known
 * before a game is composed into the engine.
 */
#include "engine/engine_components.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_surface.h"
#include "engine/physics/collider.h"
#include "engine/physics/kinematic_body.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/pager.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/panel.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout_groups.h"

namespace engine {

void RegisterEngineComponents(ComponentRegistry& registry) {
    registry.Add<Animator, AudioSource>();
    registry.Add<NavAgent, NavSurface, Collider, KinematicBody>();
    registry.Add<Camera, Light, MeshRenderer>();
    // RectTransform, CanvasGroup and Mask have no include of their own here; their definitions
    // arrive through the other headers.
    registry.Add<RectTransform, Canvas, CanvasGroup, Mask, Row, Column, Grid>();
    registry.Add<Image, Panel, Text>();
    registry.Add<Button, Pager, ScrollView, Slider, Toggle, ToggleGroup>();
}

}  // namespace engine
