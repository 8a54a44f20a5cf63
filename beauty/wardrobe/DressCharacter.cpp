/*
 * Builds the wardrobe from a catalogue document, shows its pieces on the character and keeps what
 * the player owns, has seen and wears in the preferences. An element carries three separate
 * states: current is the piece being looked at, active is the piece worn, and the stored
 * characterActive key is the choice that survives a restart. Browsing goes through ViewElement,
 * which moves current and changes parts and textures; SetActiveDataForCategory stores the choice,
 * and GetActiveData or ResetCategory brings the stored look back. The rule and price methods
 * answer for the current element of currentCategoryIndex, so a piece must be viewed before they
 * are asked. The catalogue has to be loaded before OnEnable, whose loads run over catArray.
 */
#include "beauty/wardrobe/DressCharacter.h"

#include <algorithm>

#include "core/DressUpLocalization.h"
#include "core/PlayerPrefs.h"
#include "core/PrefsKljuc.h"
#include "core/PlayerPrefsX.h"
#include "engine/base/Log.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/DocumentsAhead.h"
#include "engine/core/Json.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/gfx/AssetCache.h"
#include "engine/gfx/MeshAsset.h"
#include "engine/gfx/SkinnedMeshRenderer.h"
#include "engine/gfx/TextMesh.h"
#include "mainscene/Komunikacija.h"
#include "progression/AchievementsNew.h"

using engine::GameObject;
using engine::Log;
using Type = DressCharacter::Category::Type;

namespace {
// Positions in catArray, so the catalogue must list its categories in this order: eyes, furs,
// costumes, outfits, glasses, hats with hair, masks. The same numbers go into the preference keys,
// as in characterActive(2) for the costume. A category's type is a separate value, and that one
// decides how ViewElement shows it.
constexpr int kOci = 0, kKrzna = 1, kKostimi = 2, kOutfiti = 3, kNaocare = 4, kKape = 5, kMaske = 6;
// Not a category: the build index of the scene in which GetActiveData also refreshes the badge.
constexpr int kGlavnaScena = 2;

// The rules below test the source by numeric ranges and the catalogue stores it as a number, so
// renumbering DayType would change both.
int Tip(Konstante::DayType t) { return static_cast<int>(t); }
bool Sadrzi(const std::string& ime, const char* reci) { return ime.find(reci) != std::string::npos; }
}  // namespace

// ---------------------------------------------------------------- catalogue

void DressCharacter::Awake() {
  // Categories that are already there are kept; loading on top of them would append a second set
  // and shift nothing into the expected positions.
  if (catArray.empty() && !katalog.empty()) UcitajKatalog();
}

// The catalogue document: {"categories": [{"name", "type", "elements": [{
// "name", "bought", "active", "premium", "source", "level", "price",
// "materialID", "styles", "text", "textSize", "color", "parts": [part, ...]}]}]}.
// A part is a mesh path, or {"mesh", "on", "ownMaterial"}: "on" names the
// object of the model (beside this one) that the part follows, so a hat
// moves with her head; without it the part stays under
// <this>/<category>/<element index>. The parts share the element's material
// unless one asks for its own. Every part starts hidden.
void DressCharacter::UcitajKatalog() {
  // Without a readable document catArray stays empty; the index checks in the other methods then
  // turn their calls into no-ops or default answers.
  auto doc = engine::assetcache::ReadJson(katalog, "wardrobe catalogue");
  if (!doc || !doc->contains("categories")) return;
  // Null when this object has no parent; parts that name an object in "on" then go under the
  // element's own object.
  engine::Transform* model = gameObject().transform().parent();
  for (const auto& k : (*doc)["categories"]) {
    Category cat;
    cat.categoryName = k.value("name", "");
    cat.categoryType = static_cast<Type>(k.value("type", 1));
    GameObject* folder = GameObject::Create(cat.categoryName, &gameObject().transform());
    int i = 0;
    for (const auto& j : k["elements"]) {
      Element el;
      el.elementName = j.value("name", "");
      el.bought = j.value("bought", false);
      el.active = j.value("active", false);
      el.premium = j.value("premium", false);
      el.tipOtklj = static_cast<Konstante::DayType>(j.value("source", 0));
      el.unlockAtLvl = j.value("level", 0);
      el.price = j.value("price", 0);
      el.materialID = j.value("materialID", 0);
      el.hasDiferentStyles = j.value("styles", false);
      el.localizationIndex = j.value("text", 0);
      el.localizationSize = j.value("textSize", 1.0f);
      el.mat = engine::Material::Create("Standard");
      // The colour counts when it has exactly four numbers; a list of another length leaves the
      // material's default.
      if (auto b = j.value("color", std::vector<float>{}); b.size() == 4) el.mat->SetColor(engine::Material::kColor, {b[0], b[1], b[2], b[3]});
      GameObject* elementObj = nullptr;
      for (const auto& p : j.value("parts", engine::Json::array())) {
        std::string mesh = p.is_string() ? p.get<std::string>() : p.value("mesh", "");
        std::string na = p.is_object() ? p.value("on", "") : "";
        engine::Transform* kost = na.empty() || !model ? nullptr : model->Find(na);
        // Made on first need, so an element whose parts all follow objects of the model gets no
        // object of its own. A name that Find does not know ends up here as well.
        if (!kost && !elementObj) elementObj = GameObject::Create(std::to_string(i), &folder->transform());
        std::string ime = cat.categoryName + std::to_string(i) + engine::assetcache::LastName(mesh);
        GameObject* deo = GameObject::Create(ime, kost ? kost : &elementObj->transform());
        auto* r = deo->AddComponent<engine::SkinnedMeshRenderer>();
        r->setSharedMeshAsset(engine::MeshAsset::AtPath(mesh));
        // Stil retextures el.mat and so changes the parts that share it together. A part with its
        // own material keeps its look then, which also lets KostimKose retexture one part alone.
        r->setSharedMaterial(p.is_object() && p.value("ownMaterial", false) ? engine::Material::Create("Standard") : el.mat);
        deo->SetActive(false);
        el.partsOfCostumes.emplace_back(deo);
      }
      cat.elements.push_back(std::move(el));
      ++i;
    }
    catArray.push_back(std::move(cat));
  }
}

