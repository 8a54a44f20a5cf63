/*
 * Keeps recent log lines in a bounded queue and prints them to standard error, with one mutex
 * guarding the queue and the switches. Write and Alert both go through Record; the switches decide
 * what is printed, not what is kept.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <deque>
#include <mutex>

namespace engine {
namespace {
constexpr size_t kKeep = 4096;
std::mutex gMutex;
std::deque<LogLine> gLines;
bool gEnabled = true;
bool gKeep = false;
bool gEcho = true;

// The caller must hold gMutex, which is not recursive. With 4096 lines kept, the oldest is dropped
// before the new one goes in.
void Record(LogLevel level, std::string_view text, bool shown) {
  if (gLines.size() >= kKeep) gLines.pop_front();
  gLines.push_back({level, std::string(text)});
  if (shown && gEcho) {
    // The view need not end in a null character, so its length is passed as the precision.
    std::fprintf(stderr, "[%s] %.*s\n", ToString(level), static_cast<int>(text.size()), text.data());
  }
}
}  // namespace

const char* ToString(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

void Log::Write(LogLevel level, std::string_view text) {
  std::lock_guard lock(gMutex);
  Record(level, text, gEnabled || gKeep);
}

void Log::Alert(std::string_view text) {
  std::lock_guard lock(gMutex);
  Record(LogLevel::Error, text, true);
}

void Log::SetEnabled(bool on) { std::lock_guard lock(gMutex); gEnabled = on; }
void Log::SetKeepOutput(bool on) { std::lock_guard lock(gMutex); gKeep = on; }
bool Log::Enabled() { std::lock_guard lock(gMutex); return gEnabled; }
void Log::SetEcho(bool on) { std::lock_guard lock(gMutex); gEcho = on; }

std::vector<LogLine> Log::Take() {
  std::lock_guard lock(gMutex);
  // Copying and clearing under one lock means no line recorded in between is lost.
  std::vector<LogLine> out(gLines.begin(), gLines.end());
  gLines.clear();
  return out;
}

std::vector<LogLine> Log::Lines() {
  std::lock_guard lock(gMutex);
  return {gLines.begin(), gLines.end()};
}

bool Log::Contains(std::string_view fragment) {
  std::lock_guard lock(gMutex);
  for (const auto& l : gLines)
    if (l.text.find(fragment) != std::string::npos) return true;
  return false;
}

void Log::Clear() { std::lock_guard lock(gMutex); gLines.clear(); }

}  // namespace engine
