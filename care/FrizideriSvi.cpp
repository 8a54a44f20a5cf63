/*
 * Runs the fridge shop: it shows one food category at a time, sells its foods and keeps the stock
 * counts in the preferences. Taps arrive in KlikNa2DObjekat, which turns pages through
 * UpaliTipHrane or hands a food's index to KupiHranu. A coin or diamond purchase is granted at
 * once, a video one later through OdgledaoVideoHrana; both end in InstancirajHranu for the flying
 * picture and KupioHranu for the count. trenutniEkran picks the page and its foods, aktivnaHrana
 * the stock row that grows, so a tap that turns the page sets both.
 */
#include "care/FrizideriSvi.h"

#include "care/PadajHrano.h"
#include "care/PodesiDugmeHrana.h"
#include "core/CoinsKontroler.h"
#include "core/Konstante.h"
#include "core/LevelElement.h"
#include "core/Lokalizacija.h"
#include "core/PlayerPrefs.h"
#include "core/PrefsKljuc.h"
#include "core/PlayerPrefsX.h"
#include "core/xmlParser.h"
#include "core/xmlParserKojiVracaTekst.h"
#include "engine/base/Log.h"
#include "engine/core/ClassRegistry.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "mainscene/Komunikacija.h"
#include "mainscene/KontrolaProtokaKrozEkrane.h"
#include "mainscene/ZvukGlavneScene.h"

using K = Konstante;
using engine::Log;

namespace {
constexpr int kHranaTip = 28;  // TypeOfDressElement::Hrana
// The page titles among the interface texts; the potions have none.
constexpr int kNaslovi[] = {188, 190, 193, 191, 189, 192};

// Replaces the whole colour with white at the given alpha, so a tint set on the sprite is lost.
// Empty references and objects without a sprite are skipped.
void Oboji(engine::GameObject* o, float alfa) {
  if (!o) return;
  if (auto* s = o->GetComponent<engine::SpriteRenderer>()) s->color = engine::Color(1, 1, 1, alfa);
}

// Answers 1 where there is no sprite, which keeps the list of shadow alphas as long as the list of
// shadows.
float Alfa(engine::GameObject* o) {
  auto* s = o ? o->GetComponent<engine::SpriteRenderer>() : nullptr;
  return s ? s->color.a : 1.0f;
}
}  // namespace

// Built once, on the first call, in the order of HranaKategorija::Sve(), so a category's index is
// also the index of its key, its size and its row in zalihe.
const std::vector<std::string>& FrizideriSvi::kljuceviZaliha() {
  static const std::vector<std::string> k = [] {
    std::vector<std::string> v;
    for (const auto& h : HranaKategorija::Sve()) v.push_back(Kljuc::kolicinaNamirnica(h.ime).Ime());
    return v;
  }();
  return k;
}

const std::vector<int>& FrizideriSvi::velicineKategorija() {
  static const std::vector<int> v = [] {
    std::vector<int> n;
    for (const auto& h : HranaKategorija::Sve()) n.push_back(h.brojHrana);
    return n;
  }();
  return v;
}

// These names do double duty: SetujAktivnuHranu looks a category's index up by them, and the
// potions' tap is matched against the same Dugme() text.
std::vector<std::string> FrizideriSvi::ImenaEkrana() {
  std::vector<std::string> v;
  for (const auto& h : HranaKategorija::Sve()) v.push_back(h.Dugme());
  return v;
}

void FrizideriSvi::Awake() { instance = this; }
void FrizideriSvi::OnDestroy() { instance.Clear(this); }

// Drops the copy in memory and reads every category again, so counts changed elsewhere while the
// fridge was off are picked up. Anything not yet saved must be written before this call.
void FrizideriSvi::UcitajZalihe() {
  zalihe.clear();
  for (int c = 0; c < kKategorija; ++c)
    zalihe.push_back(PlayerPrefsX::GetIntArray(kljuceviZaliha()[c], 0, velicineKategorija()[c]));
}

