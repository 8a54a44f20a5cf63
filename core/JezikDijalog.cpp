/*
 * Handles the language picker from showing the current choice to switching language. When shown,
 * the dialog locks the input field through the flow controller and marks the stored language. A
 * tap arrives as an object name, whose trailing number is an index into ImenaLok; PromeniJezik
 * then moves the marker, stores the name and has the visible texts refilled. ImenaLok,
 * zastaveDrzava and the button numbers must keep the same order. prethodniJezik remembers the
 * current choice so that tapping it again does no work.
 */
#include "core/JezikDijalog.h"

#include "core/Konstante.h"
#include "core/KontrolaZvuka.h"
#include "core/LokalizovanaScena.h"
#include "core/PlayerPrefs.h"
#include "core/PrefsKljuc.h"
#include "core/PregnancyProgressionChargeControll.h"
#include "engine/base/Log.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/gfx/SpriteRenderer.h"
#include "mainscene/KontrolaProtokaKrozEkrane.h"
#include "mainscene/SrediTekstZaBubble.h"
#include "mainscene/ZvukGlavneScene.h"

using engine::Log;

JezikDijalog::JezikDijalog() : ImenaLok(Lokalizacija::ImenaLok()) {}

// The lock on the input field set here is lifted by OnDisable, so the two calls have to stay
// paired.
void JezikDijalog::OnEnable() {
  DijalogSkelet::OnEnable();
  if (auto* n = kontrolaProtoka ? kontrolaProtoka.get() : KontrolaProtokaKrozEkrane::instance.get())
    n->ZabraniKlikNaInputField(true);
  ProveriJezik();
}

// Without this release the input field would stay locked after the picker closes.
void JezikDijalog::OnDisable() {
  DijalogSkelet::OnDisable();
  if (auto* n = kontrolaProtoka ? kontrolaProtoka.get() : KontrolaProtokaKrozEkrane::instance.get())
    n->ZabraniKlikNaInputField(false);
}

// Closing is left to the flow controller; with none available the dialog stays open.
void JezikDijalog::Nazad() {
  if (auto* n = kontrolaProtoka ? kontrolaProtoka.get() : KontrolaProtokaKrozEkrane::instance.get())
    n->UgasiSveDijalogeBezPustanjeAnimcije();
}

// A stored name that matches no language leaves izabran at -1, which fades all flags and keeps
// prethodniJezik as it was.
void JezikDijalog::ProveriJezik() {
  std::string jezik = Kljuc::jezik.Get();
  int izabran = -1;
  // Both lengths are checked because flags and names are separate lists.
  for (int i = 0; i < static_cast<int>(zastaveDrzava.size()) && i < static_cast<int>(ImenaLok.size()); ++i)
    if (ImenaLok[i] == jezik) {
      izabran = i;
      prethodniJezik = jezik;
    }
  Obelezi(izabran);
}

void JezikDijalog::Obelezi(int k) {
  for (int i = 0; i < static_cast<int>(zastaveDrzava.size()); ++i)
    if (zastaveDrzava[i]) zastaveDrzava[i]->color = i == k ? Neprovidna : Providna;
  // The flags are already recoloured by now; only the marker stays put when there is no valid flag
  // to put it on.
  if (k < 0 || k >= static_cast<int>(zastaveDrzava.size()) || !zastaveDrzava[k] || !Obelezivac) return;
  engine::Transform& zastava = zastaveDrzava[k]->gameObject().transform();
  // The marker is moved under the flag's grandparent, the page, so it belongs to the same page as
  // the flag.
  engine::Transform* strana = zastava.parent() ? zastava.parent()->parent() : nullptr;
  engine::Transform& marker = Obelezivac->transform();
  if (strana && marker.parent() != strana) marker.SetParent(strana, false);
  // The flag's local position can be reused as it is, because its parent sits at the page's
  // origin. The marker keeps its own z, and with it its depth.
  engine::Vector3 p = zastava.localPosition();
  marker.setLocalPosition({p.x, p.y, marker.localPosition().z});
}

void JezikDijalog::KlikNa2DObjekat(const std::string& ime) {
  if (ime.find("JezikDugme") != std::string::npos) {
    ZvukGlavneScene::Interfejs(0);
    // 10 is the length of "JezikDugme", so od points at the first digit.
    size_t od = ime.find("JezikDugme") + 10;
    int n = -1;
    // At most two characters, all digits, are accepted, which also keeps std::stoi from throwing.
    // "JezikDugme12" gives 12, while "JezikDugme" and "JezikDugme123" leave n at -1 and are
    // ignored.
    if (od < ime.size() && ime.size() - od <= 2 && ime.find_first_not_of("0123456789", od) == std::string::npos)
      n = std::stoi(ime.substr(od));
    if (n < 0 || n >= static_cast<int>(ImenaLok.size())) return;
    if (ImenaLok[n] == prethodniJezik) return;
    prethodniJezik = ImenaLok[n];
    PromeniJezik(n);
  } else if (ime == "xDugme") {
    ZvukGlavneScene::Interfejs(0);
    Nazad();
  }
}

// Checks the range itself, since it can also be called from outside with any number.
void JezikDijalog::PromeniJezik(int jezikBroj) {
  if (jezikBroj < 0 || jezikBroj >= static_cast<int>(ImenaLok.size())) return;
  Obelezi(jezikBroj);
  // Stored before OsveziTekstove, which refills the texts in the stored language.
  Kljuc::jezik.Set(ImenaLok[jezikBroj]);
  Log::Debug("Menja jezik na: " + ImenaLok[jezikBroj]);
  OsveziTekstove();
}

// The settings drawer would refill its own texts here; with the picker open
// over a room the room's texts, the bar's and the balances' show too.
void JezikDijalog::OsveziTekstove() {
  auto* scena = engine::SceneManager::GetActiveScene();
  if (!scena) return;
  std::string jezik = Lokalizacija::TrenutniJezik(Konstante::defaultJezik);
  for (auto& root : scena->roots) {
    // Hidden roots are passed over, so the work is limited to what can be on screen.
    if (!root->activeInHierarchy()) continue;
    for (auto* l : root->GetComponentsInChildren<LokalizovanaScena>(false)) {
      if (!l->prviPut) continue;  // fills itself when it starts
      l->PromeniJezik();
      l->trenutniJezik = jezik;
    }
    for (auto* p : root->GetComponentsInChildren<PregnancyProgressionChargeControll>(false)) p->SrediJezik();
    for (auto* b : root->GetComponentsInChildren<SrediTekstZaBubble>(false)) b->Sredi();
  }
}

ENGINE_CLASS(JezikDijalog, DijalogSkelet)
    .Field(ENGINE_FIELD(JezikDijalog, ImenaLok))
    .Field(ENGINE_FIELD(JezikDijalog, Obelezivac))
    .Field(ENGINE_FIELD(JezikDijalog, zastaveDrzava))
    .Field(ENGINE_FIELD(JezikDijalog, Providna))
    .Field(ENGINE_FIELD(JezikDijalog, Neprovidna))
    .Field(ENGINE_FIELD(JezikDijalog, prethodniJezik))
    .Method(ENGINE_METHOD(JezikDijalog, ProveriJezik))
    .Method(ENGINE_METHOD(JezikDijalog, PromeniJezik));
