/*
 * Runs the daily reward screen: enabling it sets up the strip, the chest and the counters for the
 * stored day, and each accepted press of ClaimDugme brings the next card until the day's number is
 * reached. The first press also collects the reward and opens the chest; one more press after the
 * last card removes it and shows ComeBackTomorow. prviPut, brojacKarti and blokirajKlik carry this
 * state between the click handler and the coroutines. Disabling collects a reward not yet claimed,
 * removes the cards and stops the coroutines.
 */
#include "progression/DialyRewardEkran.h"

#include <algorithm>

#include "core/Konstante.h"
#include "core/PlayerPrefs.h"
#include "engine/anim/Animator.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/gfx/TextMesh.h"
#include "mainscene/Komunikacija.h"
#include "mainscene/KontrolaProtokaKrozEkrane.h"
#include "mainscene/ZvukGlavneScene.h"
#include "progression/KontrolaDnevnihNagrada.h"
#include "progression/PodesiKartu.h"
#include "services/analytics/EventLogManager.h"

using K = Konstante;

namespace {
void Prikazi(const engine::Ref<engine::GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}
// Follows first children at most three levels down, stopping sooner where there are none, and
// looks for the Animator there. The result may be null, so callers test it.
engine::Animator* UnutrasnjiAnimator(engine::GameObject& karta) {
  engine::Transform* t = &karta.transform();
  for (int i = 0; i < 3 && t && t->childCount() > 0; ++i) t = t->GetChild(0);
  return t ? t->gameObject().GetComponent<engine::Animator>() : nullptr;
}
}  // namespace

void DialyRewardEkran::OnEnable() {
  DijalogSkelet::OnEnable();
  K::aktivanDailyReward = true;
  if (auto* nav = kontrolaProtoka.get()) nav->SkloniObeBubble();
  Prikazi(ComeBackTomorow, false);
  const int d = KontrolaDnevnihNagrada::SacuvaniDan();
  // Opened from the living room outside a due day's check, the strip and
  // the chest still show the current day.
  if (kontroladnevnihnagrada && d >= 0) {
    kontroladnevnihnagrada->PodesiSlajder(d, false);
    kontroladnevnihnagrada->PodesiGlavniKovcegZaDan(d);
  }
  if (rectScroll) {
    engine::Vector3 p = rectScroll->transform().localPosition();
    const int strana = StranaZaDan(d);
    p.x = static_cast<float>(strana) * -kSirinaStrane;
    rectScroll->transform().setLocalPosition(p);
    // The strip does not scroll by hand: only its page's days show.
    engine::Transform& t = rectScroll->transform();
    // Integer division gives a child's page, so the children must stand in day order: the first
    // kDanaNaStrani are page 0.
    for (int i = 0; i < t.childCount(); ++i) t.GetChild(i)->gameObject().SetActive(i / kDanaNaStrani == strana);
  }
  // Cleared first, so that no chest of an earlier showing is kept when no child is active.
  anim = nullptr;
  if (animatorHolder) {
    engine::Transform& h = animatorHolder->transform();
    for (int i = 0; i < std::min(3, h.childCount()); ++i) {
      engine::GameObject& v = h.GetChild(i)->gameObject();
      if (!v.activeSelf()) continue;
      if (v.transform().childCount() > 0) anim = v.transform().GetChild(0)->gameObject().GetComponent<engine::Animator>();
      break;
    }
  }
  // Needs anim already found, because it clears the chest's open flag on it.
  ResetujStanja();
  UpaliEkranTut(2);
  // Logged at each opening on one of these days, before any card is claimed: day 5 sends
  // "daily_bonus_day5_collected".
  static const int kDani[] = {1, 5, 10, 15, 20, 25, 30};
  if (std::find(std::begin(kDani), std::end(kDani), d) != std::end(kDani) && EventLogManager::instance)
    EventLogManager::instance->LogujFlurryDogadjaj("daily_bonus_day" + std::to_string(d) + "_collected");
}

