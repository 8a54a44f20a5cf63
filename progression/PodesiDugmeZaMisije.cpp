/*
 * Fills one mission row through small setters that can be called in any order. Each setter first
 * runs NadjiDelove, which looks up the row's parts by path once, so the row can be filled before
 * Awake. Parts that were not found stay empty and are skipped. The ready and the in-progress look
 * each have their own amount and icons; the setters write both, and PodesiGrafiku picks the look
 * that shows.
 */
#include "progression/PodesiDugmeZaMisije.h"

#include <algorithm>

#include "core/Lokalizacija.h"
#include "engine/core/ClassRegistry.h"

using M = MisijeGlavnaKontrola;

namespace {
// Looks a part up only if the field is still empty, so a part that is already set wins over the
// path. GameObject needs its own branch because it is the owner of components and not one that
// GetComponent could return.
template <class T>
void Nadji(engine::Ref<T>& polje, engine::Transform& koren, const char* put) {
  if (polje) return;
  engine::Transform* t = koren.Find(put);
  if (!t) return;
  if constexpr (std::is_same_v<T, engine::GameObject>)
    polje = &t->gameObject();
  else
    polje = t->gameObject().GetComponent<T>();
}

void Prikazi(engine::GameObject* o, bool da) {
  if (o) o->SetActive(da);
}

void Upisi(engine::TextMesh* t, const std::string& s) {
  if (t) t->text = s;
}
}  // namespace

void PodesiDugmeZaMisije::Awake() { NadjiDelove(); }

// A row made while its screen is being shown is filled before it wakes.
void PodesiDugmeZaMisije::NadjiDelove() {
  if (nadjeni) return;
  // Set before the lookups and never reset, so the children must exist by the first call; a part
  // missing then is not searched for again.
  nadjeni = true;
  engine::Transform& k = transform();
  Nadji(grafikaNijeUzetaNagrada, k, "Spremno");
  Nadji(grafikaUzetaNagrada, k, "UToku");
  Nadji(progressbarNotFull, k, "Traka/Prazna");
  Nadji(progressbarFull, k, "Traka/Puna");
  Nadji(loaderBar, k, "Traka/Punjenje");
  Nadji(loaderBarDesno, k, "Traka/Kraj");
  Nadji(loaderOdnos2TXT, k, "Traka/Odnos");
  Nadji(imeMisije2TXT, k, "Ime");
  Nadji(rewardTXT, k, "UToku/RewardTekst");
  Nadji(brojDijamanataTXT, k, "UToku/Kolicina");
  Nadji(novciciNijeIspunjena, k, "UToku/Novcic");
  Nadji(dijamantiNijeIspunjena, k, "UToku/Dijamant");
  Nadji(stikeriNijeIspunjena, k, "UToku/Kesica");
  Nadji(brojDijamanata2TXT, k, "Spremno/Kolicina");
  Nadji(novciciNijePokupljena, k, "Spremno/Novcic");
  Nadji(dijamantiNijePokupljena, k, "Spremno/Dijamant");
  Nadji(stikeriNijePokupljena, k, "Spremno/Kesica");
  Nadji(collectDugme, k, "Spremno/CollectDugme");
  Nadji(collectTXT, k, "Spremno/CollectDugme/Tekst");
}

void PodesiDugmeZaMisije::PodesiImeMisije(const std::string& ime) {
  NadjiDelove();
  Upisi(imeMisije2TXT, ime);
}

void PodesiDugmeZaMisije::LokalizujRewardICollect(const std::string& reward, const std::string& collect) {
  NadjiDelove();
  Upisi(rewardTXT, reward);
  Upisi(collectTXT, collect);
}