// Bounds-checked access used by nearly everything below; callers test for null instead of checking
// indices. The pointer aims into catArray's vectors and stays good as long as they are not
// resized, which nothing after the load does here.
DressCharacter::Element* DressCharacter::Elem(int c, int e) {
  if (c < 0 || c >= static_cast<int>(catArray.size())) return nullptr;
  auto& el = catArray[static_cast<size_t>(c)].elements;
  return e < 0 || e >= static_cast<int>(el.size()) ? nullptr : &el[static_cast<size_t>(e)];
}
// The cast is sound because the other overload changes nothing, and the result becomes const
// again.
const DressCharacter::Element* DressCharacter::Elem(int c, int e) const {
  return const_cast<DressCharacter*>(this)->Elem(c, e);
}
// The element in view. When no element of the category is flagged current, PrviSa's fallback
// applies, so from category 3 up this is element 0.
DressCharacter::Element* DressCharacter::Trenutni() {
  return Elem(currentCategoryIndex, getCurrentElementIndex(currentCategoryIndex));
}
const DressCharacter::Element* DressCharacter::Trenutni() const {
  return const_cast<DressCharacter*>(this)->Trenutni();
}

// ---------------------------------------------------------------- stored state

void DressCharacter::OnEnable() {
  // The order matters. Seen, bought and level must be in place before GetActiveData, whose
  // ViewElement calls decide from them whether a piece becomes seen and whose badge counts them.
  // The installed-games check comes last because it writes the bought arrays back: run before
  // GetBoughtElements, it would overwrite stored purchases with the catalogue's flags.
  GetNotSeenObj();
  GetBoughtElements();
  GetLevelsForElements();
  GetActiveData();
  CheckIfExternalGamesInstalled();
}

void DressCharacter::OnApplicationPause(bool pauza) {
  // On return to the game, since the player may have installed one of the games while it was
  // paused.
  if (!pauza) CheckIfExternalGamesInstalled();
}

// Merges one stored flag array per category into the member that zastavica points to. Stored
// values can raise a flag but not lower it: a piece the catalogue marks bought stays bought even
// if the save says false.
void DressCharacter::UcitajZastavice(const PrefsPorodica<std::string>& prefiks, bool Element::*zastavica) {
  for (size_t c = 0; c < catArray.size(); ++c) {
    auto& el = catArray[c].elements;
    auto niz = PlayerPrefsX::GetBoolArray(prefiks(static_cast<int>(c)).Ime(), false, static_cast<int>(el.size()));
    for (size_t i = 0; i < el.size(); ++i)
      if (niz[i]) el[i].*zastavica = true;  // a stored false leaves the catalogue's flag
  }
}

// Writes the flags by element position, without names. Inserting or reordering elements in the
// catalogue would therefore hand old saves' flags to other pieces; new ones belong at the end of
// their category.
void DressCharacter::SacuvajZastavice(const PrefsPorodica<std::string>& prefiks, bool Element::*zastavica) {
  for (size_t c = 0; c < catArray.size(); ++c) {
    std::vector<bool> niz;
    for (const auto& el : catArray[c].elements) niz.push_back(el.*zastavica);
    PlayerPrefsX::SetBoolArray(prefiks(static_cast<int>(c)).Ime(), niz);
  }
}

void DressCharacter::GetNotSeenObj() { UcitajZastavice(Kljuc::characterSeen, &Element::seen); }
void DressCharacter::GetBoughtElements() { UcitajZastavice(Kljuc::boughtCharacter, &Element::bought); }

void DressCharacter::GetLevelsForElements() {
  // Until SetLevelsForElements has run once the marker is absent, and the catalogue's levels
  // stand.
  if (!Kljuc::LevelsSetCharacter.Has()) return;
  for (size_t c = 0; c < catArray.size(); ++c) {
    auto& el = catArray[c].elements;
    std::string kljuc = Kljuc::levelsCharacter(static_cast<int>(c)).Ime();
    // A missing array reads as level 1 for all; a shorter one leaves the rest.
    auto niz = PlayerPrefs::HasKey(kljuc) ? PlayerPrefsX::GetStoredIntArray(kljuc, 1)
                                          : std::vector<int>(el.size(), 1);
    // Unlike the flags, stored levels replace the catalogue's values in both directions.
    for (size_t i = 0; i < el.size() && i < niz.size(); ++i) el[i].unlockAtLvl = niz[i];
  }
}

void DressCharacter::SetNotSeenObj() { SacuvajZastavice(Kljuc::characterSeen, &Element::seen); }
void DressCharacter::SetBoughtElements() { SacuvajZastavice(Kljuc::boughtCharacter, &Element::bought); }

void DressCharacter::SetLevelsForElements() {
  for (size_t c = 0; c < catArray.size(); ++c) {
    std::vector<int> niz;
    for (const auto& el : catArray[c].elements) niz.push_back(el.unlockAtLvl);
    PlayerPrefsX::SetIntArray(Kljuc::levelsCharacter(static_cast<int>(c)).Ime(), niz);
  }
  // Set after the arrays, as the sign for GetLevelsForElements that they may be read; the text
  // itself is not examined there.
  Kljuc::LevelsSetCharacter.Set("setovao");
}

// Flushes once after the three sets of arrays. The worn choices are not written here;
// SetActiveDataForCategory stores those as they are made.
void DressCharacter::SetOnEnd() {
  SetNotSeenObj();
  SetBoughtElements();
  SetLevelsForElements();
  PlayerPrefs::Save();
}

void DressCharacter::GetActiveData() {
  // Must be read before the loop, because ViewElement's costume case and ViewElementSimpleObject
  // branch on it.
  costumeSelected = Kljuc::characterActive(2).Get() != 0;
  // Last to first: a worn costume goes on after the clothes it hides.
  for (int c = static_cast<int>(catArray.size()) - 1; c >= 0; --c) {
    // A stored choice wins over the catalogue's active flag, which serves a player who has not
    // chosen yet.
    const auto kljuc = Kljuc::characterActive(c);
    int e = kljuc.Has() ? kljuc.Get() : getActiveElementIndex(c);
    ViewElement(c, e);
    // Has to happen inside the loop, after each view: viewing the next category redraws the active
    // pieces of the others. Without a costume, the hat made active at c = 5 is shown again by the
    // views of c = 4 and c = 3.
    SetActiveProp(c, e);
  }
  auto* scena = engine::SceneManager::GetActiveScene();
  if (scena && scena->buildIndex == kGlavnaScena) SetNewElementsBadgeMainInterface();
}

