#pragma once
// The end screen of a mini-game run (the copy whose results the game fills
// in): the first showing counts the run and logs its end event; restart
// loads the scene again, quit and the back key switch on the return
// loader. Leaving by a button asks for an interstitial, unless a mini-game
// video was watched in this run.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class Camera;
}  // namespace engine

class KrajIgrice : public engine::Component {
 public:
  engine::Ref<engine::AudioSource> KlikZvuk;
  engine::Ref<engine::AudioSource> pozadinskiZvuk;
  engine::Ref<engine::GameObject> rez2dKamera;
  int KojaIgrica = 0;
  engine::Ref<engine::GameObject> loader;
  engine::Ref<engine::GameObject> leaderBoardDugme, leaderBoardOkvir, restartDugme, restartOkvir;
  engine::Ref<engine::GameObject> dialogRegular, dialogNative;
  engine::Ref<engine::GameObject> tekstovi, isprekidanaObjekat, wonObjekat, closeDugme;
  engine::Ref<engine::GameObject> leaderBoardOkvirNative, restartOkvirNative;

  void OnEnable() override;
  void Update() override;

  void ProveriNative();
  void ProveriStore();
  // The run counted, its end event logged (the scene's build index).
  static void Knjizi();
  // The object under a screen point, through `kamera` (the scene's main
  // camera when none is given); nothing while taps are blocked. Every
  // mini-game screen casts its taps so.
  static engine::GameObject* RaycastFunct(engine::Vector3 tacka, engine::Camera* kamera = nullptr);
  // A button tapped on a mini-game screen: the press marks the object under
  // it in `drzan`, a release on the same object taps it by name.
  static void Pritisak(engine::Ref<engine::GameObject>& drzan, const std::function<void(const std::string&)>& tap);
  virtual void KlikNa2DObjekat(const std::string& ime);
  void OtvoriNativeAd();

  // Reloading the scene that is on (the end and pause screens' restart).
  static engine::Routine LoadScene();
  static engine::Routine PustiReklame();

 private:
  bool prikazan_ = false;
  void Klik() const;
};
