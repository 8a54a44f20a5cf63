#pragma once
// The main scene's first microphone dialog (dialog 40, object
// "MikrofonEkranAndroid"): she needs to hear the player. Either button asks
// for the permission through the hub; the screen then shows only its
// background while the system question comes up, and closes. The hub closes
// it by name when the permission turns out to be granted already. Like
// every modal dialog it registers its name while shown, so that the room
// behind takes no tap meant for it.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "mainscene/MikrofonEkran.h"

class MikrofonEkranMainScenaAndroid : public MikrofonEkran {
 public:
  // The screen's background, drawn over its content while it closes.
  engine::Ref<engine::GameObject> pozadina;

  MikrofonEkranMainScenaAndroid() { imeDijaloga = "MikrofonEkranMainScenaAndroid"; }

  void Start() override;
  void OnEnable() override;
  void Akcija(const std::string& dugme) override;
  // Switches the screen off; the text is not used.
  void UgasiDijalog(const std::string& arg);

 private:
  engine::Routine TraziPermisijuKor();
  void UgasiSveOsimPozadine();
  int redPozadine_ = 0;
  bool pozadinaGore_ = false;
};
