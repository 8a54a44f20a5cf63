#include "progression/NoviLevelUp.h"

#include "core/Konstante.h"
#include "core/LevelKontroler.h"
#include "engine/core/ClassRegistry.h"

void NoviLevelUp::OnDisable() {
  PrivremeniPanel::OnDisable();
  Konstante::levelUpAktivan = false;
  if (auto* level = levelKontroler.get()) level->OmoguciPovecanjeLevela();
}

void NoviLevelUp::Zatvori() {
  gameObject().SetActive(false);
  PrivremeniPanel::Zatvori();
}

ENGINE_CLASS(NoviLevelUp, PrivremeniPanel).Field(ENGINE_FIELD(NoviLevelUp, levelKontroler));