void FrizideriSvi::SacuvajZalihe() const {
  for (size_t c = 0; c < zalihe.size(); ++c) PlayerPrefsX::SetIntArray(kljuceviZaliha()[c], zalihe[c]);
}

// The expired locks are cleared first, because PodesiCeneEnergije and KupiHranu go by the
// zakljucanaHrana flag and not by the level. A category locked until level 5 opens when the level
// is 5 and stays locked at 4.
void FrizideriSvi::OnEnable() {
  DijalogSkelet::OnEnable();
  for (auto& t : tipHrane)
    if (t.zakljucanaHrana && t.zakljucanaHranaDoNivoa <= K::level) t.zakljucanaHrana = false;
  if (trenutniEkran >= 0 && trenutniEkran < static_cast<int>(imenaEkrana.size()))
    SetujAktivnuHranu(imenaEkrana[trenutniEkran]);
  // It always opens on the first page.
  trenutniEkran = 0;
  UpaliTipHrane(0, true);
  UcitajZalihe();
  ZvukGlavneScene::ZaustaviSve();
  // The price buttons of a page first drawn after a level-up.
  if (pokrenut) PodesiCeneEnergije();
}

// Until this has run, pokrenut keeps OnEnable from setting the price buttons, and the first
// pricing is done here.
void FrizideriSvi::Start() {
  pokrenut = true;
  PodesiCeneEnergije();
  UpaliTipHrane(trenutniEkran, true);
}

// An empty zalihe means the stock was not loaded, so there is nothing to write back.
void FrizideriSvi::OnDisable() {
  DijalogSkelet::OnDisable();
  if (!zalihe.empty()) SacuvajZalihe();
}

void FrizideriSvi::Update() { DijalogSkelet::Update(); }

// Covers the foods of all categories, while SetujZakljucane refreshes the buttons of a single one.
void FrizideriSvi::PodesiCeneEnergije() {
  for (size_t c = 0; c < tipHrane.size(); ++c) {
    auto& t = tipHrane[c];
    for (size_t i = 0; i < t.podHrane.size(); ++i) {
      auto& h = t.podHrane[i];
      if (h.dugmePodesavanje)
        h.dugmePodesavanje->PodesiDugme(h.tipOtkljucavanja, h.cenaHrane, t.zakljucanaHrana, t.zakljucanaHranaDoNivoa);
    }
  }
}

// A name that matches no category leaves aktivnaHrana as it was.
void FrizideriSvi::SetujAktivnuHranu(const std::string& imeDugmeta) {
  for (size_t i = 0; i < imenaEkrana.size(); ++i)
    if (imenaEkrana[i] == imeDugmeta) aktivnaHrana = static_cast<int>(i);
}

