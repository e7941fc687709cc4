/*
 * Counts the living marks under one mutex; the destructor that brings the count to zero wakes
 * every thread blocked in WaitForAll, which returns at once when none is left.
 */
#include "platform/PendingWork.h"

#include <condition_variable>
#include <mutex>

namespace Platform {
namespace {

std::mutex mutex;
std::condition_variable allFinished;
int pending = 0;

}  // namespace

PendingWork::PendingWork() {
    const std::lock_guard lock(mutex);
    ++pending;
}

PendingWork::~PendingWork() {
    const std::lock_guard lock(mutex);
    if (--pending == 0) allFinished.notify_all();
}

void PendingWork::WaitForAll() {
    std::unique_lock lock(mutex);
    allFinished.wait(lock, [] { return pending == 0; });
}

}  // namespace Platform
