/*
 * Reads a script line by line and turns each step into a call on the Driver. Words hands out the
 * arguments from the front, and RunStep checks that none are missing or left over. The first
 * failure ends the script.
 */
#include "drive/script.h"

namespace drive {

namespace {

/// The words of one line, taken from the front.
class Words {
public:
    // The line must come trimmed, or the first word would be empty. Word trims what remains, so
    // Any is true only if another word follows.
    explicit Words(std::string_view line) : rest(line) {}

    bool Any() const { return !rest.empty(); }

    std::string_view Word() {
        if (!Any()) Fail("an argument is missing");
        const std::string_view word = rest.substr(0, rest.find_first_of(" \t"));
        rest = Trim(rest.substr(word.size()));
        return word;
    }
    double Number() {
        const std::string_view word = Word();
        const auto number = ParseNumber<double>(word);
        // Refuses infinity and NaN too, which could not be rounded to a number of frames.
        if (!number || !std::isfinite(*number)) Fail("\"{}\" is no number", word);
        return *number;
    }
    /// All that is left, without the quotes around it if it has them.
    std::string_view Rest() {
        // Empties the line, so that the check for leftover arguments passes. A lone quote is kept,
        // as it cannot be both the opening and the closing one.
        const std::string_view text = std::exchange(rest, {});
        return text.size() > 1 && text.front() == '"' && text.back() == '"' ? text.substr(1, text.size() - 2) : text;
    }

private:
    std::string_view rest;
};

void RunStep(Driver& driver, Words words) {
    const std::string_view step = words.Word();
    if (step == "wait") {
        driver.Wait(words.Number());
    } else if (step == "until") {
        const std::string_view node = words.Word();
        driver.Until(node, words.Any() ? words.Number() : Driver::DefaultPatience);
    } else if (step == "tap") {
        driver.Tap(words.Word());
    } else if (step == "drag") {
        const std::string_view node = words.Word();
        // The braces matter: they evaluate from left to right, so x is read before y. Arguments in
        // parentheses have no such order.
        driver.Drag(node, Vec2{words.Number(), words.Number()});
    } else if (step == "expect") {
        const std::string_view node = words.Word();
        driver.Expect(node, words.Rest());
    } else if (step == "tree") {
        fmt::print("{}", DescribeScreen(driver.Game()));
    } else if (step == "shot") {
        driver.Shot(words.Rest());
    } else if (step == "away") {
        driver.Away(words.Number());
    } else if (step == "quit") {
        driver.Quit();
    } else {
        Fail("there is no such step");
    }
    // Comes after the step because only then is it known how many words the step took.
    if (words.Any()) Fail("there are too many arguments");
}

}  // namespace

void RunScript(Driver& driver, std::string_view script) {
    int number = 0;
    for (const std::string& raw : Split(script, '\n')) {
        const std::string_view line = Trim(raw);
        // Counted before blank lines and comments are skipped, so that the number in an error
        // matches the script.
        ++number;
        if (line.empty() || line.front() == '#') continue;
        Assets::Reading(fmt::format("line {}: {}", number, line), [&] { RunStep(driver, Words(line)); });
    }
}

}  // namespace drive