// Shows page p with its title, lock state and food names; an index outside tipHrane changes
// nothing. It sets neither trenutniEkran nor aktivnaHrana, which is the caller's part.
void FrizideriSvi::UpaliTipHrane(int p, bool levo) {
  if (p < 0 || p >= static_cast<int>(tipHrane.size())) return;
  std::string jezik = Kljuc::jezik.Get();
  if (imeKategorije) {
    // The fonts of the scene's "xmlParser"; without it the title keeps its own.
    if (auto* o = engine::GameObject::Find("xmlParser")) {
      if (auto* x = o->GetComponent<xmlParser>())
        imeKategorije->fontName = Lokalizacija::PoKlasi(Lokalizacija::ProveriJezikZaFont(jezik), x->specijalniFont,
                                                        x->StandardFont, x->thaiFont);
    }
    xmlParserKojiVracaTekst tekst;
    // kNaslovi has six entries, for pages 0 to 5. Page 6, the potions, must not index it and takes
    // its title from the item texts.
    imeKategorije->text = p < 6 ? tekst.VratiMiTekstInterfejsBezEntera(kNaslovi[p]) : tekst.VratiMiTekstItems(kPotioni);
  }
  const TipHrane& t = tipHrane[p];
  // The same limit as in OnEnable, seen from the other side: with a lock until 5, level 4 dims the
  // page and level 5 shows it in full.
  SetujZakljucane(p, t.zakljucanaHranaDoNivoa > K::level, t.zakljucanaHranaDoNivoa);
  // Only the page shown is on: the pages swap at once.
  (void)levo;
  for (size_t i = 0; i < TipoviHrane.size(); ++i)
    if (TipoviHrane[i]) TipoviHrane[i]->SetActive(static_cast<int>(i) == p);
  // The food names in the player's language.
  if (t.ekraniSaHranama) {
    xmlParserKojiVracaTekst tekstovi;
    engine::Transform& strana = t.ekraniSaHranama->transform();
    // Child i of the page belongs to podHrane[i], so the scene's order must match the data. The
    // loop ends with the shorter of the two.
    for (int i = 0; i < strana.childCount() && i < static_cast<int>(t.podHrane.size()); ++i) {
      engine::Transform* ime = strana.GetChild(i)->Find("Ime");
      auto* tekst = ime ? ime->gameObject().GetComponent<engine::TextMesh>() : nullptr;
      // A food with a negative imeIndeks keeps the text it has in the scene.
      if (!tekst || t.podHrane[i].imeIndeks < 0) continue;
      tekst->text = tekstovi.VratiMiTekstItems(t.podHrane[i].imeIndeks);
      if (imeKategorije) tekst->fontName = imeKategorije->fontName;
    }
  }
  prethodnaStranica = p;
}

// Dims or restores the pictures and shadows of one category and passes the lock to its price
// buttons. It can be called again and again, since each alpha is worked out from a fixed starting
// value.
void FrizideriSvi::SetujZakljucane(int p, bool zakljucana, int nivo) {
  if (p < 0 || p >= static_cast<int>(tipHrane.size())) return;
  for (auto& h : tipHrane[p].podHrane) {
    // The shadows' own alphas are read once, before the first dimming. Read anew on each call, a
    // shadow of 0.5 would go to 0.2 and then to 0.08 instead of staying at 0.2.
    if (h.vrednostiAlpheZaSenke.size() < h.senkeHrane.size()) {
      h.vrednostiAlpheZaSenke.clear();
      for (auto& s : h.senkeHrane) h.vrednostiAlpheZaSenke.push_back(Alfa(s));
    }
    // The dimmed sprite is on the picture's first child, not on the picture object itself.
    for (auto& slika : h.defaktoHrane)
      if (slika && slika->transform().childCount() > 0)
        Oboji(&slika->transform().GetChild(0)->gameObject(), zakljucana ? 0.4f : 1.0f);
    for (size_t s = 0; s < h.senkeHrane.size(); ++s)
      Oboji(h.senkeHrane[s], h.vrednostiAlpheZaSenke[s] * (zakljucana ? 0.4f : 1.0f));
    if (h.dugmePodesavanje) h.dugmePodesavanje->PodesiDugme(h.tipOtkljucavanja, h.cenaHrane, zakljucana, nivo);
  }
}

void FrizideriSvi::Nazad() {
  if (auto* n = KontrolaProtokaKrozEkrane::instance.get()) n->UpaliPrethodnuSobu();
}

