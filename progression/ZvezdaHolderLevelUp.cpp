/*
 * Keeps the star holder's starting place between showings, moves it to another parent on request
 * and writes the two level labels. The first OnEnable records the local position and later ones
 * restore it, so the holder must stand in its proper place when first enabled.
 */
#include "progression/ZvezdaHolderLevelUp.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/Transform.h"
#include "engine/gfx/TextMesh.h"

void ZvezdaHolderLevelUp::OnEnable() {
  if (prviPut) {
    // Recording again would adopt wherever the last showing left the holder.
    prviPut = false;
    startPosition = transform().localPosition();
  } else {
    transform().setLocalPosition(startPosition);
  }
}

void ZvezdaHolderLevelUp::SetState(int state) {
  starState = state;
  // State 0 picks centerPosition and 3 picks dialogPosition2; state 1, for instance, is only
  // stored in starState.
  const engine::Ref<engine::GameObject>* mesto = state == 0 ? &centerPosition : state == 3 ? &dialogPosition2 : nullptr;
  if (!mesto || !*mesto) return;
  // The holder joins the marker's parent, becoming its sibling, not its child.
  if (engine::Transform* roditelj = (*mesto)->transform().parent()) transform().SetParent(roditelj);
}

void ZvezdaHolderLevelUp::SetTextsAndAnimate(const std::string& level, const std::string& broj) {
  if (levelText) levelText->text = level;
  if (levelNumberText) levelNumberText->text = broj;
}

ENGINE_CLASS(ZvezdaHolderLevelUp, engine::Component)
    .Field(ENGINE_FIELD(ZvezdaHolderLevelUp, starState))
    .Field(ENGINE_FIELD(ZvezdaHolderLevelUp, centerPosition))
    .Field(ENGINE_FIELD(ZvezdaHolderLevelUp, dialogPosition))
    .Field(ENGINE_FIELD(ZvezdaHolderLevelUp, dialogPosition2))
    .Field(ENGINE_FIELD(ZvezdaHolderLevelUp, scaleCenter))
    .Field(ENGINE_FIELD(ZvezdaHolderLevelUp, scaleDialog))
    .Field(ENGINE_FIELD(ZvezdaHolderLevelUp, levelText))
    .Field(ENGINE_FIELD(ZvezdaHolderLevelUp, levelNumberText))
    .Field(ENGINE_FIELD(ZvezdaHolderLevelUp, startPosition))
    .Field(ENGINE_FIELD(ZvezdaHolderLevelUp, prviPut))
    .Field(ENGINE_FIELD(ZvezdaHolderLevelUp, speed))
    .Method(ENGINE_METHOD(ZvezdaHolderLevelUp, SetState));
