#pragma once
// What the two share-offer dialogs are told by the hub: which share went
// through, so that they pay that channel's offer.
// STAND-IN, until the share offers land: each only keeps the channels it
// was told of, in order, and pays nothing; no scene places them yet.
#include <string>
#include <vector>

#include "engine/core/Component.h"

class SharePonudeBaza : public engine::Component {
 public:
  std::vector<std::string> uspesniShareovi;

  void UspesanFacebookShare() { uspesniShareovi.push_back("facebook"); }
  void UspesanInstagramShare() { uspesniShareovi.push_back("instagram"); }
  void UspesanTwitterShare() { uspesniShareovi.push_back("twitter"); }
  void UspesanDefaultShare() { uspesniShareovi.push_back("default"); }
};