// Index of the first element with the flag set. With none set, or no such category, the answer
// depends on the category: kNema up to costumes, 0 for outfits, glasses, hats and masks. Callers
// that need a plain number for costumes turn kNema into 0 themselves.
int DressCharacter::PrviSa(int c, bool Element::*zastavica) const {
  if (c >= 0 && c < static_cast<int>(catArray.size())) {
    const auto& el = catArray[static_cast<size_t>(c)].elements;
    for (size_t i = 0; i < el.size(); ++i)
      if (el[i].*zastavica) return static_cast<int>(i);
  }
  return c <= kKostimi ? kNema : 0;
}

int DressCharacter::getActiveElementIndex(int c) const { return PrviSa(c, &Element::active); }
int DressCharacter::getCurrentElementIndex(int c) const { return PrviSa(c, &Element::current); }

// Makes e the one active element of its category. With kNema or an index outside the category the
// old flag is still cleared, so nothing is active afterwards.
void DressCharacter::SetActiveProp(int c, int e) {
  if (c < 0 || c >= static_cast<int>(catArray.size())) return;
  for (auto& el : catArray[static_cast<size_t>(c)].elements) el.active = false;
  if (Element* el = Elem(c, e); el && e != kNema) el->active = true;
}

void DressCharacter::SetActiveDataForCategory(int c) {
  // A costume and separate clothes exclude each other. Storing an outfit, glasses or hat puts the
  // costume back to element 0, which means no costume; storing a costume puts those three back to
  // their element 0. Eyes, furs and masks leave both alone.
  if (c == kOutfiti || c == kNaocare || c == kKape) {
    Kljuc::characterActive(2).Set(0);
    SetActiveProp(kKostimi, 0);
  } else if (c == kKostimi) {
    for (int o : {kOutfiti, kNaocare, kKape}) Kljuc::characterActive(o).Set(0);
    for (int o : {kOutfiti, kNaocare, kKape}) SetActiveProp(o, 0);
  }
  int trenutni = getCurrentElementIndex(c);
  Kljuc::characterActive(c).Set(trenutni);
  // Costumes have no stored colour; other categories store the colour index of the chosen element
  // under its own key.
  if (c >= 0 && c < static_cast<int>(catArray.size()) && catArray[static_cast<size_t>(c)].categoryType != Type::Costumes)
    if (const Element* el = Elem(c, trenutni))
      Kljuc::colorActiveCharacterC(c, trenutni).Set(el->currentColorIndex);
  int e = getActiveElementIndex(c);
  ViewElement(c, e);
  SetActiveProp(c, e);
}

// Drops a preview: browsing moves current but not the stored key, so viewing the stored element
// again brings back what the player last chose in this category.
void DressCharacter::ResetCategory(int c) {
  const auto kljuc = Kljuc::characterActive(c);
  int e = kljuc.Has() ? kljuc.Get() : getActiveElementIndex(c);
  ViewElement(c, e);
  SetActiveProp(c, e);
}

// ---------------------------------------------------------------- showing

void DressCharacter::UcitajTeksturu(const std::shared_ptr<engine::Material>& mat, const std::string& path) {
  if (mat) mat->SetMainTextureFromResource(path);
}

// Adds the element's parts to whatever is visible and hides nothing, so callers hide the category
// first when only one piece may show. The belly weight is set here because PodesiBlendShapeove
// passes over hidden parts.
void DressCharacter::Prikazi(int c, int e) {
  const Element* el = Elem(c, e);
  if (!el) return;
  for (const auto& deo : el->partsOfCostumes) {
    if (!deo) continue;
    deo->SetActive(true);
    PodesiBlendShapeWeightNaObjektu(deo.get(), "Belly");
  }
}

// Hides the parts of the whole category, not just the active element, so it also clears away a
// preview.
void DressCharacter::Sakrij(int c) {
  if (c < 0 || c >= static_cast<int>(catArray.size())) return;
  for (const auto& el : catArray[static_cast<size_t>(c)].elements)
    for (const auto& deo : el.partsOfCostumes)
      if (deo) deo->SetActive(false);
}

// Puts the element's own texture on its shared material: folder plus materialID, so materialID 7
// loads the folder's texture 7. Elements without styles are left alone, and so are categories
// other than outfits, hats and costumes.
void DressCharacter::Stil(int c, int e) {
  const Element* el = Elem(c, e);
  if (!el || !el->hasDiferentStyles) return;
  const std::string* folder = c == kOutfiti ? &pathToResourcesOutFits
                              : c == kKape  ? &pathToResourcesHair
                              : c == kKostimi ? &pathToResourcesCostumes
                                              : nullptr;
  if (folder) UcitajTeksturu(el->mat, *folder + std::to_string(el->materialID));
}

// The first row of the hair table that the costume's name matches; the
// preview leaves out the two rows that retexture the costume's own part.
void DressCharacter::KostimKose(const Element& kostim, bool iPrinceze) {
  const std::string& ime = kostim.elementName;
  // These two costumes carry hair as their second part, so that part's material is retextured and
  // the hat category stays untouched. The function ends here even if the part is missing.
  if (iPrinceze && (Sadrzi(ime, "Arabian princess") || Sadrzi(ime, "FlowerArabic"))) {
    const char* broj = Sadrzi(ime, "Arabian princess") ? "12" : "13";
    if (kostim.partsOfCostumes.size() > 1 && kostim.partsOfCostumes[1])
      if (auto* r = kostim.partsOfCostumes[1]->GetComponent<engine::Renderer>())
        UcitajTeksturu(r->sharedMaterial(), pathToResourcesHair + broj);
    return;
  }
  // Each row pairs a piece of a costume's name with a piece of a hair's name. The first costume
  // match decides and ends the search, so the order of rows counts when a name could fit two.
  static const std::pair<const char*, const char*> kRedovi[] = {
      {"Summer sweety", "Casual Braid"}, {"Summer diva", "Diva Hair"}, {"Casual lady", "Black Hair"},
      {"Sunday chillax", "Braid Ponytail"}, {"Winter onesie", "Classy Hair"}};
  for (const auto& [kostimRec, kosaRec] : kRedovi) {
    if (!Sadrzi(ime, kostimRec)) continue;
    if (kKape < static_cast<int>(catArray.size()))
      for (const auto& kosa : catArray[kKape].elements)
        if (Sadrzi(kosa.elementName, kosaRec))
          UcitajTeksturu(kosa.mat, pathToResourcesHair + std::to_string(kosa.materialID + 1));
    return;
  }
}

