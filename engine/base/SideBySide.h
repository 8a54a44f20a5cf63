#pragma once
// A handful of independent jobs shared out on short-lived threads.
#include <cstddef>
#include <functional>

namespace engine {

// Runs `job(i)` for every i in [0, n) on up to `threads` threads, the
// calling one among them, each taking the next i nobody has taken; back
// once every job is done.
void SideBySide(size_t n, int threads, const std::function<void(size_t)>& job);

}  // namespace engine
