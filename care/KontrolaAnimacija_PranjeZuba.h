#pragma once
// The cat's second animation driver in the teeth-brushing scene: her idle
// while she waits there (every 3.1 s a wink, her dirty teeth or her clean
// teeth, by the brushing's progress) and her reactions through one integer,
// "IntSwitch", with fixed sounds of the scene's table.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class KontrolaPranjaZuba;
class KontrolaZvuka;
namespace engine { class Animator; }

class KontrolaAnimacija_PranjeZuba : public engine::Component {
 public:
  engine::Ref<engine::GameObject> ObjekatZaSlusanje;
  engine::Ref<engine::GameObject> parentRukeZaTut;
  engine::Ref<engine::GameObject> ShareEkran;
  engine::Ref<KontrolaPranjaZuba> kontrolaPranjaZuba;
  engine::Ref<engine::Animator> animatorPranjeZuba;
  engine::Ref<KontrolaZvuka> kojiZvuk;
  int brojacZaOdabirRandomExtendedAnimacije = 0;

  void Awake() override;

  void PustiIdle();
  void PustiIdleSvakiSledeciPut() { Reaguj(0); }
  void PustiAnimPricanje() { Reaguj(8); }
  void PustiAnimSlusanje() { Reaguj(7); }
  void PoceoPranjeZuba() { Reaguj(10); }
  void OpraoZube();
  void BrknuoUDesnoOko() { Reaguj(2, 4, 0.001f); }
  void BrknuoULevoOko();
  void UdaracUGlavu() { Reaguj(5, 58, 0.001f); }
  void PipanjeUsta();
  void PokazeDaSuMuPrljaviZubi() { Reaguj(6, 2, 0.6f); }
  void Namigne() { Reaguj(4, 5, 0.001f); }
  void PodesiPomeranjeUstaVodoravno(float pomeraj);
  void PodesiPomeranjeUstaUspravno(float pomeraj);
  void PokrenutAnimSlusanje();
  void SamoUdaracUGlavu() {}
  void UkljuciSlusanje(const std::string&) {}
  void UgasiSlusanje(const std::string&) {}

 private:
  // Stops the idle loop, sets "IntSwitch" and plays entry `zvuk` (when not
  // negative) after `kasnjenje` seconds.
  void Reaguj(int kod, int zvuk = -1, float kasnjenje = 0);
  void Postavi(int kod, int zvuk, float kasnjenje);
  void Sakrij(engine::GameObject* o);
  engine::Routine IdleLoop();
  engine::Routine Zvuk(int i, float kasnjenje);
};
