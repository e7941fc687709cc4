/*
 * Turns the signals into one flag, which the handler sets and Received reads; it stays set until
 * the next Catch.
 */
#include "platform/QuitSignals.h"

#include <atomic>
#include <csignal>

namespace Platform::QuitSignals {
namespace {

std::atomic<bool> received = false;

}  // namespace

void Catch() {
    received = false;
    for (const int number : {SIGINT, SIGTERM, SIGHUP}) std::signal(number, [](int) { received = true; });
}

bool Received() {
    return received;
}

}  // namespace Platform::QuitSignals
