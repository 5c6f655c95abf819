#include "bake/bakery.h"
#include "bake/copy/copy_recipes.h"

namespace bake {

std::vector<Recipe> AllRecipes() {
    return {
        {".json", {"tools/bake/copy"}, CopyJson},
        {".glsl", {"tools/bake/copy"}, CopyFile},
        {".html", {"tools/bake/copy"}, CopyFile},
        {".svg", {"tools/bake/copy"}, RasteriseSvg},
    };
}

}  // namespace bake
