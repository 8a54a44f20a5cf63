#pragma once
// A room's button in the room bar: the active look while its room is shown,
// and the need meter it carries: a liquid that fills the button's window
// in the meter's colour, with a wave on top that rises with it and ripples
// when the meter rises, and the room's icon held still in front of it.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/gfx/Gradient.h"

class DugmeSoba : public engine::Component {
 public:
  engine::Ref<engine::GameObject> AktivnoDugme;
  engine::Gradient gradColor;                     // the meter's colour by its value / 100
  engine::Ref<engine::GameObject> progressGame;   // carries the fill image
  engine::Ref<engine::GameObject> imageTalas;     // the wave, animator trigger "talasaj"; may be unset
  engine::Ref<engine::GameObject> imageIcoIspredTalas;  // the icon in front of the wave; may be unset
  float prethodniProgres = 0;
  bool setTrigger = false;  // a rise came while the wave's animator was not ready

  void PodesiStanjeDugmeta(bool arg);
  // `prog` 0..100.
  void PodesiProgress(float prog);
  void Update() override;

  // The wave's and the icon's heights in the window for a meter value.
  static float VisinaTalasa(float prog) { return prog * 1.71f + 5; }
  static float VisinaIkonice(float prog) { return 77.37107f - VisinaTalasa(prog); }

 private:
  bool Talasaj();  // fires "talasaj" when the wave's animator can take it
};