// The central step of browsing: shows element e of category c, makes it current and updates its
// seen state, without touching active or the stored choice. An index outside the category shows
// nothing and leaves the category without a current element.
void DressCharacter::ViewElement(int c, int e) {
  if (e == kNema) e = 0;
  // Undoes a fur, eye or mask texture left by an earlier preview before the new one is applied. It
  // runs before the range check, so it happens for an unknown category too.
  ResetujNaAktivneMaterijale();
  if (c < 0 || c >= static_cast<int>(catArray.size())) return;
  auto& cat = catArray[static_cast<size_t>(c)];
  for (size_t i = 0; i < cat.elements.size(); ++i) {
    Element& el = cat.elements[i];
    if (static_cast<int>(i) == e) {
      switch (cat.categoryType) {
        case Type::Costumes:
          // A costume is drawn here while costumeSelected is set; otherwise the view still moves
          // current but leaves the parts as they are.
          if (costumeSelected) ViewElementCostumeObject(c, e);
          break;
        case Type::Clothes: break;
        case Type::Furs:
        case Type::EyeColor: ViewElementMaterialObject(c, e); break;
        case Type::Glasses:
        case Type::Hats:
        case Type::OutFits: ViewElementSimpleObject(c, e); break;
        case Type::CovidMask: ViewElementMask(e); break;
      }
      currentCategoryIndex = c;
      el.boolNew = false;
      // Viewing counts as seen once the level is reached and the piece is of source Default or
      // Diamonds, or owned. At level 5 a piece for level 7 can be previewed and stays unseen, so
      // IsNew still reports it on reaching level 7.
      if (!el.seen && el.unlockAtLvl <= Konstante::level &&
          (el.tipOtklj == Konstante::DayType::Default || el.tipOtklj == Konstante::DayType::Diamonds || el.bought))
        el.seen = true;
    }
    el.current = false;
  }
  // Set after the loop has cleared the flag on the whole category, which keeps at most one element
  // current.
  if (Element* el = Elem(c, e)) el->current = true;
  engine::Resources::UnloadUnusedAssets();
}

// Fur, eye and mask textures are named by element index, not by materialID. A fur has two head
// materials and one body material, which must change together to match.
void DressCharacter::ResetujNaAktivneMaterijale() {
  std::string f = std::to_string(getActiveElementIndex(kKrzna));
  UcitajTeksturu(avatarMatGlava, pathToResourcesFursGlava + f);
  UcitajTeksturu(avatarMatGlava1, pathToResourcesFursGlava + f);
  UcitajTeksturu(avatarMatTelo, pathToResourcesFursTelo + f);
  UcitajTeksturu(eyesMat, pathToResourcesEyes + std::to_string(getActiveElementIndex(kOci)));
  UcitajTeksturu(covidMaskMat, pathToResourcesMasks + std::to_string(getActiveElementIndex(kMaske)));
}

void DressCharacter::ViewElementMaterialObject(int c, int e) {
  // First restores the worn clothes or costume, so an item previewed in another category does not
  // stay on while furs or eyes are browsed.
  ResetOtherParts();
  if (c < 0 || c >= static_cast<int>(catArray.size())) return;
  std::string n = std::to_string(e);
  Type t = catArray[static_cast<size_t>(c)].categoryType;
  if (t == Type::EyeColor) {
    UcitajTeksturu(eyesMat, pathToResourcesEyes + n);
  } else if (t == Type::Furs) {
    UcitajTeksturu(avatarMatGlava, pathToResourcesFursGlava + n);
    UcitajTeksturu(avatarMatGlava1, pathToResourcesFursGlava + n);
    UcitajTeksturu(avatarMatTelo, pathToResourcesFursTelo + n);
  }
}

// Redraws what is worn, from the active flags. A worn costume wins and the separate pieces stay
// hidden: with costume 3 active, the active glasses, hat and outfit are not shown.
void DressCharacter::ResetOtherParts() {
  DisableAllEllements();
  int k = getActiveElementIndex(kKostimi);
  // No costume marked worn (a save without one) is no costume.
  if (k == kNema) k = 0;
  if (k >= 1) {
    ViewElementCostumeObject(kKostimi, k);
    return;
  }
  Prikazi(kNaocare, getActiveElementIndex(kNaocare));
  Prikazi(kKape, getActiveElementIndex(kKape));
  Prikazi(kOutfiti, getActiveElementIndex(kOutfiti));
}

// Without a costume selected, the worn outfit, glasses and hat are rebuilt first and one of them
// is then swapped for the preview. With one selected, the swap alone is made and the costume's
// parts stay as they are.
void DressCharacter::ViewElementSimpleObject(int c, int e) {
  if (!costumeSelected) {
    DisableAllEllements();
    if (c != kOutfiti && c != kNaocare && c != kKape) return;
    Sakrij(kKostimi);
    VratiPrethodneNaocareOutFiteKape();
  }
  if (c == kOutfiti || c == kNaocare || c == kKape) {
    // The rebuild above may have shown this category's active element; without hiding it, the worn
    // and the previewed piece would both be visible.
    Sakrij(c);
    Prikazi(c, e);
    if (c != kNaocare) Stil(c, e);
  }
}

void DressCharacter::VratiPrethodneNaocareOutFiteKape() {
  int g = getActiveElementIndex(kNaocare), h = getActiveElementIndex(kKape), o = getActiveElementIndex(kOutfiti);
  Prikazi(kNaocare, g);
  Prikazi(kKape, h);
  // Stil follows for outfit and hair because a costume preview may have put another texture on the
  // shared material. Glasses have no texture folder in Stil.
  Prikazi(kOutfiti, o);
  Stil(kOutfiti, o);
  Stil(kKape, h);
}

