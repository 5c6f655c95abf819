#pragma once

// What nearly every source includes. Parsing it and instantiating its templates is most of a compilation.

#include <deque>
#include <numeric>
#include <set>
#include <span>

#include "engine/async/cancellation.h"
#include "engine/engine.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/animate.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
