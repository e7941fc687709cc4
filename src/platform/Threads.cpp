#include "platform/Threads.h"

#include <string>

#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

namespace Platform {

void MakeBackgroundThread(std::string_view name) {
    constexpr std::size_t LongestName = 15;
    constexpr int ExtraNiceness = 5;

    // The thread works just as well when either is refused.
    pthread_setname_np(pthread_self(), std::string(name.substr(0, LongestName)).c_str());
    const auto thread = static_cast<id_t>(gettid());
    setpriority(PRIO_PROCESS, thread, getpriority(PRIO_PROCESS, thread) + ExtraNiceness);
}

}  // namespace Platform
