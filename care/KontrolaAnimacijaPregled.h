#pragma once
// The cat's animation driver in the doctor's check: it writes fixed numbers
// into her animator's "BrojAnimacije" (0 idle, 1 extended idle, 3 vitamins,
// 4 temperature, 5 the monitor, 6 blood pressure, 7-9 the gel, 200 the head
// follows the finger), loops an extended idle on every third 3.1-s beat and
// plays each reaction's sounds after their delays. ReturnToIdlePatchPregled,
// on the animator's states, sends her back to idle when a state has played.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Ref.h"

class KontrolaZvuka;
class KontrolaPregled;

class KontrolaAnimacijaPregled : public engine::Component {
 public:
  engine::Ref<engine::Animator> animatorPregled;
  engine::Ref<engine::GameObject> ObjekatZaSlusanje;
  engine::Ref<engine::GameObject> parentRukeZaTut;
  engine::Ref<engine::GameObject> ShareEkran;
  engine::Ref<KontrolaPregled> kontrolaPregled;
  engine::Ref<KontrolaZvuka> kojiZvuk;
  static inline engine::InstanceSlot<KontrolaAnimacijaPregled> instance;
  int brojacZaOdabirRandomExtendedAnimacije = 0;

  void OnEnable() override { instance = this; }
  void OnDisable() override { instance.Clear(this); }
  void Start() override;

  void PustiIdle();
  void VratiUIdlePoPotrebi(float posleKolikoVremena);
  void PustiAnimaciju(int index);
  void PustiAnimPracenjePrsta() { PustiAnimaciju(200); }
  void PratiPrstVod(float v);
  void PratiPrstUsp(float v);
  void MeriPritisak();
  void MeriTemperaturu();
  void GledaUMonitor();
  void PijeVitamine();
  void StaviGelPocetak();
  void StaviGelSredina() { PustiAnimaciju(8); }
  void StaviGelKraj() { PustiAnimaciju(9); }
  void PustiRandomExtendedAnimaciju();
  void UgasiSlusanje(const std::string&) {}
  engine::Routine PustiZvukSaKasnjenjem(int zvuk, float time);

 private:
  void Broj(int n);
  void Zvuk(int entry, float posle);
  engine::Routine PustiExtendedAnim();
  engine::Routine VratiUIdle(float t);
  engine::Routine StavljanjeGela();
};

class ReturnToIdlePatchPregled : public engine::StateMachineBehaviour {
 public:
  void OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo& s, int) override;
};
