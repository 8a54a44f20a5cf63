#pragma once
// The colouring scene's two dialogs on one skeleton: while one is on,
// DialogsControl::dialogActive is set; the back key closes all dialogs; a
// tap on a name with "Button" clicks before it acts.
#include <string>

#include "creative/colouring/EkranBojanke.h"

class CommunicationColoringPages;
class DialogsControl;
class PaintScreen;
class SoundControl;

class ColoringDialog : public EkranBojanke {
 public:
  engine::Ref<CommunicationColoringPages> com;
  engine::Ref<DialogsControl> dialogCon;
  engine::Ref<SoundControl> soundCtrl;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  void NazadPusten() override { Zatvori(); }
  void Klik(const std::string& ime, const engine::RaycastHit& hit) override;
  virtual void Radi(const std::string& ime) = 0;
  void Zatvori();
};

// The reset confirmation: yes resets the picture through the paint screen.
class AreYouSureDialog : public ColoringDialog {
 public:
  engine::Ref<PaintScreen> paintScreen;
  engine::Ref<engine::GameObject> coinsHolderDugme;
  engine::Ref<engine::GameObject> mainCam;  // off while the dialog is open

  void OnEnable() override;
  void OnDisable() override;

 protected:
  void Radi(const std::string& ime) override;
};

class LowMemoDialog : public ColoringDialog {
 protected:
  void Radi(const std::string& ime) override;
};
