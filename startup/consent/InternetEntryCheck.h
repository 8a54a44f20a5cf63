#pragma once
// The consent scene's internet gate: without a connection it shows the
// "no internet" dialog (go online: the Wi-Fi settings; exit: to the
// background) and the consent flow waits; with one it hides the dialog and
// switches the consent objects on. The test runs 0.5 s after the start and
// again on each resume, never otherwise.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "mainscene/DijalogSkelet.h"

namespace engine {
class TextMesh;
}

class InternetEntryCheck : public DijalogSkelet {
 public:
  engine::Ref<engine::GameObject> NoInternetStartDialog;
  engine::Ref<engine::GameObject> GPDControllerObj;
  engine::Ref<engine::GameObject> GPDControllerDesign;
  engine::Ref<engine::TextMesh> nointernetText;
  engine::Ref<engine::TextMesh> goonlineText;
  engine::Ref<engine::TextMesh> exitText;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;

  void CheckInternet();
  void KlikNa2DObjekat(const std::string& ime) override;
  void LocalizeText();
};
