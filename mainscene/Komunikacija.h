#pragma once
// The hub: one component on a persistent object made in the first scene,
// living until the process ends (later copies destroy themselves). This half
// runs the launch: language, launch counter and first-run keys, the sound
// and notification switches, the second start step the intro calls, the
// loader switch, and what happens after every scene load and on resume.
// The host activity's messages reach its operations by name; a message
// the hub has no operation for is written out even with the log off.
// The device is reached through the first scene's bridges
// (MiscellaneousHelper, PermissionsController) and the volume service.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Ref.h"

class Komunikacija : public engine::Component {
 public:
  static inline engine::InstanceSlot<Komunikacija> instance;
  // The first load of the main scene (2) and of the in-between scene (1) in
  // this process have been seen.
  static inline bool inicijalnoProsao = false;
  static inline bool inicijalnoProsao2 = false;
  // A mini-game's rewarded video paid in this run: its end screen asks
  // for no interstitial.
  static inline bool miniGamesRewardedVideoWatched = false;

  // The loader was switched on or the language was set; the delayed
  // fallback then does nothing.
  bool poceoUcitavanjeScene = false;
  // Set by the start step; pause and resume are handled only after it.
  bool pauza = false;
  // Switched on to start the game outside the first scene.
  engine::Ref<engine::GameObject> loader;
  engine::Ref<engine::GameObject> mikrofonEkranAndroid;
  engine::Ref<engine::GameObject> mikrofonEkranAndroid2;
  // Switched on once the language is set (may be empty).
  engine::Ref<engine::GameObject> xmlObjekat;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

  // The second start step, called by the intro.
  void PostStart();
  // Switches the scene loader on; `pom` "pali" on a quiet device.
  void UpaliIgru(const std::string& pom);
  // The delayed fallback of PostStart.
  void UcitajGlavnuScenuIzIgre();
  void PodesiJezik(const std::string& jezik);
  // The device language again, when none is stored yet.
  void PokrenutUnityPreloader();
  void LoadStartSettings();
  void ProveriNet();
  void ProveraDozvola();
  void PodesiBalans();
  void BlockAllUnityClicks(bool block);
  void OtkaziNotifikacije();
  // A rewarded video for the placement; when it is watched to the end the
  // placement's owner is paid (OdgledaoVideoReklame).
  void PustiVideoReklame(const std::string& placement);
  // The payout: "skipSleep" wakes her through the sleep dialog, "food"
  // delivers the fridge's food, "minigames" + build index goes to the
  // game's handler object.
  void OdgledaoVideoReklame(const std::string& placement);
  // An interstitial at a named place (in a mini-game scene, the game's ad
  // name), at most one per 30 s of real time.
  void Reklame(const std::string& mesto);
  // Real time of the last interstitial asked for, and its place.
  double vremePoslednjeReklame = -1e9;
  std::string mestoPoslednjeReklame;
  // Sound back on as after a video ad; the argument is ignored.
  void UpaliZvukZaVideoReklame(const std::string& arg);

  // Whether the microphone permission is granted (false without the
  // permissions bridge).
  static bool CheckMicPermision();
  // Whether the host's package manager can launch the package.
  bool IsAppInstalled(const std::string& bundleID);

  // Scene-loaded handler, with the build index.
  void ucitanaScena(int index);
  engine::Routine CheckBlockedClicksOnSceneStart();
  engine::Routine ProveriInternetVisePutaPoslePauze();
};
