#pragma once
// The bridge to the platform's cloud-file service, which keeps the save-slot
// files in the player's cloud. This phone has none: asking it to fetch the
// files does nothing, so its report that files were stored never comes.
#include <string>

class CloudManagementBinder {
 public:
  // Fetches the slot files stored in the cloud into `folder`.
  static void SaveFilesFromCloud(const std::string& folder) { (void)folder; }
};
