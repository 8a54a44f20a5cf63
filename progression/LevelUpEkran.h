#pragma once
// The older full-screen level-up views ("2LevelUpEkran", the growth view
// "17LevelUpEkranRaste" and the one past the last level). Nothing opens
// them any more; the level-up dialog took their place. Shown, they quiet
// the cat and the dialogs and take taps after 4 s: an unlocked element's
// button, or anywhere else back to the room.
#include <string>
#include <vector>

#include "mainscene/DijalogSkelet.h"

class ElementsToUnlockInterface;
class ItemsControllScript;
class KontrolaAnimacija;
class LevelKontroler;
class KontrolaZvuka;

class LevelUpEkran : public DijalogSkelet {
 public:
  engine::Ref<KontrolaAnimacija> animacije;
  engine::Ref<ItemsControllScript> itemsControll;
  engine::Ref<LevelKontroler> levelKontrola;
  engine::Ref<KontrolaZvuka> kojiZvuk;  // the scene's sound table
  bool mozeKlik = false;
  std::vector<engine::Ref<ElementsToUnlockInterface>> dugmiciElementi;

  void OnEnable() override;
  void OnDisable() override;
  void Otpusten(engine::GameObject* pritisnut, engine::GameObject* pusten) override;
  void KlikNa2DObjekat(const std::string& ime) override;
  void OmoguciKlik() { mozeKlik = true; }
};
