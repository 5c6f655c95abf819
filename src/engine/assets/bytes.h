#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/failure.h"

/// The binary form of baked assets: plain values and counted lists of them, in the machine's byte order.
namespace engine {

/// Not `is_trivially_copyable`, which glm's zero-initialised vectors fail on a technicality.
template <class T>
concept PlainValue = std::is_standard_layout_v<T> && std::is_trivially_destructible_v<T> && !std::is_pointer_v<T>;

class ByteWriter {
public:
    template <PlainValue T>
    void Write(const T& value) {
        bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
    template <class List>
    void WriteList(const List& list) {
        Write(static_cast<std::uint32_t>(list.size()));
        if (!list.empty()) bytes.append(reinterpret_cast<const char*>(list.data()), list.size() * sizeof list[0]);
    }

    std::string bytes;
};

/// Throws where the bytes run out, and never allocates more than they could hold.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : bytes(bytes) {}

    template <PlainValue T>
    T Read() {
        T value;
        std::memcpy(static_cast<void*>(&value), Take(sizeof value).data(), sizeof value);
        return value;
    }
    /// Into a vector or a string.
    template <class List>
    void ReadList(List& list) {
        const std::size_t count = Read<std::uint32_t>();
        const std::string_view data = Take(count * sizeof list[0]);
        list.resize(count);
        if (count > 0) std::memcpy(static_cast<void*>(list.data()), data.data(), data.size());
    }
    bool AtEnd() const { return bytes.empty(); }
    std::size_t Left() const { return bytes.size(); }

private:
    std::string_view Take(std::size_t size) {
        if (size > bytes.size()) Fail("the data is cut off");
        const std::string_view taken = bytes.substr(0, size);
        bytes.remove_prefix(size);
        return taken;
    }

    std::string_view bytes;
};

}  // namespace engine