void FrizideriSvi::KlikNa2DObjekat(const std::string& ime) {
  // While the slider flag is set, one tap is swallowed and clears it; the next tap counts again.
  if (aktivanSlajder) {
    aktivanSlajder = false;
    return;
  }
  auto* n = KontrolaProtokaKrozEkrane::instance.get();
  if (ime == "xDugmeFoodShop") {
    ZvukGlavneScene::Interfejs(0);
    if (n) n->UpaliPrethodnuSobu();
  } else if (ime == "StrelicaLevoDugme" || ime == "StrelicaDesnoDugme") {
    bool levo = ime == "StrelicaLevoDugme";
    ZvukGlavneScene::Interfejs(3);
    // The arrows go round the six food pages; the potions are not among them.
    if (trenutniEkran == kPotioni) trenutniEkran = levo ? 5 : 0;
    else trenutniEkran = levo ? (trenutniEkran <= 0 ? 5 : trenutniEkran - 1) : (trenutniEkran >= 5 ? 0 : trenutniEkran + 1);
    SetujAktivnuHranu(imenaEkrana[trenutniEkran]);
    UpaliTipHrane(trenutniEkran, levo);
  } else if (ime == HranaKategorija::Sve()[kPotioni].Dugme()) {
    // The potions have a shelf of their own, outside the arrows' round.
    ZvukGlavneScene::Interfejs(3);
    trenutniEkran = kPotioni;
    SetujAktivnuHranu(ime);
    UpaliTipHrane(trenutniEkran, true);
  } else if (ime.find("Hrana") != std::string::npos) {
    // The index follows the five letters of "Hrana": "Hrana12" buys food 12. A name with no number
    // there makes stoi throw, and the tap is ignored. KupiHranu checks the range.
    try {
      KupiHranu(std::stoi(ime.substr(5)));
    } catch (const std::exception&) {
    }
  } else if (ime == "CoinsHolderDuggme" || ime == "CoinsHolderDugme") {
    K::shopIzFrizidera = true;
    if (n) n->UpaliShopZaCoins();
  } else if (ime == "DiamondsHolderDugme") {
    K::shopIzFrizidera = true;
    if (n) n->UpaliShopZaDijamante();
  }
}

// Sells food i of the page shown. The lock is tested before the kind of price, so a locked
// category starts no video and takes no money.
void FrizideriSvi::KupiHranu(int i) {
  if (trenutniEkran < 0 || trenutniEkran >= static_cast<int>(tipHrane.size())) return;
  const TipHrane& t = tipHrane[trenutniEkran];
  if (i < 0 || i >= static_cast<int>(t.podHrane.size())) return;
  if (t.zakljucanaHrana) {
    ZvukGlavneScene::Interfejs(4);
    return;
  }
  const PodesavanjaHrane& h = t.podHrane[i];
  if (h.tipOtkljucavanja == static_cast<int>(TipKupovineHrane::Video)) {
    if (!K::imaVideoReklame) {
      Log::Debug("Nema video reklame");
      return;
    }
    // The video pays out later, through OdgledaoVideoHrana, which takes no argument, so the food's
    // index is kept here.
    trenutnaHranaZaVideo = i;
    if (auto* hub = Komunikacija::instance.get()) hub->PustiVideoReklame("food");
    else Log::Debug("Ne moze da pusti video, nije aktivna komunikacija");
    return;
  }
  if (h.tipOtkljucavanja != static_cast<int>(TipKupovineHrane::Novcic) &&
      h.tipOtkljucavanja != static_cast<int>(TipKupovineHrane::Dijamanti))
    return;
  auto* novac = CoinsKontroler::instance.get();
  // Without a CoinsKontroler the purchase counts as failed and ends in the dialog for too little
  // money, the same as a refused payment.
  bool kupio = novac && (h.tipOtkljucavanja == static_cast<int>(TipKupovineHrane::Novcic)
                             ? novac->ProveriDaLiImaDovoljnoKoinaIKupi(h.cenaHrane)
                             : novac->ProveriDaLiImaDovoljnoDijamanataIKupi(h.cenaHrane));
  if (kupio) {
    ZvukGlavneScene::Interfejs(8);
    InstancirajHranu(i);
    KupioHranu(i);
    return;
  }
  K::shopIzFrizidera = true;
  ZvukGlavneScene::Interfejs(2);
  if (auto* n = KontrolaProtokaKrozEkrane::instance.get()) n->UpaliNotEnoughCoinsDijalog();
}

void FrizideriSvi::OdgledaoVideoHrana() {
  Log::Debug("OdgledaoVideoHrana: " + std::to_string(trenutnaHranaZaVideo));
  ZvukGlavneScene::Interfejs(8);
  InstancirajHranu(trenutnaHranaZaVideo);
  KupioHranu(trenutnaHranaZaVideo);
}

