/*
 * Carries a sound from the microphone to its replay. ProveriSlushanje starts the capture and opens
 * a window in which Update compares each frame's loudness with PragCula; the result goes to
 * SlushanjeSkripta. Snimaj then opens a take on the capture that is still running, as it does not
 * start one itself. One-second checks follow each other until one stays quiet or the 7 s limit
 * passes, and PrestaniIPusti replays the clip. The coroutines and Update talk through the flags
 * slusha, snima, Provera, cuo and prestaoSnimanje. OnDisable clears them and OnEnable resets the
 * check counter, so the component goes off and on between takes.
 */
#include "mainscene/MicControlC.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/Microphone.h"
#include "engine/base/Log.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "mainscene/slusanjeIsmaranje.h"

using engine::Log;
using engine::Microphone;
using engine::Routine;

namespace {
constexpr const char* kParametar = "PricanjeVolume";
// In decibels: -80 is practically silence, while 0 leaves the level as it is.
constexpr float kUtisano = -80;
}  // namespace

void MicControlC::OnEnable() {
  brojacProvere = 0;
  if (engine::AudioSource* izvor = Izvor()) {
    izvor->pitch = 1;
    izvor->loop = true;
    izvor->mute = false;
  }
  Jacina(kUtisano);
  auto uredjaji = Microphone::devices();
  // An empty name means there is no device, and StartMicrophoneCor then refuses to start.
  selectedDevice = uredjaji.empty() ? "" : uredjaji.front();
  if (!Microphone::GetDeviceCaps(selectedDevice, minFreq, maxFreq)) minFreq = maxFreq = 0;
  // A failed query ends up here too. maxFreq is the rate the capture is started with, so it must
  // not stay 0.
  if (minFreq == 0 && maxFreq == 0) maxFreq = kPodrazumevanaFrekvencija;
}

void MicControlC::OnDisable() {
  StopMicrophone();
  StopCoroutine("Slushaj");
  StopCoroutine("Proveravanje");
  StopCoroutine("PocinjeSnimanje");
  slusha = snima = Provera = cuo = prestaoSnimanje = false;
  // Has to follow StopMicrophone, which puts the mixer back to 0 dB when a capture was running.
  Jacina(kUtisano);
}

void MicControlC::Jacina(float db) {
  if (mixer) mixer->SetFloat(kParametar, db);
}

// --- Listening window ----------------------------------------------------

void MicControlC::ProveriSlushanje() {
  Log::Debug("proverava slushanje");
  // Started under a name so that OnDisable can stop it.
  StartCoroutine("Slushaj", Slushaj());
}

Routine MicControlC::Slushaj() {
  engine::Resources::UnloadUnusedAssets();
  // A sound in the first half second is not heard.
  co_await engine::WaitForSeconds{0.5f};
  StartMicrophone();
  slusha = true;
  co_await engine::WaitForSeconds{3.0f};
  // Already cleared when Update has heard a sound and reported it. The microphone is then left
  // running, because the take goes on with the same capture.
  if (!slusha) co_return;
  slusha = false;
  StopMicrophone();
  if (SlushanjeSkripta) SlushanjeSkripta->ProverioSlushanje(false);
}

// --- The microphone ------------------------------------------------------

void MicControlC::StartMicrophone() {
  if (started) return;
  StartCoroutine("StartMicrophoneCor", StartMicrophoneCor());
}

// Starts the capture, waits for its first sample and only then plays the clip, so that
// GetAveragedVolume has something to measure.
Routine MicControlC::StartMicrophoneCor() {
  Log::Debug("mikrofon '" + selectedDevice + "' na " + std::to_string(Microphone::GetPosition(selectedDevice)));
  // With the game's sound turned down she does not listen.
  if (selectedDevice.empty() || engine::AudioListener::volume() < 1) {
    Log::Debug("mikrofon ne moze da se upali");
    co_return;
  }
  // Set before the wait: StopMicrophone does nothing while this is false, so the timeout below
  // could not end the capture.
  started = true;
  // The clip loops, so a longer capture overwrites its own beginning. Up to 3 s of listening and a
  // take of up to 7 s come to about the 10 s of kDuzinaKlipa; a shorter clip would lose the start
  // of the replay.
  auto klip = Microphone::Start(selectedDevice, true, kDuzinaKlipa, maxFreq);
  if (engine::AudioSource* izvor = Izvor()) izvor->clip = klip;
  const double t0 = engine::Time::realtimeSinceStartup();
  while (Microphone::GetPosition(selectedDevice) < 1) {
    Log::Debug("Microphone vrti se u while");
    co_await engine::WaitForEndOfFrame{};
    if (engine::Time::realtimeSinceStartup() - t0 > 1) {
      Log::Debug("Prosla 1 sekunda, mikrofon se nije pojavio -> return");
      StopMicrophone();
      co_return;
    }
  }
  if (engine::AudioSource* izvor = Izvor()) izvor->Play();
  // What is captured is measured, not heard.
  Jacina(kUtisano);
}

// The source keeps its clip, which is what PrestaniIPusti replays. The mixer ends at 0 dB, so a
// caller that wants silence has to mute after this call.
void MicControlC::StopMicrophone() {
  if (!started) return;
  started = false;
  if (engine::AudioSource* izvor = Izvor()) izvor->Stop();
  Microphone::End(selectedDevice);
  Jacina(0);
}

// The mean of the absolute sample values: 0.1 and -0.3 give 0.2, where a signed mean would let the
// two halves of a wave cancel out. Without a source or samples it is 0, which counts as silence.
float MicControlC::GetAveragedVolume() const {
  engine::AudioSource* izvor = Izvor();
  if (!izvor || amountSamples <= 0) return 0;
  std::vector<float> uzorci(static_cast<size_t>(amountSamples));
  izvor->GetOutputData(uzorci, 0);
  float zbir = 0;
  for (float s : uzorci) zbir += std::abs(s);
  return zbir / static_cast<float>(amountSamples);
}

