#pragma once
// The missions screen's controller (one per main scene, on the object
// "KontrolaZadatakaMisija"): it chooses the three active missions, shows
// the uncollected-reward badges, builds the screen's rows from the stored
// marks each time the screen opens and pays a collected reward.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class CoinsKontroler;

class KontrolaZadataka : public engine::Component {
 public:
  static inline engine::InstanceSlot<KontrolaZadataka> kontrolaMisija;
  static constexpr int kNajviseRedova = 3;

  engine::Ref<CoinsKontroler> kontrolaNovcica;
  // The rows' parent; its children are the rows in display order.
  engine::Ref<engine::GameObject> sliderHolder;
  // Badges shown while some done mission waits to be collected.
  std::vector<engine::Ref<engine::GameObject>> brojNeSakupljenihMisija;
  // The row index from which the next row object is looked for.
  int NovibrojMisije = 0;
  // The first row's height, and the step down to the next (local units).
  float YPoz = 2.25f;
  float razmakRedova = 1.9f;

  void Awake() override;
  void OnDestroy() override;

  void PodesiMisije();
  void PodesiAktivneMisije();
  void ProveriZavrseneMisije();
  bool DaLiJeIspunjenaMisija(int red) const;
  bool DaLiJePokupioNagradu(int red) const;

  void PodesiSveMisije();
  void DodajJednoDugme();
  void DodajDugme(int red);
  void SortirajMisije();
  // Pays a done, uncollected row and replaces its row object; anything
  // else is refused (false).
  bool PokupiNagraduZaMisiju(int red);
  void UnistiSveElemente();

 private:
  engine::GameObject* Red(const std::string& ime) const;
  engine::Routine SortirajElemente(engine::Ref<engine::GameObject> red);
};
