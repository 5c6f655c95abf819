/*
 * Parses JSON in two passes over the same text: a walk that builds nothing and throws on bad
 * syntax or exceeded limits, then the real parse. It also writes values back to text.
 */
#include "engine/assets/json.h"

#include <nlohmann/json.hpp>

#include "engine/base/failure.h"

namespace engine {

namespace {

constexpr std::size_t DeepestNesting = 64;
constexpr int MostMembers = 4096;  // An ordered object finds its members by linear search.

/// Walks the text without building anything.
class LimitCheck final : public nlohmann::json_sax<Json> {
public:
    bool start_object(std::size_t) override { return Enter(); }
    bool start_array(std::size_t) override { return Enter(); }
    bool end_object() override { return Leave(); }
    bool end_array() override { return Leave(); }
    bool key(string_t&) override {
        // The last counter belongs to the innermost open object. Repeated keys count too; the
        // 4096th passes and the 4097th throws.
        if (++members.back() > MostMembers) Fail("an object has too many members");
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const Json::exception& error) override {
        const std::string_view message = error.what();
        // The library puts a bracketed error id before its message; this cuts it off and keeps at
        // most 200 characters.
        Fail("{:.200}", message.substr(message.find("] ") + 2));
    }
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }

private:
    bool Enter() {
        // Arrays and objects both count as a level: 64 may be open at once, and opening one more
        // throws.
        if (members.size() == DeepestNesting) Fail("nested too deeply");
        // Arrays get a counter as well, so that `Leave` can pop one for either kind and uncover
        // the enclosing container's.
        members.push_back(0);
        return true;
    }
    bool Leave() {
        members.pop_back();
        return true;
    }

    std::vector<int> members;
};

}  // namespace

JsonPtr ParseJson(std::string_view text) {
    LimitCheck check;
    // The result can be ignored because every failure throws from a handler. Both passes must
    // allow comments, or one would refuse what the other accepts.
    Json::sax_parse(text, &check, Json::input_format_t::json, true, true);
    return std::make_shared<Json>(Json::parse(text, nullptr, true, true));
}

JsonPtr NewJson() {
    return std::make_shared<Json>();
}

std::string ToText(const Json& json, bool indented) {
    // An indent of -1 puts all on one line. Invalid UTF-8 is replaced instead of making the call
    // throw.
    return json.dump(indented ? 2 : -1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace engine