void MicControlC::Update() {
  mTimer += engine::Time::deltaTime();
  sourceVolume = std::clamp(sourceVolume, 0.0f, 100.0f);
  if (engine::AudioSource* izvor = Izvor()) izvor->volume = sourceVolume / 100;
  // With the defaults an average of 0.1 gives 0.1 * 100 * 8 = 80, above the threshold of 50; the
  // average has to pass 0.0625 to be heard. At sourceVolume 0 nothing is.
  loudness = GetAveragedVolume() * sensitivity * (sourceVolume / 10);

  if (buttonToSpeak) {
    if (engine::Input::GetKeyDown("t")) StartMicrophone();
    if (engine::Input::GetKey("t") && mTimer >= mRefTime) {
      StopMicrophone();
      StartMicrophone();
      mTimer = 0;
    }
  } else if (micSelected) {
    if (!Microphone::IsRecording(selectedDevice)) StartMicrophone();
    // Starts a fresh capture each mRefTime seconds, by default as long as the clip.
    if (mTimer >= mRefTime) {
      StopMicrophone();
      StartMicrophone();
      mTimer = 0;
    }
  }
  if (engine::Input::GetKeyDown("g")) micSelected = false;

  if (slusha && loudness > PragCula) {
    // Cleared before the report, so the callback finds the window closed and later loud frames do
    // not report again.
    slusha = false;
    if (SlushanjeSkripta) SlushanjeSkripta->ProverioSlushanje(true);
    Log::Debug("Cuo je nesto");
  }
  if (snima && Provera && loudness > PragCula) {
    // One loud frame settles the window; Proveravanje reads cuo when its second is over.
    Provera = false;
    cuo = true;
  }
}

// --- Recording a take ----------------------------------------------------

void MicControlC::Snimaj() {
  Log::Debug("pocinje snimanje");
  snima = true;
  Vreme = static_cast<float>(engine::Time::time());
  // The 7 s limit runs beside the one-second checks. Whichever ends the take first sets
  // prestaoSnimanje, and the other then leaves it alone.
  StartCoroutine("PocinjeSnimanje", PocinjeSnimanje());
  PozoviOpetProveru();
}

void MicControlC::PozoviOpetProveru() {
  ++brojacProvere;
  Log::Debug("Sigurnosni brojac provere slusanja " + std::to_string(brojacProvere));
  // A take comes here once at its start and once after each window with sound, about eight times
  // in 7 s. The count passes 9 only when calls pile up without OnEnable resetting it; then all
  // stops, without a replay.
  if (brojacProvere > 9) {
    slusha = snima = false;
    StopMicrophone();
    if (SlushanjeSkripta) SlushanjeSkripta->ProverioSlushanje(false);
    return;
  }
  StartCoroutine("Proveravanje", Proveravanje());
}

// One check: sound leads to the next window, silence ends the take. The limit may have ended it
// during this second, hence the look at prestaoSnimanje.
Routine MicControlC::Proveravanje() {
  Provera = true;
  cuo = false;
  co_await engine::WaitForSeconds{1.0f};
  Provera = false;
  if (cuo) {
    Log::Debug("nastavi da snimas");
    PozoviOpetProveru();
  } else if (!prestaoSnimanje) {
    PrestaniIPusti();
  }
}

Routine MicControlC::PocinjeSnimanje() {
  co_await engine::WaitForSeconds{7.0f};
  if (!prestaoSnimanje) PrestaniIPusti();
}

void MicControlC::PrestaniIPusti() {
  prestaoSnimanje = true;
  snima = false;
  // Comes before Play, since it stops the source.
  StopMicrophone();
  Log::Debug("prestani da snimas i pusti ");
  engine::AudioSource* izvor = Izvor();
  if (izvor) izvor->mute = false;
  // StopMicrophone raises the level only if a capture was running; the replay needs it in either
  // case.
  Jacina(0);
  // The clip from the start of capture, heard this time.
  if (izvor) izvor->Play();
  // The length includes the last, quiet window: two windows with sound and one without give about
  // 3 s.
  if (SlushanjeSkripta) SlushanjeSkripta->Pushtam(static_cast<float>(engine::Time::time()) - Vreme);
}

ENGINE_CLASS(MicControlC, engine::Component)
    .Field(ENGINE_FIELD(MicControlC, selectedDevice))
    .Field(ENGINE_FIELD(MicControlC, sensitivity))
    .Field(ENGINE_FIELD(MicControlC, sourceVolume))
    .Field(ENGINE_FIELD(MicControlC, buttonToSpeak))
    .Field(ENGINE_FIELD(MicControlC, micSelected))
    .Field(ENGINE_FIELD(MicControlC, mRefTime))
    .Field(ENGINE_FIELD(MicControlC, amountSamples))
    .Field(ENGINE_FIELD(MicControlC, SlushanjeSkripta))
    .Field(ENGINE_FIELD(MicControlC, PragCula))
    .Field(ENGINE_FIELD(MicControlC, mixer))
    .Method(ENGINE_METHOD(MicControlC, ProveriSlushanje))
    .Method(ENGINE_METHOD(MicControlC, Snimaj))
    .Method(ENGINE_METHOD(MicControlC, StartMicrophone))
    .Method(ENGINE_METHOD(MicControlC, StopMicrophone))
    .Method(ENGINE_METHOD(MicControlC, PozoviOpetProveru));
