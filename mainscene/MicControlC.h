#pragma once
// The microphone half of the talk-back loop, on the listening object: it
// captures the microphone into a looping clip that the object's audio
// source plays (silenced through the mixer's "PricanjeVolume" while it
// captures), measures the loudness of that source every frame, opens the
// 3 s listening window, records a take while one-second windows keep
// hearing sound (7 s at most), then plays the take back from the clip's
// start and hands its length to the talk-back controller.
#include <memory>
#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class slusanjeIsmaranje;

class MicControlC : public engine::Component {
 public:
  static constexpr int kDuzinaKlipa = 10;  // seconds of the looping capture clip
  static constexpr int kPodrazumevanaFrekvencija = 44100;

  std::string selectedDevice;
  float sensitivity = 100;
  float loudness = 0;
  float sourceVolume = 80;  // percent, held to 0..100
  bool buttonToSpeak = false;
  int minFreq = 0, maxFreq = 0;
  bool micSelected = false;
  float mTimer = 0;
  float mRefTime = 10;
  int amountSamples = 256;
  bool slusha = false;  // the listening window waits for a first sound
  bool snima = false;   // a take is being recorded
  engine::Ref<slusanjeIsmaranje> SlushanjeSkripta;
  float PragCula = 50;  // a frame louder than this counts as sound
  float Vreme = 0;      // game time when the take began
  std::shared_ptr<engine::AudioMixer> mixer;
  bool started = false;
  bool Provera = false;  // a one-second check window is open
  bool cuo = false;      // the open window heard sound
  bool prestaoSnimanje = false;
  int brojacProvere = 0;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // Opens the listening window (after half a second).
  void ProveriSlushanje();
  void Snimaj();
  void StartMicrophone();
  void StopMicrophone();
  void PozoviOpetProveru();

 private:
  engine::Routine Slushaj();
  engine::Routine StartMicrophoneCor();
  engine::Routine Proveravanje();
  engine::Routine PocinjeSnimanje();
  // Ends the take and plays it back; once per take.
  void PrestaniIPusti();
  float GetAveragedVolume() const;
  void Jacina(float db);
  engine::AudioSource* Izvor() const { return GetComponent<engine::AudioSource>(); }
};
