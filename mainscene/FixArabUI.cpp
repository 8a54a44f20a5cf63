/*
 * Runs the object's text through the right-to-left shaper once, taking the interface text if there
 * is one and the 3D text otherwise.
 */
#include "mainscene/FixArabUI.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/gfx/TextMesh.h"
#include "engine/text/Shaping.h"
#include "engine/ui/Text.h"

void FixArabUI::OnEnable() {
  if (sredjen) return;
  // Set even when neither component is found, so later enables do nothing.
  sredjen = true;
  if (auto* tekst = gameObject().GetComponent<engine::Text>()) tekst->text = engine::Shaping::RightToLeft(tekst->text);
  else if (auto* mesh = gameObject().GetComponent<engine::TextMesh>()) mesh->text = engine::Shaping::RightToLeft(mesh->text);
}

ENGINE_CLASS(FixArabUI, engine::Component).Field(ENGINE_FIELD(FixArabUI, sredjen));