// Kesice with 2 writes "x2" in both looks and leaves only the two Kesica icons on.
void PodesiDugmeZaMisije::PodesiNagradu(M::tipNagradeZaMisije tip, int kolicina) {
  NadjiDelove();
  PodesiBrojDijamanataZaOsvajanje("x" + std::to_string(kolicina));
  Prikazi(dijamantiNijePokupljena, tip == M::Dijamanti);
  Prikazi(dijamantiNijeIspunjena, tip == M::Dijamanti);
  Prikazi(stikeriNijePokupljena, tip == M::Kesice);
  Prikazi(stikeriNijeIspunjena, tip == M::Kesice);
  Prikazi(novciciNijePokupljena, tip == M::Novcici);
  Prikazi(novciciNijeIspunjena, tip == M::Novcici);
}

void PodesiDugmeZaMisije::PodesiBrojDijamanataZaOsvajanje(const std::string& tekst) {
  NadjiDelove();
  Upisi(brojDijamanataTXT, tekst);
  Upisi(brojDijamanata2TXT, tekst);
}

// Renames the button object; its visible label comes from LokalizujRewardICollect.
void PodesiDugmeZaMisije::PodesiCollectDugme(const std::string& ime) {
  NadjiDelove();
  if (collectDugme) collectDugme->setName(ime);
}

// Exactly one look and one bar are on at a time, so both pairs must switch together.
void PodesiDugmeZaMisije::PodesiGrafiku(bool spremno) {
  NadjiDelove();
  Prikazi(grafikaNijeUzetaNagrada, spremno);
  Prikazi(progressbarFull, spremno);
  Prikazi(grafikaUzetaNagrada, !spremno);
  Prikazi(progressbarNotFull, !spremno);
}

void PodesiDugmeZaMisije::PodesiLoaderOdnosTekst(const std::string& tekst) {
  NadjiDelove();
  Upisi(loaderOdnos2TXT, tekst);
}

void PodesiDugmeZaMisije::PodesiLoaderBar(float popunjeno) {
  NadjiDelove();
  // Progress beyond the target would otherwise push the fill and the marker past the bar's end.
  float f = std::clamp(popunjeno, 0.0f, 1.0f);
  // The fill grows from the bar's left end; the marker rides its right end.
  if (loaderBar) {
    engine::Transform& t = loaderBar->transform();
    engine::Vector3 p = t.localPosition();
    // Scaling works around the centre, so the centre moves by half the filled length to hold the
    // left end still. At f = 0.5 the centre is at -0.75, the fill runs from -1.5 to 0 and the
    // marker sits at 0.
    t.setLocalPosition({kBarLevo + kBarDuzina * f / 2, p.y, p.z});
    t.setLocalScale({f, 1, 1});
    // An empty bar hides the fill, while the marker stays at the left end.
    loaderBar->SetActive(f > 0);
  }
  if (loaderBarDesno) {
    engine::Transform& t = loaderBarDesno->transform();
    engine::Vector3 p = t.localPosition();
    t.setLocalPosition({kBarLevo + kBarDuzina * f, p.y, p.z});
  }
}

bool PodesiDugmeZaMisije::ProveriJezikZaFont(const std::string& jezik) {
  NadjiDelove();
  Lokalizacija::FontKlasa klasa = Lokalizacija::ProveriJezikZaFont(jezik);
  const std::string& font = Lokalizacija::PoKlasi(klasa, specijalniFont, ObicanFont, taiFont);
  // The amounts and the "progress / target" text keep their own font.
  for (engine::TextMesh* t : {imeMisije2TXT.get(), rewardTXT.get(), collectTXT.get()})
    if (t) t->fontName = font;
  return klasa == Lokalizacija::FontKlasa::Thai;
}

ENGINE_CLASS(PodesiDugmeZaMisije, engine::Component)
    .Field(ENGINE_FIELD(PodesiDugmeZaMisije, specijalniFont))
    .Field(ENGINE_FIELD(PodesiDugmeZaMisije, ObicanFont))
    .Field(ENGINE_FIELD(PodesiDugmeZaMisije, taiFont));