void DialyRewardEkran::OnDisable() {
  DijalogSkelet::OnDisable();
  K::aktivanDailyReward = false;
  // prviPut still true means the chest was not opened, so the reward is collected here. The claim
  // branch clears it too, which keeps a showing from collecting twice.
  if (prviPut) {
    prviPut = false;
    if (kontroladnevnihnagrada) kontroladnevnihnagrada->PokupiNagradu();
  }
  if (auto* hub = Komunikacija::instance.get()) hub->Reklame("daily_bonus");
  if (holderKarte) {
    engine::Transform& t = holderKarte->transform();
    for (int i = t.childCount() - 1; i >= 0; --i) engine::Destroy(t.GetChild(i)->gameObject());
  }
  StopAllCoroutines();
  // Hidden after the coroutines are stopped, so a waiting PokaziRuku cannot show the hand again.
  Prikazi(rukaHolder, false);
}

void DialyRewardEkran::ResetujStanja() {
  PodesiBrojKarata();
  brojacKarti = 0;
  prviPut = true;
  blokirajKlik = false;
  if (anim) anim->SetBool("OtvoriKovcegPrviPut", false);
}

void DialyRewardEkran::PodesiBrojKarata() {
  const int d = KontrolaDnevnihNagrada::SacuvaniDan();
  if (d < 0 || !kontroladnevnihnagrada) return;
  const int m = kontroladnevnihnagrada->MaxBrojKarata(d);
  for (auto& h : holderKartoniKarte) Prikazi(h, m >= 2);
  // The card about to come is already taken off: with m at 3 the three claims show 2, 1 and 0. The
  // max keeps the press after the last card at 0.
  const int ostalo = std::max(0, m - brojacKarti - 1);
  for (auto& t : brojKarata)
    if (t) t->text = std::to_string(ostalo);
}

// Looks the card up in the holder each time, so no field is left pointing at a destroyed card.
engine::GameObject* DialyRewardEkran::PrikazanaKarta() const {
  if (!holderKarte || holderKarte->transform().childCount() == 0) return nullptr;
  return &holderKarte->transform().GetChild(0)->gameObject();
}

void DialyRewardEkran::Izadji() {
  if (auto* nav = kontrolaProtoka.get()) nav->UpaliPrethodnuSobu();
}

void DialyRewardEkran::Nazad() {
  const int d = KontrolaDnevnihNagrada::SacuvaniDan();
  // With the chest unopened or a card in view, the screen stays and the hand soon points again;
  // otherwise, or with no stored day, it closes. The close button in KlikNa2DObjekat repeats this
  // rule, so change both together.
  if (d >= 0 && (PrikazanaKarta() || prviPut)) UpaliEkranTut(0.1f);
  else Izadji();
}

void DialyRewardEkran::KlikNa2DObjekat(const std::string& ime) {
  const int d = KontrolaDnevnihNagrada::SacuvaniDan();
  if (ime == "ClaimDugme" && !blokirajKlik) {
    UgasiRukuTut();
    // Blocks further claims at once. InstancirajPodesiKartu lifts the block; after the early
    // return or the press that removes the last card, it stays until ResetujStanja runs.
    blokirajKlik = true;
    // Ended before this showing: nothing more to take. The last day's own
    // showing keeps going after its reward set the end mark.
    if (d < 0 || !kontroladnevnihnagrada || (KontrolaDnevnihNagrada::Zavrseno() && prviPut)) return;
    const int m = kontroladnevnihnagrada->MaxBrojKarata(d);
    if (brojacKarti < m) {
      ZvukGlavneScene::Interfejs(7);
      if (prviPut) {
        prviPut = false;
        kontroladnevnihnagrada->PokupiNagradu();
        if (anim) anim->SetBool("OtvoriKovcegPrviPut", true);
      } else if (anim) {
        anim->SetTrigger("PonovoPusti");
      }
      // Must come before the coroutine starts, since that raises brojacKarti, for a first card
      // with no wait before it.
      PodesiBrojKarata();
      StopCoroutine("InstancirajPodesiKartu");
      StartCoroutine("InstancirajPodesiKartu", InstancirajPodesiKartu());
    } else {
      PodesiBrojKarata();
      StartCoroutine("UnistiZadnjiKartu", UnistiZadnjiKartu());
      Prikazi(ComeBackTomorow, true);
      if (strelicaAnim) strelicaAnim->SetBool("treperiDugme", true);
    }
  } else if (ime == "CloseDugmeDnevneNagrade") {
    ZvukGlavneScene::Interfejs(0);
    if (d >= 0 && (PrikazanaKarta() || prviPut)) UpaliEkranTut(0.1f);
    else Izadji();
  } else if (ime == "ComeBackTommorow") {
    Izadji();
  }
}

