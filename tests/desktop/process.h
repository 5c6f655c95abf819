#pragma once

#include "support/fixtures.h"

namespace tests {

/// A running command whose output, errors included, can be read. It is ended with the test.
class Process {
public:
    explicit Process(std::vector<std::string> command);
    Process(Process&&) = delete;
    ~Process();

    /// Reads on until the output holds this text. False if the process ends or takes far too long.
    bool Says(std::string_view text);
    /// Reads what comes for this long, so that the process never waits for its output to be taken.
    void ReadFor(std::chrono::microseconds time);
    void Signal(int number) const;
    /// Its exit code, or -1 if it had to be killed.
    int Finish();
    int Id() const { return id; }

    std::string output;

private:
    bool ReadMore();

    int id = 0;
    int pipe = -1;
};

}  // namespace tests
