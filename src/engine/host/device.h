#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Facts about the device and the installed game, and the small things the device can be asked to do.
class IDevice {
public:
    virtual ~IDevice() = default;

    virtual std::string Platform() const = 0;
    virtual std::string Model() const = 0;
    virtual std::string OperatingSystem() const = 0;
    /// The player's language by its English name, such as "German".
    virtual std::string Language() const = 0;
    virtual std::string AppVersion() const = 0;
    virtual std::string AppIdentifier() const = 0;
    /// Whether there is a network at all, not whether any server answers.
    virtual bool IsReachable() const = 0;

    /// Hands a web, mail or file link to the system. An empty one opens nothing.
    virtual void OpenLink(const std::string& url) = 0;
    virtual void Vibrate(std::string_view pattern) = 0;
};

}  // namespace engine
