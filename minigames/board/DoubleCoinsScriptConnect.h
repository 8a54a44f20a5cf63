#pragma once
// Match-3's first double-coins screen: watch a video, or refuse; refusing
// with 2 coins or more (100 or more by the back key) shows the bonus about
// to be missed.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
}

class DoubleCoinsScriptConnect : public engine::Component {
 public:
  static constexpr int kPragDugme = 2, kPragNazad = 100;
  engine::Ref<engine::AudioSource> KlikZvuk;
  engine::Ref<engine::GameObject> rez2dKamera, drugiEkranZaVideo, krajEkran;

  void Update() override;
  void KlikNa2DObjekat(const std::string& ime);
  // The shared video request of both screens.
  static void PustiVideo();
  static int Novci();
};
