/*
 * Starts a program with files as its three standard streams, waits for it and reads back what it
 * wrote. Files instead of pipes mean that a program with much to say never blocks on a full pipe,
 * and that its input ends after the given text. `_result` stays empty until the program has been
 * waited for, and the other methods go by it.
 */
#include "programs/Process.h"

#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/storage/Files.h"

namespace Testing {

using namespace std::chrono_literals;

Process::Process(std::vector<std::string> arguments, const std::string& input) {
    std::vector<char*> pointers;
    pointers.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    // The argument list has to end with a null pointer.
    pointers.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, _streams.Write("in", input).c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, _streams.Write("out", "").c_str(), O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, _streams.Write("errors", "").c_str(), O_WRONLY, 0);
    posix_spawn_file_actions_addchdir_np(&actions, _streams.Path().c_str());
    const int error = posix_spawnp(&_id, pointers[0], &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // `posix_spawnp` returns its error instead of setting `errno`. Throwing here skips the
    // destructor, so no process is signalled that never started.
    if (error != 0) throw std::system_error(error, std::generic_category(), "cannot start " + arguments[0]);
}

Process::~Process() {
    if (_result) return;
    Signal(SIGKILL);
    // Collects the killed child, which would otherwise stay behind as a zombie.
    waitpid(_id, nullptr, 0);
}

std::string Process::Built(const std::string& name) {
    // Finds programs in the folder of the running test, whatever the current directory is.
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

void Process::Signal(int number) const {
    // Once the child has been collected, the system may give its id to another process.
    if (!_result) kill(_id, number);
}

int Process::Finish() {
    if (!_result) {
        int status = 0;
        Await("a program to end", [&] { return waitpid(_id, &status, WNOHANG) == _id; });
        // A child can be collected only once, so the result is kept. A normal end gives the exit
        // code, a signal its negative number: `SIGKILL` gives -9.
        _result = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }
    return *_result;
}

std::string Process::Output() const {
    return Platform::Files::Read(_streams / "out");
}

std::string Process::Errors() const {
    return Platform::Files::Read(_streams / "errors");
}

void Await(const std::string& what, const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 1min;
    // The condition is tried at least once, and before the deadline is looked at.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("Gave up waiting for " + what);
        std::this_thread::sleep_for(10ms);
    }
}

}  // namespace Testing