// Clears separate clothes and costumes, then shows costume e with its texture and matching hair.
// Costume 0 is the choice of no costume and goes on to bring back the active glasses, hat and
// outfit.
void DressCharacter::ViewElementCostumeObject(int c, int e) {
  for (int s : {kOutfiti, kNaocare, kKape, kKostimi}) Sakrij(s);
  if (c == kKostimi) Prikazi(kKostimi, e);
  if (const Element* el = Elem(kKostimi, e); el && el->hasDiferentStyles) {
    Stil(kKostimi, e);
    KostimKose(*el, true);
  }
  if (c != kKostimi || e != 0) return;
  Log::Debug("vrati na obicne stvari");
  // Hides the parts that Prikazi just turned on for costume 0, before the ordinary clothes are
  // shown.
  DisableAllEllements();
  int g = getActiveElementIndex(kNaocare), o = getActiveElementIndex(kOutfiti), h = getActiveElementIndex(kKape);
  Log::Debug("--> Aktivan Outfit : " + std::to_string(o));
  Prikazi(kNaocare, g);
  auto prikaziSaStilom = [this](int kat, int i) {
    Prikazi(kat, i);
    const Element* el = Elem(kat, i);
    if (!el || !el->hasDiferentStyles) return;
    // Prikazi has just turned the parts on, so this is false when the element has no live part; no
    // texture is loaded for it then.
    bool vidljiv = std::any_of(el->partsOfCostumes.begin(), el->partsOfCostumes.end(),
                               [](const auto& d) { return d && d->activeSelf(); });
    if (vidljiv) Stil(kat, i);
  };
  prikaziSaStilom(kKape, h);
  prikaziSaStilom(kOutfiti, o);
}

void DressCharacter::ViewElementMask(int e) {
  // Mask 0 means no mask: the object is switched off and the texture set by ViewElement stays
  // unused.
  if (e == 0) {
    DisableMask();
    return;
  }
  EnableMask();
  UcitajTeksturu(covidMaskMat, pathToResourcesMasks + std::to_string(e));
}

// Covers clothes and costumes but not the mask, which is a separate object with its own switch.
void DressCharacter::DisableAllEllements() {
  for (int c : {kKape, kNaocare, kKostimi, kOutfiti}) Sakrij(c);
}

void DressCharacter::EnableMask() {
  if (covidMask) covidMask->SetActive(true);
}
void DressCharacter::DisableMask() {
  if (covidMask) covidMask->SetActive(false);
}

// Gives the shared belly weight to every blend shape whose name contains rec. Objects without a
// skinned renderer or mesh are passed over, which is normal for rigid parts.
void DressCharacter::PodesiBlendShapeWeightNaObjektu(GameObject* objekat, const std::string& rec) {
  auto* r = objekat ? objekat->GetComponent<engine::SkinnedMeshRenderer>() : nullptr;
  if (!r || !r->sharedMesh()) return;
  const auto& mesh = *r->sharedMesh();
  for (int i = 0; i < mesh.blendShapeCount(); ++i)
    if (mesh.GetBlendShapeName(i).find(rec) != std::string::npos)
      r->SetBlendShapeWeight(i, Konstante::BellyBlendShapeWeight);
}

// Applies the weight anew to the parts now visible, for use after Konstante::BellyBlendShapeWeight
// changes. Hidden parts pick the value up in Prikazi when they are next shown.
void DressCharacter::PodesiBlendShapeove() {
  for (const auto& cat : catArray)
    for (const auto& el : cat.elements)
      for (const auto& deo : el.partsOfCostumes)
        if (deo && deo->activeInHierarchy()) PodesiBlendShapeWeightNaObjektu(deo.get(), "Belly");
}

// Shows one item on a neutral look of eyes 0, fur 0 and, except for costumes, outfit 0. Neither
// current, active nor the stored keys change, so GetActiveData can restore the worn look
// afterwards.
void DressCharacter::PrikaziSamoJedanElement(int c, int e) {
  DisableAllEllements();
  PodesiOci(0);
  PodesiKrzna(0);
  switch (c) {
    case kOci: PodesiOutFite(0); PodesiOci(e); break;
    case kKrzna: PodesiOutFite(0); PodesiKrzna(e); break;
    case kKostimi: PodesiKostime(e); break;
    case kOutfiti: PodesiOutFite(e); break;
    case kNaocare: PodesiOutFite(0); PodesiNaocare(e); break;
    case kKape: PodesiOutFite(0); PodesiKose(e); break;
    case kMaske: PodesiOutFite(0); break;
    default: break;
  }
}

void DressCharacter::PodesiOci(int e) { UcitajTeksturu(eyesMat, pathToResourcesEyes + std::to_string(e)); }

void DressCharacter::PodesiKrzna(int e) {
  std::string n = std::to_string(e);
  UcitajTeksturu(avatarMatTelo, pathToResourcesFursTelo + n);
  UcitajTeksturu(avatarMatGlava, pathToResourcesFursGlava + n);
  UcitajTeksturu(avatarMatGlava1, pathToResourcesFursGlava + n);
}

void DressCharacter::PodesiKostime(int e) {
  // Costume 0 leaves the view as it was; called from PrikaziSamoJedanElement, that is with clothes
  // and costumes hidden.
  if (e == 0) return;
  for (int s : {kOutfiti, kNaocare, kKape, kKostimi}) Sakrij(s);
  Prikazi(kKostimi, e);
  if (const Element* el = Elem(kKostimi, e); el && el->hasDiferentStyles) {
    Stil(kKostimi, e);
    KostimKose(*el, false);
  }
}

void DressCharacter::PodesiOutFite(int e) {
  Sakrij(kOutfiti);
  Prikazi(kOutfiti, e);
  Stil(kOutfiti, e);
}

void DressCharacter::PodesiNaocare(int e) {
  Sakrij(kNaocare);
  Prikazi(kNaocare, e);
}

void DressCharacter::PodesiKose(int e) {
  Sakrij(kKape);
  Prikazi(kKape, e);
  Stil(kKape, e);
}

// ---------------------------------------------------------------- rules

bool DressCharacter::IsCurrentElementSelected() const {
  const Element* el = Trenutni();
  if (!el || !el->active) return false;
  // A worn costume covers the categories from outfits up, so an active element there does not
  // count as selected while costume 1 or higher is active. The simple variant below leaves this
  // out.
  int kostim = getActiveElementIndex(kKostimi);
  if (kostim == kNema) kostim = 0;
  return !(kostim >= 1 && currentCategoryIndex >= kOutfiti);
}

bool DressCharacter::IsCurrentElementSelected_Simple() const {
  const Element* el = Trenutni();
  return el && el->active;
}

bool DressCharacter::IsCurrentElementLocked() const {
  const Element* el = Trenutni();
  // A negative price, ownership or the premium flag each keeps a piece from being locked, whatever
  // its level. At level 4, a free piece for level 6 that is neither owned nor premium is locked.
  return el && Konstante::level < el->unlockAtLvl && !el->premium && el->price >= 0 && !el->bought;
}

