#pragma once
// A second consent path, through the maker's own Android consent library
// (the start flow does not use it): the status is asked with the player's
// under-age flag, and the library answers through one of three callbacks.
// Where the library is not there (any platform but its Android build) the
// requests go nowhere and no callback comes.
#include <functional>
#include <string>

class GDPRBridge {
 public:
  struct TestMode {
    bool testModeActive = false;
    std::string testDeviceHasId;
  };
  using Callback = std::function<void()>;

  // The library's calls, as its Android side takes them; none without it.
  struct Library {
    virtual ~Library() = default;
    virtual void Call(const std::string& method, const std::string& argument) = 0;
  };
  // Set once by the platform that has the library; null elsewhere.
  static void SetLibrary(Library* library) { library_ = library; }

  static void SetTestMode(const TestMode& testModedata);
  static void SetNewKillSwitchLink(const std::string& newKillSwitchLink);
  static void RequestGDPRStatus(bool isUnderAge, Callback formAccepted, Callback formNotRequired,
                                Callback presentCustomForm);
  static void RequestGDPRStatus(bool isUnderAge, Callback formAccepted, Callback formNotRequired,
                                Callback presentCustomForm, const TestMode& testModedata);

  // The library's answers.
  static void GoogleFormAccepted();
  static void GoogleFormNotRequired();
  static void PresentCustomGdprFormIfNeeded();

 private:
  static inline Library* library_ = nullptr;
  static inline Callback accepted_, notRequired_, custom_;
};
