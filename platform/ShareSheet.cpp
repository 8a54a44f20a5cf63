/*
 * Holds the process's current share sheet and supplies the offline one that stands in until
 * SetShare puts another in its place. The offline sheet keeps a list of requests and, for a caller
 * that gave a callback, posts a prepared answer to the main thread. The shares command works on
 * that same object: it either replaces the answer or returns the entries added since it last
 * looked.
 */
#include "platform/ShareSheet.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "platform/ServiceCommands.h"
#include "platform/Slot.h"

namespace platform {
namespace {
Slot<ShareSheet, OfflineShareSheet> gShare;
}

ShareSheet& Share() { return gShare.Get(); }
void SetShare(std::unique_ptr<ShareSheet> share) { gShare.Set(std::move(share)); }
OfflineShareSheet* OfflineShareOrNull() { return gShare.Offline(); }

const char* ToString(ShareOutcome o) {
  switch (o) {
    case ShareOutcome::Shared: return "shared";
    case ShareOutcome::Cancelled: return "cancelled";
    case ShareOutcome::Unknown: return "unknown";
  }
  return "?";
}

void OfflineShareSheet::Share(const ShareRequest& request, std::function<void(const ShareResult&)> done) {
  Record r{request, false};
  if (!request.filePath.empty()) {
    std::error_code ec;
    // The error_code overload does not throw; a path that cannot be checked counts as not found,
    // as does a directory.
    r.fileFound = std::filesystem::is_regular_file(request.filePath, ec);
    if (!r.fileFound) engine::Log::Warning("share: attachment not found: " + request.filePath);
  }
  shares_.push_back(r);
  engine::Log::Debug("share: " + request.text);
  if (!done) return;
  // The answer is copied now, so a SetAnswer made before the post runs does not change this
  // share's result.
  engine::MainThread::Post([done = std::move(done), answer = answer_] { done(answer); });
}

std::vector<OfflineShareSheet::Record> OfflineShareSheet::TakeNew() {
  // reported_ counts the entries already handed out: with 5 shares and reported_ at 3, entries 3
  // and 4 are returned. It stays a valid index because shares_ only grows.
  std::vector<Record> out(shares_.begin() + static_cast<long>(reported_), shares_.end());
  reported_ = shares_.size();
  return out;
}

void AddShareCommands() {
  engine::Commands::Add(
      "shares [answer shared|cancelled|unknown [APP]]",
      "list shares since the last call, or set how the share sheet answers",
      [](const engine::CommandArgs& a) -> engine::Json {
        auto& s = NeedOffline(OfflineShareOrNull(), "share sheet");
        if (!a.empty()) {
          if (a[0] != "answer" || a.size() < 2 || a.size() > 3)
            throw engine::CommandError("usage: shares [answer shared|cancelled|unknown [APP]]");
          ShareResult r;
          if (a[1] == "shared") r.outcome = ShareOutcome::Shared;
          else if (a[1] == "cancelled") r.outcome = ShareOutcome::Cancelled;
          else if (a[1] == "unknown") r.outcome = ShareOutcome::Unknown;
          else throw engine::CommandError("answer is shared, cancelled or unknown");
          r.app = a.size() == 3 ? a[2] : (r.outcome == ShareOutcome::Shared ? "com.example.chat" : "");
          s.SetAnswer(r);
          return {{"answer", a[1]}, {"app", r.app}};
        }
        engine::Json list = engine::Json::array();
        for (auto& r : s.TakeNew())
          list.push_back({{"text", r.request.text}, {"file", r.request.filePath},
                          {"file_name", r.request.fileName}, {"file_found", r.fileFound}});
        return {{"shares", list}};
      });
}

}  // namespace platform
