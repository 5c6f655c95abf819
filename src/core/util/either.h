/*
 * Holds both values side by side with a flag for the one that counts, so both types must be
 * default constructible; the handlers return the object they were called on and can be chained.
 */
#pragma once

#include <functional>
#include <utility>

namespace core {

/// One of two values; the other side holds its default.
template <class TLeft, class TRight>
class Either {
public:
    Either(TLeft leftResult) : left(std::move(leftResult)), isLeft(true) {}
    Either(TRight rightResult) : right(std::move(rightResult)), isLeft(false) {}

    bool IsLeft() const { return isLeft; }
    const TLeft& Left() const { return left; }
    const TRight& Right() const { return right; }

    // An empty function is skipped, since calling one would throw.
    const Either& OnLeft(const std::function<void(const TLeft&)>& action) const {
        if (isLeft && action) action(left);
        return *this;
    }
    const Either& OnRight(const std::function<void(const TRight&)>& action) const {
        if (!isLeft && action) action(right);
        return *this;
    }
    const Either& OnAny(const std::function<void()>& action) const {
        if (action) action();
        return *this;
    }

private:
    TLeft left{};
    TRight right{};
    bool isLeft;
};

}  // namespace core