bool DressCharacter::IsCurrentElementSelect() const {
  const Element* el = Trenutni();
  // Level 0 means that no level unlocks the piece, so it can be worn once bought; from level 1 up
  // a free piece opens when the level is reached.
  return el && (el->bought || (el->unlockAtLvl != 0 && el->unlockAtLvl <= Konstante::level && el->price <= 0));
}

bool DressCharacter::IsCurrentElementForDialyBonus() const {
  const Element* el = Trenutni();
  return el && Tip(el->tipOtklj) >= 1 && Tip(el->tipOtklj) <= 6 && !el->bought;
}

bool DressCharacter::IsCurrentElementForStones() const {
  const Element* el = Trenutni();
  return el && Tip(el->tipOtklj) >= 13 && Tip(el->tipOtklj) <= 17 && !el->bought;
}

bool DressCharacter::IsCurrentElementForInstallGame() const {
  const Element* el = Trenutni();
  return el && (Tip(el->tipOtklj) == 11 || Tip(el->tipOtklj) == 12) && !el->bought;
}

bool DressCharacter::IsCurrentElementPremium() const {
  const Element* el = Trenutni();
  return el && Tip(el->tipOtklj) >= 7 && Tip(el->tipOtklj) <= 9 && !el->bought;
}

// For purchases in coins: the level must be set and reached. A level of 0 is refused here, while
// the diamond rule below accepts it, which is how pieces switched to diamonds can be bought at any
// level.
bool DressCharacter::IsCurrentElementBuyable() const {
  const Element* el = Trenutni();
  return el && el->tipOtklj != Konstante::DayType::Diamonds && el->price >= 1 && !el->bought &&
         el->unlockAtLvl != 0 && el->unlockAtLvl <= Konstante::level;
}

bool DressCharacter::IsCurrentElementBuyableDiamonds() const {
  const Element* el = Trenutni();
  return el && el->tipOtklj == Konstante::DayType::Diamonds && el->price >= 1 && !el->bought &&
         (el->unlockAtLvl == 0 || el->unlockAtLvl <= Konstante::level);
}

bool DressCharacter::IsCurrentElementWatchVideo() const {
  const Element* el = Trenutni();
  return el && el->tipOtklj == Konstante::DayType::WatchVideo && !el->bought;
}

bool DressCharacter::IsCurrentElementSwitchedFromVideoToBuyableDiamonds() const {
  const Element* el = Trenutni();
  return el && el->switchedToBuyableDiamonds;
}

int DressCharacter::getCurrentElementPrice() const {
  const Element* el = Trenutni();
  if (!el) return 0;
  if (el->unlockAtLvl <= Konstante::level) return el->price;
  // Each missing level costs extra: 6 for a diamond piece, 500 otherwise. A piece of price 1000
  // for level 8 costs 1000 + 3 * 500 = 2500 at level 5; a diamond piece of price 20 costs 20 + 3 *
  // 6 = 38.
  int poNivou = el->tipOtklj == Konstante::DayType::Diamonds ? 6 : 500;
  return el->price + (el->unlockAtLvl - Konstante::level) * poNivou;
}

int DressCharacter::getCurrentElementPriceDiamonds() const {
  const Element* el = Trenutni();
  if (!el) return 0;
  int nivoi = std::max(0, el->unlockAtLvl - Konstante::level);
  // A price already in diamonds is taken as it is; a coin price is divided by the coins per
  // diamond and its fraction dropped. Missing levels are then added in diamonds, with reached
  // levels counting as 0 through the max.
  int suma = el->tipOtklj == Konstante::DayType::Diamonds
                 ? el->price
                 : static_cast<int>(static_cast<float>(el->price) / static_cast<float>(Konstante::cenaDijamantaUKoinima));
  suma += nivoi * Konstante::cenaNivoaUDijamantima;
  // Goes to the next multiple of ten strictly above the sum: 34 gives 40, and 40 gives 50. A free
  // piece therefore comes out at 10.
  return suma / 10 * 10 + 10;
}

int DressCharacter::getCurrentElementLevel() const {
  const Element* el = Trenutni();
  return el ? el->unlockAtLvl : 0;
}

void DressCharacter::SetCurrentElementBought() {
  Element* el = Trenutni();
  if (!el) return;
  // Changes the flag in memory; it reaches the preferences with the next SetBoughtElements,
  // SetItemsUnlocked or SetOnEnd.
  el->bought = true;
  if (auto* a = AchievementsNew::instance.get()) a->DressBought();
}

void DressCharacter::setCurrentElementUnlockedNow() {
  // Level 1 rather than 0, since 0 would mean that no level opens the piece. IsNew starts at level
  // 2, so the piece is not announced as new.
  if (Element* el = Trenutni()) el->unlockAtLvl = 1;
}

namespace {
// Both switches clear the level and ownership; the source and price come
// back from the catalogue at the next load.
void Prebaci(DressCharacter::Element* el, Konstante::DayType izvor, int cena) {
  if (!el) return;
  el->tipOtklj = izvor;
  el->price = cena;
  el->bought = false;
  // With level 0 the piece can be bought with diamonds at any level, and IsCurrentElementSelect
  // refuses it until it is bought.
  el->unlockAtLvl = 0;
  el->switchedToBuyableDiamonds = izvor == Konstante::DayType::Diamonds;
}
}  // namespace

void DressCharacter::SwitchElementFromWatchVideoToBuyableDiamonds() {
  Prebaci(Trenutni(), Konstante::DayType::Diamonds, 10);
}

void DressCharacter::SwitchElementFromBuyableDiamondsToWatchVideo() {
  Prebaci(Trenutni(), Konstante::DayType::WatchVideo, 0);
}

// ---------------------------------------------------------------- browsing

const std::vector<int>& DressCharacter::DisplayOrder(int c) {
  // These lists hold element indices in the order the player meets them, which may differ from the
  // catalogue's order.
  switch (c) {
    case kOci: return Konstante::displayOrderOci;
    case kKrzna: return Konstante::displayOrderKrzna;
    case kKostimi: return Konstante::displayOrderKostimi;
    case kOutfiti: return Konstante::displayOrderOutfiti;
    case kNaocare: return Konstante::displayOrderNaocare;
    case kKape: return Konstante::displayOrderKapeKose;
    default: return Konstante::displayOrderMaske;
  }
}

