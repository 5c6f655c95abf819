/*
 * Adds the components of this module, trials among them, to the registry in a single call. The
 * types are passed as template arguments, which is why their headers are included here and not
 * just forward declarations. A further component needs both its header and a place in one of the
 * lists.
 */
#include "visual/visual_components.h"

#include "engine/scene/component_registry.h"
#include "visual/bezier/bezier_data.h"
#include "visual/drivers/light_settings.h"
#include "visual/drivers/vertex_animation_shifter.h"
#include "visual/drivers/vignette_renderer.h"
#include "visual/eyes/eyes_movements.h"
#include "visual/geometry/geometry_trials.h"
#include "visual/insects/insect_renderer.h"
#include "visual/mesh/area_batcher.h"
#include "visual/mesh/mesh_generators.h"
#include "visual/painting/texture_renderer_trial.h"
#include "visual/painting/ui_gradient.h"

namespace visual {

void RegisterComponents(ComponentRegistry& registry) {
    registry.Add<LightSettings, VertexAnimationShifter, VignetteRenderer>();
    registry.Add<InsectRenderer, AreaBatcher, GasFireGenerator, PlaneGenerator, BezierData>();
    registry.Add<ConvexerTest, TriangulationTest, DistributionTest, DepthIntersectionTest>();
    registry.Add<EyesHandler, BaseEyePostProcessor, EyesStraightMovement, EyesRandomMovement, EyesMovementTest>();
    registry.Add<TextureRendererTest, UIGradient>();
}

}  // namespace visual
