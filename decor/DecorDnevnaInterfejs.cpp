/*
 * Remembers the local positions of the room and the consoles and writes them back on closing.
 * SetObjects has to run before the view moves anything and before ReturnObjects; a second call
 * after a move would overwrite the start positions.
 */
#include "decor/DecorDnevnaInterfejs.h"

#include "decor/DecorInterfejs.inc"
#include "engine/core/ClassRegistry.h"

template class DecorInterfejs<DecorDnevna>;

void DecorDnevnaInterfejs::SetObjects() {
  if (!dnevnaSoba3D) return;
  engine::Transform* deda = dnevnaSoba3D->transform().parent();
  deda = deda ? deda->parent() : nullptr;
  // The shadow is found by place and name: the first child of the room's grandparent, called
  // "Senka". If it isn't there, senkaDnevna stays as it was.
  if (deda && deda->childCount() > 0 && deda->GetChild(0)->gameObject().name() == "Senka") {
    senkaDnevna = &deda->GetChild(0)->gameObject();
    senkaDnevna->SetActive(false);
  }
  pocetna1 = dnevnaSoba3D->transform().localPosition();
  if (konzole) pocetna3 = konzole->transform().localPosition();
}

void DecorDnevnaInterfejs::ReturnObjects() {
  // Without the room the consoles and the shadow are left alone too.
  if (!dnevnaSoba3D) return;
  dnevnaSoba3D->transform().setLocalPosition(pocetna1);
  if (konzole) konzole->transform().setLocalPosition(pocetna3);
  if (senkaDnevna) senkaDnevna->SetActive(true);
}

void DecorDnevnaInterfejs::OtvoriSobu(KontrolaProtokaKrozEkrane& n) { n.UpaliSobuDnevnu(); }

static const engine::ClassBuilder<DecorDnevnaInterfejs> kKlasa =
    DecorInterfejsPolja(engine::ClassBuilder<DecorDnevnaInterfejs>("DecorDnevnaInterfejs").Base<engine::Component>())
        .Field(ENGINE_FIELD(DecorDnevnaInterfejs, btn_Pod_Dugme))
        .Field(ENGINE_FIELD(DecorDnevnaInterfejs, btn_Zid_Dugme))
        .Field(ENGINE_FIELD(DecorDnevnaInterfejs, btn_Tepih_Dugme))
        .Field(ENGINE_FIELD(DecorDnevnaInterfejs, dnevnaSoba3D))
        .Field(ENGINE_FIELD(DecorDnevnaInterfejs, konzole));