int DressCharacter::getDisplayElementIndex(int c, int e, bool napred) const {
  if (c < 0 || c >= kBrojKategorija) return 0;
  const auto& red = DisplayOrder(c);
  if (red.empty()) return 0;
  int n = static_cast<int>(red.size());
  auto it = std::find(red.begin(), red.end(), e);
  int p = it == red.end() ? -1 : static_cast<int>(it - red.begin());
  // Backward from an element outside the order starts at its last entry.
  if (p == -1 && !napred) return red.back();
  // Steps through the list and wraps at both ends. In the order 0, 4, 2, forward from 2 gives 0
  // and backward from 0 gives 2. Forward from an element outside the order, p goes from -1 to 0,
  // the first entry.
  p += napred ? 1 : -1;
  if (p == n) p = 0;
  if (p == -1) p = n - 1;
  return red[static_cast<size_t>(p)];
}

namespace {
// Fits an index from the display order to the loaded catalogue: with 12 elements, 14 becomes 0 and
// -1 becomes 11. With no elements, 0 still comes out as 0, which ViewElement copes with.
int Ogranici(int i, int broj) { return i > broj - 1 ? 0 : i < 0 ? broj - 1 : i; }
}  // namespace

int DressCharacter::getNextElementIndex(int c) const {
  int broj = c >= 0 && c < static_cast<int>(catArray.size()) ? static_cast<int>(catArray[static_cast<size_t>(c)].elements.size()) : 0;
  return Ogranici(getDisplayElementIndex(c, getCurrentElementIndex(c), true), broj);
}

int DressCharacter::getPreviousElementIndex(int c) const {
  int broj = c >= 0 && c < static_cast<int>(catArray.size()) ? static_cast<int>(catArray[static_cast<size_t>(c)].elements.size()) : 0;
  return Ogranici(getDisplayElementIndex(c, getCurrentElementIndex(c), false), broj);
}

void DressCharacter::ViewNextElement(int c) { ViewElement(c, getNextElementIndex(c)); }
void DressCharacter::ViewPrevElement(int c) { ViewElement(c, getPreviousElementIndex(c)); }

bool DressCharacter::IsNew(const Element& el) const {
  if (el.seen) return false;
  // New means unseen and either opened by a reached level of 2 or more, or owned with no level, as
  // a bought or gifted piece is. Level 1 pieces are there from the start and do not count.
  return (el.unlockAtLvl >= 2 && el.unlockAtLvl <= Konstante::level) || (el.unlockAtLvl == 0 && el.bought);
}

std::vector<int> DressCharacter::getUnseenElements(int c) const {
  std::vector<int> out;
  if (c < 0 || c >= static_cast<int>(catArray.size())) return out;
  const auto& el = catArray[static_cast<size_t>(c)].elements;
  for (size_t i = 0; i < el.size(); ++i)
    if (IsNew(el[i])) out.push_back(static_cast<int>(i));
  return out;
}

void DressCharacter::ViewNextUnseenElement(int c) {
  auto novi = getUnseenElements(c);
  if (!novi.empty()) {
    // The view marks the piece seen when its conditions hold, so the next call moves on to the
    // following unseen one.
    ViewElement(c, novi.front());
    return;
  }
  ViewElement(c, getNextElementIndex(c));
  Log::Debug("<color=red>VIEW NEXT UNSEEN ELEMENT nije nasao sledeci BUGGGGGG</color>");
}

void DressCharacter::CheckIfExternalGamesInstalled() {
  auto* hub = Komunikacija::instance.get();
  if (!hub) return;
  const auto& paketi = Konstante::paketiEksternihIgara;
  // The position in the package list ties a game to its reward: the first opens InstallGame1
  // pieces, the second InstallGame2 pieces. A shorter list skips the check.
  if (paketi.size() > 0 && hub->IsAppInstalled(paketi[0])) SetItemsUnlocked(Tip(Konstante::DayType::InstallGame1));
  if (paketi.size() > 1 && hub->IsAppInstalled(paketi[1])) SetItemsUnlocked(Tip(Konstante::DayType::InstallGame2));
}

// ---------------------------------------------------------------- services

std::vector<int> DressCharacter::GetCategoryIndecesAndElementsNumberForUnseenElements() const {
  // One count per category, zeros included, so the position in the result is the category index.
  std::vector<int> broj(catArray.size(), 0);
  for (size_t c = 0; c < catArray.size(); ++c)
    for (const auto& el : catArray[c].elements)
      if (IsNew(el)) ++broj[c];
  return broj;
}

int DressCharacter::CountNewElements() const {
  int n = 0;
  for (int b : GetCategoryIndecesAndElementsNumberForUnseenElements()) n += b;
  return n;
}

void DressCharacter::SetNewElementsBadgeMainInterface() {
  int n = CountNewElements();
  // The badge is hidden at zero, while the text is still updated and shows no old number when the
  // badge returns.
  if (MainDressUpBadge) MainDressUpBadge->SetActive(n != 0);
  if (newElementsCountBadge) newElementsCountBadge->text = std::to_string(n);
}

int DressCharacter::ReturnGlobalType(int c) {
  using T = TypeOfDressElement;
  static const T kTipovi[] = {T::Oci, T::Krzna, T::Kostimi, T::Outfits, T::Naocare, T::KapeKose};
  // Categories 0 to 5 map through the table; any other index, negative ones included, is reported
  // as masks.
  return static_cast<int>(c >= 0 && c < 6 ? kTipovi[c] : T::Maske);
}

std::vector<LevelElement> DressCharacter::ReturnElementsOnLevel(int level) const {
  std::vector<LevelElement> out;
  for (size_t c = 0; c < catArray.size(); ++c)
    for (const auto& el : catArray[c].elements)
      if (el.unlockAtLvl == level)
        out.push_back({level, ReturnGlobalType(static_cast<int>(c)), el.localizationIndex, el.localizationSize});
  return out;
}

// Gives the player the pieces of one source and stores the result at once. SetBoughtElements
// rewrites the arrays of all categories, so the stored purchases must have been loaded before this
// runs.
void DressCharacter::SetItemsUnlocked(int izvor) {
  if (Konstante::updateLog) Log::Debug("<color=cyan>************ SetItemsUnlocked ********** </color>");
  for (auto& cat : catArray)
    for (auto& el : cat.elements)
      if (Tip(el.tipOtklj) == izvor) el.bought = true;
  SetBoughtElements();
}