engine::Routine DialyRewardEkran::InstancirajPodesiKartu() {
  if (engine::GameObject* stara = PrikazanaKarta()) {
    if (auto* a = UnutrasnjiAnimator(*stara)) a->SetBool("show", false);
    co_await engine::WaitForSeconds{0.25f};
    engine::Destroy(*stara);
  }
  if (engine::GameObject* sablon = engine::Resources::LoadTemplate(kKarta); sablon && holderKarte) {
    engine::GameObject* karta = engine::Instantiate(sablon, &holderKarte->transform());
    karta->transform().setLocalPosition({0, 0, 0});
    karta->transform().setLocalScale({1, 1, 1});
    // Uses brojacKarti before it is raised, so the first card asks for index 0.
    PodesiKartu(karta);
  }
  // Raised even if no card could be made, so the presses still reach the end of the day's cards.
  ++brojacKarti;
  co_await engine::WaitForSeconds{0.5f};
  // Claims open again 0.5 s after a first card's press, or 0.75 s when an old card had to go
  // first.
  blokirajKlik = false;
}

engine::Routine DialyRewardEkran::UnistiZadnjiKartu() {
  engine::GameObject* karta = PrikazanaKarta();
  if (!karta) co_return;
  if (auto* a = UnutrasnjiAnimator(*karta)) a->SetBool("show", false);
  co_await engine::WaitForSeconds{0.4f};
  engine::Destroy(*karta);
  if (kontroladnevnihnagrada) kontroladnevnihnagrada->PodesiSlajderKadZavrsisSaKartama();
}

void DialyRewardEkran::PodesiKartu(engine::GameObject* karta) {
  // The leading :: picks the component class; without it the name means this method.
  auto* p = karta ? karta->GetComponent<::PodesiKartu>() : nullptr;
  if (!p || !kontroladnevnihnagrada) return;
  const ElementiDnevihZadataka e =
      kontroladnevnihnagrada->VratiElementeDnevnihZadataka(KontrolaDnevnihNagrada::SacuvaniDan(), brojacKarti);
  switch (e.tipKarte) {
    case 1:
      p->PodesiNovcicIliDijamant(false);
      p->PodesiDobitak(e.dobitak);
      break;
    case 2: p->PodesiIkonicuItem(e.ikonicaItema); break;
    case 4:
      p->PodesiIgracku();
      p->PodesiDobitak(e.dobitak);
      break;
    // A type other than 1, 2 and 4 lands here, so an unlisted one still fills the card.
    default:
      p->PodesiNovcicIliDijamant(true);
      p->PodesiDobitak(e.dobitak);
      break;
  }
}

void DialyRewardEkran::UpaliEkranTut(float sekundi) {
  // Stops a hand still waiting, so the new delay counts from now and only one is pending.
  StopCoroutine("PokaziRuku");
  Prikazi(rukaHolder, false);
  StartCoroutine("PokaziRuku", PokaziRuku(sekundi));
}

engine::Routine DialyRewardEkran::PokaziRuku(float sekundi) {
  co_await engine::WaitForSeconds{sekundi};
  Prikazi(rukaHolder, true);
}

void DialyRewardEkran::UgasiRukuTut() {
  StopCoroutine("PokaziRuku");
  Prikazi(rukaHolder, false);
}

// anim and the claim state are not listed: OnEnable sets them anew for each showing.
ENGINE_CLASS(DialyRewardEkran, DijalogSkelet)
    .Field(ENGINE_FIELD(DialyRewardEkran, rectScroll))
    .Field(ENGINE_FIELD(DialyRewardEkran, kontroladnevnihnagrada))
    .Field(ENGINE_FIELD(DialyRewardEkran, brojKarata))
    .Field(ENGINE_FIELD(DialyRewardEkran, holderKartoniKarte))
    .Field(ENGINE_FIELD(DialyRewardEkran, ComeBackTomorow))
    .Field(ENGINE_FIELD(DialyRewardEkran, rukaHolder))
    .Field(ENGINE_FIELD(DialyRewardEkran, strelicaAnim))
    .Field(ENGINE_FIELD(DialyRewardEkran, animatorHolder))
    .Field(ENGINE_FIELD(DialyRewardEkran, holderKarte))
    .Method(ENGINE_METHOD(DialyRewardEkran, PodesiBrojKarata))
    .Method(ENGINE_METHOD(DialyRewardEkran, ResetujStanja))
    .Method(ENGINE_METHOD(DialyRewardEkran, UgasiRukuTut));
