/*
 * Fills the year labels once at start, writing to an interface Text where the label has one and to
 * a TextMesh otherwise.
 */
#include "startup/firstscene/PodesiGodine.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/gfx/TextMesh.h"
#include "engine/ui/Text.h"

void PodesiGodine::Start() {
  engine::Transform* lista = content ? &content->transform() : &transform();
  // Starts past the spacer, so k = 1 writes 2019 and k = 21 writes 1999; a row without children is
  // skipped but still uses up its year.
  for (int k = 1; k < lista->childCount(); ++k) {
    engine::Transform* red = lista->GetChild(k);
    if (red->childCount() == 0) continue;
    engine::GameObject& natpis = red->GetChild(0)->gameObject();
    std::string godina = std::to_string(2020 - k);
    if (auto* t = natpis.GetComponent<engine::Text>()) t->text = godina;
    else if (auto* m = natpis.GetComponent<engine::TextMesh>()) m->text = godina;
  }
}

ENGINE_CLASS(PodesiGodine, engine::Component).Field(ENGINE_FIELD(PodesiGodine, content));