int DressCharacter::VratiTipKovcega() const {
  const Element* el = Trenutni();
  if (el && el->tipOtklj == Konstante::DayType::Chest1) return 1;
  if (el && el->tipOtklj == Konstante::DayType::Chest2) return 2;
  // Also the answer when no element is in view.
  return 3;
}

std::string DressCharacter::GetElementName(int c, int e) {
  const Element* el = Elem(c, e);
  return el ? VratiImeJednogElementa(el->localizationIndex) : "";
}

std::string DressCharacter::GetCurrentElementName() {
  return GetElementName(currentCategoryIndex, getCurrentElementIndex(currentCategoryIndex));
}

std::string DressCharacter::VratiImeJednogElementa(int index) {
  return dressLocalization ? dressLocalization->VratiMiTekstBezEntera(index) : "";
}

void DressCharacter::DisableAllEllementsForShower() {
  DisableAllEllements();
  // Costume 0's parts belong to the undressed look, so they come back on after DisableAllEllements
  // has hidden them with the other costumes.
  if (const Element* nista = Elem(kKostimi, 0))
    for (const auto& deo : nista->partsOfCostumes)
      if (deo) deo->SetActive(true);
  DisableMask();
}

void DressCharacter::EnableMaskIfSelected() {
  // Undoes DisableMask from the stored choice, not from the mask being previewed; a stored 0
  // leaves the mask off.
  if (int m = Kljuc::characterActive(6).Get(); m != 0) ViewElementMask(m);
}

int DressCharacter::getElementPrice(int c, int e) const {
  const Element* el = Elem(c, e);
  return el ? el->price : 0;
}

void DressCharacter::UnlockElement(int c, int e) {
  if (Element* el = Elem(c, e)) el->unlocked = true;
}

// Puts an element on without storing it: the next GetActiveData goes back to the stored choice if
// there is one.
void DressCharacter::SetElement(int c, int e) {
  ViewElement(c, e);
  SetActiveProp(c, e);
}

std::vector<int> DressCharacter::getNewElements(int c) const {
  std::vector<int> out;
  if (c < 0 || c >= static_cast<int>(catArray.size())) return out;
  const auto& el = catArray[static_cast<size_t>(c)].elements;
  for (size_t i = 0; i < el.size(); ++i)
    if (el[i].boolNew) out.push_back(static_cast<int>(i));
  return out;
}

void DressCharacter::ViewNextNewElement(int c) {
  auto novi = getNewElements(c);
  if (novi.empty()) return;
  // The index comes straight from getNewElements, so Elem cannot return null here.
  Elem(c, novi.front())->boolNew = false;
  ViewElement(c, novi.front());
}

bool DressCharacter::isCurrentElementType(int izvor) const {
  const Element* el = Trenutni();
  return el && Tip(el->tipOtklj) == izvor;
}

bool DressCharacter::IsElementGetNotOnLevel(int c, int e) const {
  const Element* el = Elem(c, e);
  if (!el) return false;
  int t = Tip(el->tipOtklj);
  // The sources of the daily bonus, premium, install and stones rules taken together, regardless
  // of ownership. Numbers 0 and 10 fall outside.
  return (t >= 1 && t <= 9) || (t >= 11 && t <= 17);
}

void DressCharacter::ColorElement(int c, int e, int boja) {
  if (c >= 0 && c < static_cast<int>(catArray.size()) && catArray[static_cast<size_t>(c)].categoryType == Type::EyeColor) {
    // The colour goes into element e first, because SetActiveDataForCategory then stores the
    // colour of the category's current element. So e should be the element in view if its colour
    // is to be saved.
    setCurrentColorIndex(c, e, boja);
    SetActiveDataForCategory(c);
    return;
  }
  Element* el = Elem(c, e);
  if (!el || !el->Object1) return;
  for (int i = 0; i < el->Object1->transform().childCount(); ++i) {
    el->currentColorIndex = boja;
    Kljuc::colorActiveCharacterC(c, e).Set(boja);
  }
}

void DressCharacter::setCurrentColorIndex(int c, int e, int boja) {
  if (Element* el = Elem(c, e)) el->currentColorIndex = boja;
}

int DressCharacter::getCurrentColorIndex(int c, int e) const {
  const Element* el = Elem(c, e);
  return el ? el->currentColorIndex : 0;
}

void DressCharacter::ChangeLanguage(const std::vector<std::string>& imena, const std::vector<float>& velicine) {
  for (auto& cat : catArray)
    for (auto& el : cat.elements) {
      // A negative index becomes a huge unsigned number and fails both checks, so the element
      // keeps its name and size. The two lists are checked separately and may differ in length.
      auto i = static_cast<size_t>(el.localizationIndex);
      if (i < imena.size()) el.elementName = imena[i];
      if (i < velicine.size()) el.localizationSize = velicine[i];
    }
}

// The registration ties these members to the names the engine knows them by, so a renamed field or
// method must be changed here and wherever that name is used.
ENGINE_CLASS(DressCharacter, engine::Component)
    .Field(ENGINE_FIELD(DressCharacter, katalog), &engine::DocumentsAhead::JsonField)
    .Field(ENGINE_FIELD(DressCharacter, eyesMat))
    .Field(ENGINE_FIELD(DressCharacter, avatarMatTelo))
    .Field(ENGINE_FIELD(DressCharacter, avatarMatGlava))
    .Field(ENGINE_FIELD(DressCharacter, avatarMatGlava1))
    .Field(ENGINE_FIELD(DressCharacter, covidMaskMat))
    .Field(ENGINE_FIELD(DressCharacter, covidMask))
    .Field(ENGINE_FIELD(DressCharacter, MainDressUpBadge))
    .Field(ENGINE_FIELD(DressCharacter, newElementsCountBadge))
    .Field(ENGINE_FIELD(DressCharacter, dressLocalization))
    .Method(ENGINE_METHOD(DressCharacter, PodesiBlendShapeove))
    .Method(ENGINE_METHOD(DressCharacter, GetActiveData))
    .Method(ENGINE_METHOD(DressCharacter, SetOnEnd))
    .Method(ENGINE_METHOD(DressCharacter, DisableAllEllementsForShower))
    .Method(ENGINE_METHOD(DressCharacter, DisableMask))
    .Method(ENGINE_METHOD(DressCharacter, EnableMaskIfSelected))
    .Method(ENGINE_METHOD(DressCharacter, CheckIfExternalGamesInstalled))
    .Method(ENGINE_METHOD(DressCharacter, SetNewElementsBadgeMainInterface));
