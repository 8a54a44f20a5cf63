/*
 * Moves the year list to a whole row and reports the year. A drag's end starts a coroutine that
 * waits for the list to slow down, picks an index and sets pomerajSeKaPoziciji; the arrows change
 * the index and set the same flag. Update then eases the content towards that index's height until
 * it arrives. Start must have filled the height table before this easing can run.
 */
#include "startup/firstscene/SnapujSlider.h"

#include <cmath>

#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"

namespace {
constexpr const char* kSnap = "Snapuj";
}

engine::ScrollRect* SnapujSlider::Lista() {
  if (!scrollRect) scrollRect = engine::Ref<engine::ScrollRect>(gameObject().GetComponent<engine::ScrollRect>());
  return scrollRect.get();
}

void SnapujSlider::Start() {
  pozicijeSlidera.clear();
  for (int i = 0; i < brojPozicija; ++i) pozicijeSlidera.push_back(velicinaJednog * static_cast<float>(i));
  if (content && indexNajblizeg < brojPozicija)
    content->transform().setLocalPosition({0, pozicijeSlidera[static_cast<size_t>(indexNajblizeg)], 0});
}

void SnapujSlider::Update() {
  // An index without an entry in the table leaves the content where it is.
  if (!pomerajSeKaPoziciji || !content || indexNajblizeg >= static_cast<int>(pozicijeSlidera.size())) return;
  engine::Vector3 cilj{0, pozicijeSlidera[static_cast<size_t>(indexNajblizeg)], 0};
  engine::Vector3 p = content->transform().localPosition();
  // Covers a fifth of the remaining distance per frame: from 100 towards 75 the height goes 95,
  // 91, 87.8. It also draws x and z to 0.
  p = p + (cilj - p) * 0.2f;
  content->transform().setLocalPosition(p);
  // The easing only approaches its target, so being within 0.01 counts as arrived; otherwise
  // Update would go on overriding the content's position.
  if (std::fabs(p.y - cilj.y) < 0.01f) pomerajSeKaPoziciji = false;
}

void SnapujSlider::NadjiNajblizi() {
  float y = content ? content->transform().localPosition().y : 0;
  float najbolje = velicinaJednog;
  indexNajblizeg = 0;
  for (int i = 1; i <= brojPozicija - 2 && i < static_cast<int>(pozicijeSlidera.size()); ++i) {
    float d = std::fabs(pozicijeSlidera[static_cast<size_t>(i)] - y);
    if (d < najbolje) {
      najbolje = d;
      indexNajblizeg = i;
    }
  }
}

// Cancels both halves of a snap, the easing in Update and the waiting coroutine, so neither pulls
// at the list while it is being dragged.
void SnapujSlider::PoceoDrag() {
  pomerajSeKaPoziciji = false;
  StopCoroutine(kSnap);
}

void SnapujSlider::ZavrshioDrag() {
  // Ends a wait already running under this name, so that repeated drag ends leave a single snap.
  StopCoroutine(kSnap);
  StartCoroutine(kSnap, Snapuj());
}

// Looks at the vertical speed every second frame until it is 30 or less, stops the rest of the
// motion and hands the movement over to Update.
engine::Routine SnapujSlider::Snapuj() {
  while (Lista() && std::fabs(Lista()->velocity.y) > 30) {
    co_await engine::WaitForNextFrame{};
    co_await engine::WaitForNextFrame{};
  }
  if (Lista()) Lista()->StopMovement();
  NadjiNajblizi();
  pomerajSeKaPoziciji = true;
}

// While the list rolls, the stored index is out of date, so it is found again from the current
// height before an arrow steps from it. At zero vertical velocity the index stands.
void SnapujSlider::ZaustaviAkoSeKrece() {
  if (!Lista() || Lista()->velocity.y == 0) return;
  pomerajSeKaPoziciji = false;
  StopCoroutine(kSnap);
  NadjiNajblizi();
}

void SnapujSlider::KlikStrelicaDole() {
  ZaustaviAkoSeKrece();
  // Steps down as far as index 77: 76 still moves on, 77 stays.
  if (indexNajblizeg <= 76) ++indexNajblizeg;
  pomerajSeKaPoziciji = true;
}

void SnapujSlider::KlikStrelicaGore() {
  ZaustaviAkoSeKrece();
  if (indexNajblizeg > 0) --indexNajblizeg;
  pomerajSeKaPoziciji = true;
}

int SnapujSlider::VratiTrenutnoGodishte() {
  engine::Vector2 v = Lista() ? Lista()->velocity : engine::Vector2{};
  // At a squared speed below 0.1 the index alone gives the answer: 21 means 1998.
  if (v.x * v.x + v.y * v.y < 0.1f || !content) return 2019 - indexNajblizeg;
  // Still moving: the most opaque label is the one in the centre.
  int najbolji = 0;
  float alfa = 0;
  for (int k = 1; k < content->transform().childCount() - 1; ++k) {
    auto* tekst = content->transform().GetChild(k)->gameObject().GetComponentInChildren<engine::Graphic>();
    if (tekst && tekst->color.a > alfa) {
      alfa = tekst->color.a;
      najbolji = k;
    }
  }
  return 2019 - najbolji;
}

ENGINE_CLASS(SnapujSlider, engine::Component)
    .Field(ENGINE_FIELD(SnapujSlider, brojPozicija))
    .Field(ENGINE_FIELD(SnapujSlider, velicinaJednog))
    .Field(ENGINE_FIELD(SnapujSlider, scrollRect))
    .Field(ENGINE_FIELD(SnapujSlider, content))
    .Field(ENGINE_FIELD(SnapujSlider, indexNajblizeg))
    .Method(ENGINE_METHOD(SnapujSlider, PoceoDrag))
    .Method(ENGINE_METHOD(SnapujSlider, ZavrshioDrag))
    .Method(ENGINE_METHOD(SnapujSlider, KlikStrelicaDole))
    .Method(ENGINE_METHOD(SnapujSlider, KlikStrelicaGore));
