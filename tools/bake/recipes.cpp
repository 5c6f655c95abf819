/*
 * Lists which function bakes which kind of source, by the ending of its name, together with
 * directories such as those of the bake's own code.
 */
#include "bake/bakery.h"
#include "bake/bundles/bundles.h"
#include "bake/copy/copy_recipes.h"
#include "bake/grade/grade_recipe.h"
#include "bake/models/model_recipes.h"
#include "bake/sound/sound_recipe.h"

namespace bake {

// Endings overlap, as a name in `.food.json` also ends in `.json`, so check how names are matched
// before changing them or their order.
std::vector<Recipe> AllRecipes() {
    return {
        {".json", {"tools/bake/copy"}, CopyJson},
        {".grade.json", {"tools/bake/grade"}, BakeGrade},
        {".glsl", {"tools/bake/copy"}, CopyFile},
        {".html", {"tools/bake/copy"}, CopyFile},
        {".svg", {"tools/bake/copy"}, RasteriseSvg},
        {".score.json", {"tools/bake/sound"}, BakeSound},
        {".model.json", {"tools/bake/models"}, BakeModel},
        {".food.json", {"tools/bake/models", "src/colony/world/baked"}, BakeFood},
        {".ground.json", {"tools/bake/models", "src/colony/world/baked"}, BakeGround},
        {".bundles.json", {"tools/bake/bundles"}, BakeCatalogue, 1},
    };
}

}  // namespace bake
