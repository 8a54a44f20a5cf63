#pragma once
// The update check, on the persistent hub object: once the host has told the
// hub the installed version code, the version document is read (from the web
// address in the settings, or from the file the driver names) and
// Konstante::imaUpdate says whether the store has a newer version. The
// navigator offers the update at the next start of the main scene.
//
// The document comes from outside: it is read with a time-out and a size
// limit, and anything but a JSON object with whole-number versions counts
// as "no version" (-1), which never offers an update.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class HttpRequest;
}

class ForcedUpdateHelper : public engine::Component {
 public:
  struct JsonKlasa {
    int app_version_goole_play = -1;
    int app_version_ios = -1;  // not read on this platform
  };

  // Where the version document is; empty: the settings' address.
  std::string jsonLink;
  // Seconds the download may take before it counts as an error.
  float vremeCekanja = 10;

  // The store's version code from the last document read; -1 before one.
  static inline int verzijaIgreIzJsona = -1;

  void Awake() override;

  // Called by the hub when the host reports the installed version code.
  void InitializeUpdateCheck();
  // The check started last (running while the document is awaited).
  engine::RoutineHandle provera;
  // The store has a newer version than the installed one (both known).
  static bool CheckUpdateRequired();
  void ParseGooglePlayVersion(const std::string& jsonString);

 private:
  engine::Routine GetAppVersion();
  std::shared_ptr<engine::HttpRequest> zahtev_;
};
