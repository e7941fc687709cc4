#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "platform/storage/TemporaryFolder.h"

namespace Testing {

/// Another program, with its three streams in files. It is killed if it is still running when this dies.
class Process {
public:
    explicit Process(std::vector<std::string> arguments, const std::string& input = "");
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    /// The path of one of our programs, which are built beside the tests.
    static std::string Built(const std::string& name);

    void Signal(int number) const;

    /// Waits for the end. Returns the exit code, or minus the number of the signal that killed it.
    int Finish();

    std::string Output() const;
    std::string Errors() const;

private:
    Platform::TemporaryFolder _streams;
    pid_t _id = 0;
    std::optional<int> _result;
};

/// Polls in real time. Throws when the condition has not come true within a minute.
void Await(const std::string& what, const std::function<bool()>& condition);

}  // namespace Testing
