#pragma once

#include <string_view>

#include "services/fwd.h"

namespace services {

/// Whatever needs the player's consent has this switch.
class IShareData {
public:
    virtual ~IShareData() = default;
    virtual void ShareData(bool status) = 0;
};

/// How a consent is spelled in the log and for the SDKs.
constexpr std::string_view TrueOrFalse(bool value) {
    return value ? "True" : "False";
}

}  // namespace services
