/*
 * Shows the marker when the plate has no child or its first child is switched off; later children
 * are not looked at.
 */
#include "care/ProveraHranaNaTanjiru.h"

#include "engine/core/ClassRegistry.h"

void ProveraHranaNaTanjiru::ProveriTanjire() {
  // Repeated requests replace the waiting one, so a burst ends in one check.
  CancelInvoke("Proveri");
  Invoke("Proveri", 0.05f);
}

void ProveraHranaNaTanjiru::Proveri() {
  if (!tanjir || !prazno) return;
  engine::Transform& t = tanjir->transform();
  bool prazan = t.childCount() == 0 || !t.GetChild(0)->gameObject().activeSelf();
  prazno->SetActive(prazan);
}

ENGINE_CLASS(ProveraHranaNaTanjiru, engine::Component)
    .Field(ENGINE_FIELD(ProveraHranaNaTanjiru, tanjir))
    .Field(ENGINE_FIELD(ProveraHranaNaTanjiru, prazno))
    .Method(ENGINE_METHOD(ProveraHranaNaTanjiru, ProveriTanjire))
    .Method(ENGINE_METHOD(ProveraHranaNaTanjiru, Proveri));
