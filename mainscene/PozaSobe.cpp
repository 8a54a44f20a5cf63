#include "mainscene/PozaSobe.h"

#include "engine/base/Log.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "mainscene/PodesavanjeModela.h"

void PozaSobe::OnEnable() {
  if (!podModela || poza.empty()) return;
  engine::Value arg = velicina ? engine::Value(velicina) : engine::Value();
  if (!podModela->CallMethod(poza, arg))
    engine::Log::Error(gameObject().name() + ": PodesavanjeModela has no pose \"" + poza + "\"");
}

ENGINE_CLASS(PozaSobe, engine::Component)
    .Field(ENGINE_FIELD(PozaSobe, podModela))
    .Field(ENGINE_FIELD(PozaSobe, poza))
    .Field(ENGINE_FIELD(PozaSobe, velicina));
