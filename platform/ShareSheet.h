#pragma once
// The phone's share sheet: text with at most one attached file; the result
// (shared, cancelled or no word) and the chosen app come back later on the
// main thread.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Lifetime.h"

namespace platform {

enum class ShareOutcome { Shared, Cancelled, Unknown };

struct ShareRequest {
  std::string text;
  std::string subject;
  std::string filePath;  // empty: text only
  std::string fileName;  // name the receiver sees; empty: the file's own
};

struct ShareResult {
  ShareOutcome outcome = ShareOutcome::Unknown;
  std::string app;  // package of the chosen app; empty when none
};

class ShareSheet {
 public:
  virtual ~ShareSheet() = default;
  // `done` may be empty (text shared without reading a result).
  virtual void Share(const ShareRequest& request, std::function<void(const ShareResult&)> done) = 0;
};

ShareSheet& Share();
void SetShare(std::unique_ptr<ShareSheet> share);

const char* ToString(ShareOutcome o);

// Offline default: records each share and answers as told (shared with a
// chat app unless told otherwise). An attachment that does not exist is
// recorded as missing; the real sheet would share nothing of it.
class OfflineShareSheet : public ShareSheet {
 public:
  struct Record {
    ShareRequest request;
    bool fileFound = false;
  };
  void Share(const ShareRequest& request, std::function<void(const ShareResult&)> done) override;
  void SetAnswer(ShareResult answer) { answer_ = std::move(answer); }
  const std::vector<Record>& Shares() const { return shares_; }
  // Shares since the last call (for the driver).
  std::vector<Record> TakeNew();

 private:
  ShareResult answer_{ShareOutcome::Shared, "com.example.chat"};
  std::vector<Record> shares_;
  size_t reported_ = 0;
};

OfflineShareSheet* OfflineShareOrNull();

}  // namespace platform
