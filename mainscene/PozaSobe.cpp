/*
 * Poses the cat by calling a method of PodesavanjeModela by name when the object is enabled, and
 * gives the room's button its active look. Disabling only resets the button; the pose is not
 * undone.
 */
#include "mainscene/PozaSobe.h"

#include "engine/base/Log.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "mainscene/DugmeSoba.h"
#include "mainscene/PodesavanjeModela.h"

void PozaSobe::OnEnable() {
  if (dugmeSobe) dugmeSobe->PodesiStanjeDugmeta(true);
  if (!podModela || poza.empty()) return;
  // Size 0 is sent as an empty Value, not as the number 0.
  engine::Value arg = velicina ? engine::Value(velicina) : engine::Value();
  if (!podModela->CallMethod(poza, arg))
    engine::Log::Error(gameObject().name() + ": PodesavanjeModela has no pose \"" + poza + "\"");
}

void PozaSobe::OnDisable() {
  if (dugmeSobe) dugmeSobe->PodesiStanjeDugmeta(false);
}

ENGINE_CLASS(PozaSobe, engine::Component)
    .Field(ENGINE_FIELD(PozaSobe, podModela))
    .Field(ENGINE_FIELD(PozaSobe, poza))
    .Field(ENGINE_FIELD(PozaSobe, velicina))
    .Field(ENGINE_FIELD(PozaSobe, dugmeSobe));
