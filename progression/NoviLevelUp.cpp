#include "progression/NoviLevelUp.h"

#include "core/ItemsControllScript.h"
#include "core/Konstante.h"
#include "core/LevelKontroler.h"
#include "engine/core/ClassRegistry.h"

void NoviLevelUp::OnEnable() {
  PrivremeniPanel::OnEnable();
  if (auto* items = itemsControll.get()) items->SetNewLevelUpDrop();
}

void NoviLevelUp::OnDisable() {
  PrivremeniPanel::OnDisable();
  Konstante::levelUpAktivan = false;
  if (auto* level = levelKontroler.get()) level->OmoguciPovecanjeLevela();
}

void NoviLevelUp::Zatvori() {
  gameObject().SetActive(false);
  PrivremeniPanel::Zatvori();
}

ENGINE_CLASS(NoviLevelUp, PrivremeniPanel)
    .Field(ENGINE_FIELD(NoviLevelUp, levelKontroler))
    .Field(ENGINE_FIELD(NoviLevelUp, levelNumberText))
    .Field(ENGINE_FIELD(NoviLevelUp, itemsControll));
