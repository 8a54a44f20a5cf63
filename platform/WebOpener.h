#pragma once
// Opens a web address outside the game. Only http and https addresses are
// passed on; anything else is refused with a log line.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class WebOpener {
 public:
  virtual ~WebOpener() = default;
  // True when the address was passed on.
  virtual bool Open(const std::string& url) = 0;
};

WebOpener& Web();
void SetWeb(std::unique_ptr<WebOpener> web);

// "http://..." or "https://..." (scheme in any case) with something after it.
bool IsWebAddress(const std::string& url);

// Offline default: in the window the host sets the desktop opener; headless
// the address is only recorded.
class OfflineWebOpener : public WebOpener {
 public:
  bool Open(const std::string& url) override;
  void SetDesktopOpener(std::function<void(const std::string&)> opener) { opener_ = std::move(opener); }
  const std::vector<std::string>& Opened() const { return opened_; }
  // Addresses opened since the last call (for the driver).
  std::vector<std::string> TakeNew();

 private:
  std::function<void(const std::string&)> opener_;
  std::vector<std::string> opened_;
  size_t reported_ = 0;
};

OfflineWebOpener* OfflineWebOrNull();

}  // namespace platform
