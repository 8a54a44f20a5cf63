/*
 * Switches the entries of one dialog list on and off by index. Closing comes in two depths:
 * UgasiDijalogeIzKrpelja only hides the dialogs, while UgasiDijaloge also restores the time scale
 * and may send the cat back to idle.
 */
#include "mainscene/KontrolaDijaloga.h"

#include "core/Konstante.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Time.h"
#include "mainscene/KontrolaAnimacija.h"
#include "mainscene/ZvukGlavneScene.h"

void KontrolaDijaloga::PrikaziDijalog(int dijalog) {
  for (int i = 0; i < static_cast<int>(dijaloziSvi.size()); ++i) {
    if (!dijaloziSvi[i]) continue;
    if (i == dijalog) {
      // The sound is tied to a dialog that exists, so an index without one closes the rest
      // silently.
      ZvukGlavneScene::Interfejs(20);
      dijaloziSvi[i]->SetActive(true);
    } else {
      dijaloziSvi[i]->SetActive(false);
    }
  }
}

// Opens on top of whatever shows, without the sound; a bad index changes nothing.
void KontrolaDijaloga::PrikaziDijalogBezGasenjaOstalih(int dijalog) {
  if (dijalog >= 0 && dijalog < static_cast<int>(dijaloziSvi.size()) && dijaloziSvi[dijalog])
    dijaloziSvi[dijalog]->SetActive(true);
}

void KontrolaDijaloga::UgasiDijaloge() {
  UgasiDijalogeIzKrpelja();
  engine::Time::setTimeScale(1);
  if (sve3D && sve3D->activeInHierarchy() && !Konstante::spavaAvatar && animacije)
    animacije->PustiIdle("gasenjeDijaloga");
}

void KontrolaDijaloga::UgasiDijalogeIzKrpelja() {
  for (auto& d : dijaloziSvi)
    if (d) d->SetActive(false);
}

// A dialog that is switched on under a hidden parent does not count as on.
bool KontrolaDijaloga::isAnyDijalogOn() const {
  for (auto& d : dijaloziSvi)
    if (d && d->activeInHierarchy()) return true;
  return false;
}

ENGINE_CLASS(KontrolaDijaloga, engine::Component)
    .Field(ENGINE_FIELD(KontrolaDijaloga, animacije))
    .Field(ENGINE_FIELD(KontrolaDijaloga, dijaloziSvi))
    .Field(ENGINE_FIELD(KontrolaDijaloga, sve3D))
    .Method(ENGINE_METHOD(KontrolaDijaloga, PrikaziDijalog))
    .Method(ENGINE_METHOD(KontrolaDijaloga, PrikaziDijalogBezGasenjaOstalih))
    .Method(ENGINE_METHOD(KontrolaDijaloga, UgasiDijaloge))
    .Method(ENGINE_METHOD(KontrolaDijaloga, UgasiDijalogeIzKrpelja));
