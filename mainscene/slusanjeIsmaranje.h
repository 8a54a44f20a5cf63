#pragma once
// The talk-back controller on the listening object: switching the object
// on starts a cycle (listen, record, play back), switching it off ends it.
// It moves the cat to her listening and talking rows, and while the take
// plays back it opens her mouth ("OtvorenaUsta") from the low bands of the
// listener's spectrum.
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class KontrolaAnimacija;
class KontrolaZvuka;
class MicControlC;

class slusanjeIsmaranje : public engine::Component {
 public:
  static constexpr int kBrojUzoraka = 1024;
  static constexpr int kBrojOpsega = 8;

  engine::Ref<engine::Animator> AvatarAnimator;
  engine::Ref<KontrolaZvuka> pustiZvuk;
  engine::Ref<KontrolaAnimacija> animacije;
  engine::Ref<MicControlC> MikrofonSkripta;
  bool Prica = false;  // the take plays back; the mouth follows the spectrum
  std::vector<float> samples = std::vector<float>(kBrojUzoraka);
  float pom = 0;       // mouth target of this frame
  float drugipom = 0;  // smoothed mouth opening, 0..1
  int count = 0;
  std::vector<float> curValues = std::vector<float>(kBrojOpsega);
  float OtvaranjeUsta = 15;

  void OnEnable() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

  // The listening window's answer: a sound was heard (record) or not (end).
  void ProverioSlushanje(bool cuo);
  // Plays back a take of `time` seconds.
  void Pushtam(float time);
  void PrekiniSlushanje();

 private:
  engine::Routine CekajGovor(float time);
  void PomeriUsta();
};
