/*
 * Checks web addresses and holds the opener that receives them. OfflineWebOpener::Open tests an
 * address with IsWebAddress, records it and hands it to the desktop opener if one is set; the web
 * command returns what was recorded since its last call.
 */
#include "platform/WebOpener.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "platform/ServiceCommands.h"
#include "platform/Slot.h"

namespace platform {
namespace {
Slot<WebOpener, OfflineWebOpener> gWeb;
}

WebOpener& Web() { return gWeb.Get(); }
void SetWeb(std::unique_ptr<WebOpener> web) { gWeb.Set(std::move(web)); }
OfflineWebOpener* OfflineWebOrNull() { return gWeb.Offline(); }

bool IsWebAddress(const std::string& url) {
  std::string head;
  for (char c : url.substr(0, 8)) head += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  size_t rest = 0;
  if (head.rfind("https://", 0) == 0) rest = 8;
  else if (head.rfind("http://", 0) == 0) rest = 7;
  else return false;
  if (url.size() <= rest) return false;
  // No blanks or control characters: the opener gets one address, nothing more.
  return std::none_of(url.begin(), url.end(), [](char c) {
    unsigned char u = static_cast<unsigned char>(c);
    // Bytes from 0x80 up pass, so UTF-8 text in an address is accepted.
    return u <= 0x20 || u == 0x7f;
  });
}

bool OfflineWebOpener::Open(const std::string& url) {
  if (!IsWebAddress(url)) {
    engine::Log::Warning("web: refused to open a non-web address");
    return false;
  }
  opened_.push_back(url);
  if (opener_) opener_(url);
  else engine::Log::Debug("web: open " + url);
  return true;
}

std::vector<std::string> OfflineWebOpener::TakeNew() {
  std::vector<std::string> out(opened_.begin() + static_cast<long>(reported_), opened_.end());
  reported_ = opened_.size();
  return out;
}

void AddWebCommands() {
  engine::Commands::Add("web", "web addresses opened outside the game (store pages...) since the last call",
                        [](const engine::CommandArgs& a) -> engine::Json {
                          engine::Commands::NeedArgs(a, 0, "web");
                          return {{"opened", NeedOffline(OfflineWebOrNull(), "web opener").TakeNew()}};
                        });
}

}  // namespace platform