// Adds one unit to the row of aktivnaHrana, not of trenutniEkran; -1 counts nothing.
void FrizideriSvi::KupioHranu(int i) {
  // With no stock in memory the stored counts are loaded first, so the new unit is added to them.
  if (zalihe.empty()) UcitajZalihe();
  if (aktivnaHrana < 0 || aktivnaHrana >= static_cast<int>(zalihe.size())) return;
  auto& z = zalihe[aktivnaHrana];
  if (i < 0 || i >= static_cast<int>(z.size())) return;
  ++z[i];
  // Stored at once: a purchase paid for is never lost with the process.
  PlayerPrefsX::SetIntArray(kljuceviZaliha()[aktivnaHrana], z);
}

// Only the picture is handled here; the count is KupioHranu's work, so a missing page or basket
// costs the player nothing.
void FrizideriSvi::InstancirajHranu(int i) {
  if (trenutniEkran < 0 || trenutniEkran >= static_cast<int>(tipHrane.size())) return;
  engine::GameObject* strana = tipHrane[trenutniEkran].ekraniSaHranama;
  if (!strana || i < 0 || i >= strana->transform().childCount() || !holderZaKupljenuHranu) return;
  engine::Transform* original = strana->transform().GetChild(i);
  engine::GameObject* kopija =
      engine::Instantiate(&original->gameObject(), original->position(), engine::Quaternion::identity());
  if (!kopija) return;
  // The copy gives up its box collider, so it does not act as a second buy button over the page.
  if (auto* b = kopija->GetComponent<engine::BoxCollider>()) engine::Destroy(b);
  // Only the picture flies, without its price.
  for (const char* deo : {"Cena", "Ime"})
    if (auto* t = kopija->transform().Find(deo)) t->gameObject().SetActive(false);
  kopija->transform().SetParent(&holderZaKupljenuHranu->transform(), true);
  kopija->transform().SetAsFirstSibling();
  // Added last, when the copy already has its place under the basket's holder.
  kopija->AddComponent<PadajHrano>();
}

// Answers 0 for a category or food outside the lists, so callers need no check of their own.
int FrizideriSvi::VratiEnergijuTrenutneHrane(int c, int i) const {
  if (c < 0 || c >= static_cast<int>(tipHrane.size())) return 0;
  const auto& p = tipHrane[c].podHrane;
  return i >= 0 && i < static_cast<int>(p.size()) ? p[i].energijaHrane : 0;
}

// Lists only categories whose flag is still set, so one already opened by OnEnable is left out.
// For level 5, a locked category 2 with limit 5 gives {5, 28, 2, 1.0}.
std::vector<LevelElement> FrizideriSvi::ReturnElementsOnLevel(int level) const {
  std::vector<LevelElement> out;
  for (size_t c = 0; c < tipHrane.size(); ++c)
    if (tipHrane[c].zakljucanaHrana && tipHrane[c].zakljucanaHranaDoNivoa == level)
      out.push_back({level, kHranaTip, static_cast<int>(c), 1.0f});
  return out;
}

ENGINE_CLASS(FrizideriSvi, DijalogSkelet)
    .Field(ENGINE_FIELD(FrizideriSvi, imeKategorije))
    .Field(ENGINE_FIELD(FrizideriSvi, holderZaKupljenuHranu))
    .Field(ENGINE_FIELD(FrizideriSvi, TipoviHrane))
    .Field(ENGINE_FIELD(FrizideriSvi, tipHrane))
    .Field(ENGINE_FIELD(FrizideriSvi, trenutniEkran))
    .Method(ENGINE_METHOD(FrizideriSvi, OdgledaoVideoHrana))
    .Method(ENGINE_METHOD(FrizideriSvi, PodesiPrviEkran))
    .Method(ENGINE_METHOD(FrizideriSvi, AktivanSlajder))
    .Method(ENGINE_METHOD(FrizideriSvi, KupiHranu));
