/*
 * Enables a view after its show unless a later change has overtaken it.
 */
#include "core/windows/view_controller.h"

#include "core/util/task_extensions.h"

namespace core {

Task<> ViewController::EnableAfter(Task<> show, std::function<void()> enable, Log* log) {
    // If this show raises `changes` to 5 and a `Supersede` makes it 6, the captured 5 no longer
    // matches and nothing is enabled.
    const auto enableIfCurrent = [this, enable = std::move(enable), change = ++changes] {
        if (change == changes) enable();
    };
    return TaskExtensions::ContinueWithCurrentContext(std::move(show), enableIfCurrent, log);
}

}  // namespace core
