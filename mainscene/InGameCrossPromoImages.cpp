/*
 * Rotates promotional pictures, one child at a time, and opens the app behind the current one when
 * it is tapped. A child's index is also the index of its package in the settings, so both must be
 * in the same order. The picker favours apps that are not installed; a tap launches an installed
 * app or leads to the store page.
 */
#include "mainscene/InGameCrossPromoImages.h"

#include <vector>

#include "core/Konstante.h"
#include "core/Physics.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "mainscene/Komunikacija.h"
#include "platform/Analytics.h"
#include "platform/Settings.h"
#include "platform/WebOpener.h"

using engine::Log;

namespace {
std::string Paket(int index) {
  const auto& paketi = platform::Settings::Current().crossPromoPackages;
  // An index outside the list yields an empty name, which the tap handler takes as nothing to
  // open.
  return index >= 0 && static_cast<size_t>(index) < paketi.size() ? paketi[static_cast<size_t>(index)] : std::string();
}
}  // namespace

// The first update with a later clock changes the picture, and that change sets the next deadline.
void InGameCrossPromoImages::OnEnable() { time = engine::Time::time(); }

void InGameCrossPromoImages::Update() {
  if (time < engine::Time::time()) {
    time = engine::Time::time() + kTrajanjeSlike;
    PromeniSliku();
  }
  if (!engine::Input::GetMouseButtonUp(0) || Konstante::blockAllClicks || !cam) return;
  engine::RaycastHit hit;
  // The ray must hit this object itself; a hit on a child picture would not count.
  if (Physics::Raycast(cam->ScreenPointToRay(engine::Input::mousePosition()), hit) &&
      hit.gameObject() == &gameObject())
    OtvoriAplikaciju(lastshownIndex);
}

void InGameCrossPromoImages::PromeniSliku() {
  engine::Transform& t = transform();
  const int deca = t.childCount();
  for (int i = 0; i < deca; ++i) t.GetChild(i)->gameObject().SetActive(false);
  int index = IzaberiIndeks();
  if (index >= deca) return;
  lastshownIndex = index;
  t.GetChild(index)->gameObject().SetActive(true);
}

int InGameCrossPromoImages::IzaberiIndeks() const {
  // With picture 1 showing and app 0 installed, the candidates are the indexes from 2 up whose
  // apps are not installed.
  std::vector<int> kandidati;
  if (Komunikacija* hub = Komunikacija::instance.get()) {
    for (int i = 0; i < kBrojAplikacija; ++i)
      if (i != lastshownIndex && !hub->IsAppInstalled(Paket(i))) kandidati.push_back(i);
  }
  // Without the hub or a candidate the draw is open to every index, even the current picture or an
  // installed app.
  if (kandidati.empty()) return engine::Random::Range(0, kBrojAplikacija);
  return kandidati[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(kandidati.size())))];
}

void InGameCrossPromoImages::OtvoriAplikaciju(int index) {
  Log::Debug("INGAME CROSS PROMO GO TO APP : " + std::to_string(index));
  std::string paket = Paket(index);
  if (index < 0 || index >= kBrojAplikacija || paket.empty()) return;
  Komunikacija* hub = Komunikacija::instance.get();
  // The hub is what checks for and launches apps; without it the click is handed to attribution
  // and the method ends.
  if (!hub) {
    platform::Attribution().CrossPromoClick(paket, "ingameCrossPromo", {});
    return;
  }
  if (hub->IsAppInstalled(paket)) hub->OpenExtern(paket);
  else platform::Web().Open(platform::Settings::Current().storeAppPage + paket);
}

ENGINE_CLASS(InGameCrossPromoImages, engine::Component)
    .Field(ENGINE_FIELD(InGameCrossPromoImages, cam))
    .Field(ENGINE_FIELD(InGameCrossPromoImages, lastshownIndex));
