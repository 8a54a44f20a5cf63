// The cat's wardrobe: what is stored when she wears something, how each
// category is shown on her, the unlock rules and prices, and the services
// the care rooms and level-up screens use.
#include "beauty/wardrobe/DressCharacter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/Konstante.h"
#include "core/PlayerPrefs.h"
#include "core/PlayerPrefsX.h"
#include "engine/core/GameObject.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/SkinnedMeshRenderer.h"
#include "tests/core/StoreFixture.h"
#include "tests/mainscene/GlavnaScenaFixture.h"

namespace {
using engine::GameObject;
using Type = DressCharacter::Category::Type;
using Src = Konstante::DayType;

// Builds a small wardrobe in memory, wears and browses its elements, and compares the stored keys,
// the visible parts and the texture paths with what is expected; a second fixture checks the
// catalogue loaded with the main scene. Napravi must run before E, Vidi or Obuci, which all reach
// through d. Calling it again gives a fresh catalogue over the same PlayerPrefs, which is how the
// tests imitate a new start of the game. The player's level and belly weight are static values in
// Konstante, so the tests set them before the checks that depend on them.
class Wardrobe : public StoreFixture {
 protected:
  // The catalogue's real sizes; every element has one part with a "Belly"
  // shape, eyes, furs and masks none; costume 0 is worn.
  DressCharacter* Napravi() {
    GameObject* o = GameObject::Create("DressUp");
    // The object is made inactive before the component is added and stays so; the tests call the
    // loading methods themselves.
    o->SetActive(false);
    d = o->AddComponent<DressCharacter>();
    d->eyesMat = engine::Material::Create();
    d->avatarMatTelo = engine::Material::Create();
    d->avatarMatGlava = engine::Material::Create();
    d->avatarMatGlava1 = engine::Material::Create();
    d->covidMaskMat = engine::Material::Create();
    d->covidMask = GameObject::Create("Maska");
    auto mesh = engine::Mesh::Create();
    mesh->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    // One offset for each of the three vertices.
    mesh->AddBlendShape("Belly", {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}});
    // The order fixes the category numbers used in the tests and in the keys: 0 eyes, 1 furs, 2
    // costumes, 3 outfits, 4 glasses, 5 hats, 6 masks.
    const std::pair<Type, int> kat[] = {{Type::EyeColor, 15}, {Type::Furs, 7},    {Type::Costumes, 17},
                                        {Type::OutFits, 32},  {Type::Glasses, 20}, {Type::Hats, 17},
                                        {Type::CovidMask, 21}};
    for (auto [tip, n] : kat) {
      DressCharacter::Category c;
      c.categoryType = tip;
      for (int i = 0; i < n; ++i) {
        DressCharacter::Element e;
        e.elementName = "E" + std::to_string(i);
        e.mat = engine::Material::Create();
        // Twice the index, so a texture path shows whether it was built from the material number
        // or from the index: costume 5 gives 10.
        e.materialID = i * 2;
        e.unlockAtLvl = 1;
        e.localizationIndex = 300 + i;
        // Element 0 stands for wearing nothing of that category, so it gets no part.
        if (tip != Type::EyeColor && tip != Type::Furs && tip != Type::CovidMask && i > 0) {
          GameObject* deo = GameObject::Create("Deo" + std::to_string(i));
          auto* r = deo->AddComponent<engine::SkinnedMeshRenderer>();
          // All parts share this one mesh, while each renderer keeps its own blend shape weight.
          r->setSharedMesh(mesh);
          r->setSharedMaterial(e.mat);
          deo->SetActive(false);
          e.partsOfCostumes.emplace_back(deo);
        }
        c.elements.push_back(e);
      }
      d->catArray.push_back(c);
    }
    d->catArray[2].elements[0].active = true;
    return d;
  }
  DressCharacter::Element& E(int c, int e) { return d->catArray[c].elements[e]; }
  // Needs an element that has a part: element 0, and any eyes, fur or mask, would index an empty
  // list.
  bool Vidi(int c, int e) { return E(c, e).partsOfCostumes[0]->activeSelf(); }
  std::string Tekstura(const std::shared_ptr<engine::Material>& m) {
    // The path alone is compared, so no picture has to exist for it; an empty answer means no
    // texture was set.
    auto* t = m->GetTextureProperty(engine::Material::kMainTex);
    return t ? t->path : "";
  }
  // Browses element e of category c and wears it, as the dress-up room does.
  void Obuci(int c, int e) {
    // The flag tells costumes from separate clothes and is set before the view. The view must come
    // before SetActiveProp, which is handed the index the view left current.
    d->costumeSelected = c == 2;
    d->ViewElement(c, e);
    d->SetActiveProp(c, d->getCurrentElementIndex(c));
    d->SetActiveDataForCategory(c);
  }
  DressCharacter* d = nullptr;
};

TEST_F(Wardrobe, WearingStoresTheWornElementAndTakesOffWhatItReplaces) {
  // kljucevi are the keys that must hold the given values, nedirnuti the keys that must not have
  // been written at all.
  struct Slucaj {
    int c, e;
    std::vector<std::pair<std::string, int>> kljucevi;
    std::vector<std::string> nedirnuti;
  };
  // An outfit sends the costume back to 0 but leaves glasses and hat alone. A costume sends
  // outfit, glasses and hat back to 0. Eyes, fur and mask write their own key and leave the
  // others.
  const Slucaj slucajevi[] = {
      {3, 5, {{"characterActive3", 5}, {"characterActive2", 0}}, {"characterActive4", "characterActive5"}},
      {2, 4, {{"characterActive2", 4}, {"characterActive3", 0}, {"characterActive4", 0}, {"characterActive5", 0}}, {}},
      {4, 3, {{"characterActive4", 3}, {"colorActiveCharacterC4E3", 7}, {"characterActive2", 0}}, {}},
      {0, 6, {{"characterActive0", 6}}, {"characterActive1", "characterActive2", "characterActive6"}},
      {1, 2, {{"characterActive1", 2}}, {"characterActive0", "characterActive2", "characterActive3"}},
      {6, 4, {{"characterActive6", 4}}, {"characterActive0", "characterActive2", "characterActive5"}},
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE("category " + std::to_string(s.c));
    // The store outlives the catalogue, so a key left by the case before would break the checks
    // for untouched keys.
    PlayerPrefs::DeleteAll();
    Napravi();
    E(4, 3).currentColorIndex = 7;
    // Glasses keep the colour 7 set above, which must reach the key colorActiveCharacterC4E3; the
    // other categories are worn with colour 0.
    E(s.c, s.e).currentColorIndex = s.c == 4 ? 7 : 0;
    Obuci(s.c, s.e);
    // The default of -1 tells a missing key from a stored 0.
    for (const auto& [k, v] : s.kljucevi) EXPECT_EQ(PlayerPrefs::GetInt(k, -1), v) << k;
    for (const auto& k : s.nedirnuti) EXPECT_FALSE(PlayerPrefs::HasKey(k)) << k;
    EXPECT_EQ(d->getActiveElementIndex(s.c), s.e);
  }
  Napravi();
  Obuci(2, 4);
  EXPECT_FALSE(PlayerPrefs::HasKey("colorActiveCharacterC2E4"));
  // In a fresh catalogue no outfit is marked worn, so 0 shows that wearing the costume marked
  // outfit 0.
  EXPECT_EQ(d->getActiveElementIndex(3), 0);
}

TEST_F(Wardrobe, StoredFlagsAddToTheCataloguesAndLevelsComeFromTheStoreOnceSaved) {
  Napravi();
  E(3, 1).bought = true;   // the catalogue owns it
  E(3, 2).seen = true;
  // Shorter than the 32 outfits: the elements past its end keep what the catalogue says.
  PlayerPrefsX::SetBoolArray("boughtCharacter3", {false, false, false, true});
  PlayerPrefsX::SetBoolArray("characterSeen3", {true, false, false});
  // Stored levels count only once the LevelsSetCharacter marker is there, so these nines must be
  // ignored for now.
  PlayerPrefsX::SetIntArray("levelsCharacter3", {9, 9});
  d->GetBoughtElements();
  d->GetNotSeenObj();
  d->GetLevelsForElements();
  EXPECT_TRUE(E(3, 1).bought);  // a stored false leaves it
  EXPECT_TRUE(E(3, 3).bought);
  EXPECT_TRUE(E(3, 0).seen);
  EXPECT_TRUE(E(3, 2).seen);
  EXPECT_EQ(E(3, 0).unlockAtLvl, 1);  // no marker yet: the catalogue's

  E(3, 4).unlockAtLvl = 6;
  // Saves the owned flags and the levels, and sets the marker that makes later starts read the
  // levels back.
  d->SetOnEnd();
  EXPECT_EQ(PlayerPrefs::GetString("LevelsSetCharacter"), "setovao");
  // Nine characters cover the first five elements: 1 is owned through the catalogue and 3 through
  // the store, and both end up in one list.
  EXPECT_EQ(PlayerPrefs::GetString("boughtCharacter3").substr(0, 9), "0|1|0|1|0");
  Napravi();
  // Written after SetOnEnd, which would have replaced it with a full list. Eyes 0 and 1 take 4 and
  // 5, and eyes 2 keep the catalogue's 1.
  PlayerPrefsX::SetIntArray("levelsCharacter0", {4, 5});  // shorter than the category
  d->GetLevelsForElements();
  EXPECT_EQ(E(3, 4).unlockAtLvl, 6);
  EXPECT_EQ(E(0, 1).unlockAtLvl, 5);
  EXPECT_EQ(E(0, 2).unlockAtLvl, 1);
}

TEST_F(Wardrobe, RestoringPutsTheStoredLookBackAndAWornCostumeHidesTheClothes) {
  Napravi();
  PlayerPrefs::SetInt("characterActive3", 5);
  PlayerPrefs::SetInt("characterActive5", 2);
  d->GetActiveData();
  EXPECT_FALSE(d->costumeSelected);
  EXPECT_TRUE(Vidi(3, 5));
  EXPECT_TRUE(Vidi(5, 2));
  EXPECT_EQ(d->getActiveElementIndex(0), 1000);  // first run: no eyes marked worn
  // The default eyes are still painted on, although none is marked worn.
  EXPECT_EQ(Tekstura(d->eyesMat), "Avatar/Eyes/Default/0");

  // The outfit and hat keys stay in the store; the costume hides their parts without erasing the
  // choice.
  PlayerPrefs::SetInt("characterActive2", 6);
  d->GetActiveData();
  EXPECT_TRUE(d->costumeSelected);
  EXPECT_TRUE(Vidi(2, 6));
  EXPECT_FALSE(Vidi(3, 5));
  EXPECT_FALSE(Vidi(5, 2));

  // The store is changed without telling the catalogue, so the 7 can come only from ResetCategory
  // reading the key again.
  PlayerPrefs::SetInt("characterActive3", 7);
  d->ResetCategory(3);
  EXPECT_EQ(d->getActiveElementIndex(3), 7);
}

// A save without a worn costume once showed "costume 1000".
TEST_F(Wardrobe, NoCostumeMarkedWornIsNoCostume) {
  Napravi();
  // With no costume marked, the worn index of category 2 is 1000, and that must count as no
  // costume, just as 0 does.
  E(2, 0).active = false;
  E(3, 5).active = true;
  d->ResetOtherParts();
  EXPECT_TRUE(Vidi(3, 5));
  d->currentCategoryIndex = 3;
  E(3, 5).current = true;
  EXPECT_TRUE(d->IsCurrentElementSelected());
}

TEST_F(Wardrobe, ShowingCostumesMasksPreviewsAndTheBelly) {
  Napravi();
  E(3, 4).active = true;
  // Textures are set for elements with this flag; the glasses below go without it and are checked
  // for visibility alone.
  E(3, 4).hasDiferentStyles = true;
  E(4, 2).active = true;
  E(5, 3).active = true;
  E(5, 3).hasDiferentStyles = true;
  // The costume's name decides which hair is repainted with it. Summer diva reaches this hair,
  // while hat 3, still called E3, must stay as it is.
  E(5, 7).elementName = "Diva Hair Gold";
  E(5, 7).materialID = 30;
  E(2, 5).elementName = "Summer diva";
  d->costumeSelected = true;

  d->ViewElement(2, 5);  // without styles: no hair changes
  EXPECT_TRUE(Vidi(2, 5));
  EXPECT_EQ(Tekstura(E(5, 7).mat), "");
  EXPECT_FALSE(Vidi(5, 3));
  E(2, 5).hasDiferentStyles = true;
  d->ViewElement(2, 5);
  EXPECT_EQ(Tekstura(E(2, 5).mat), "Avatar/Kostimi/Default/10");
  // One above the materialID of 30 given to this hair, so the costume asks for another shade than
  // the hair's own.
  EXPECT_EQ(Tekstura(E(5, 7).mat), "Avatar/Kose/Default/31");
  EXPECT_EQ(Tekstura(E(5, 3).mat), "");

  d->ViewElement(2, 0);  // costume 0: her own clothes with their styles
  EXPECT_FALSE(Vidi(2, 5));
  EXPECT_TRUE(Vidi(3, 4));
  EXPECT_TRUE(Vidi(4, 2));
  EXPECT_TRUE(Vidi(5, 3));
  // Outfit 4 has material number 8, and hat 3 below has 6.
  EXPECT_EQ(Tekstura(E(3, 4).mat), "Avatar/Outfiti/Default/8");
  EXPECT_EQ(Tekstura(E(5, 3).mat), "Avatar/Kose/Default/6");

  d->ViewElement(6, 4);
  EXPECT_TRUE(d->covidMask->activeSelf());
  // Masks take the element's index: mask 4 gives 4, although its material number is 8.
  EXPECT_EQ(Tekstura(d->covidMaskMat), "Avatar/Maske/Default/4");
  // Mask 0 means no mask, so the object itself is hidden.
  d->ViewElement(6, 0);
  EXPECT_FALSE(d->covidMask->activeSelf());

  d->PrikaziSamoJedanElement(6, 3);  // a mask's card: outfit 0, no mask
  EXPECT_FALSE(d->covidMask->activeSelf());
  EXPECT_FALSE(Vidi(3, 4));
  E(2, 8).elementName = "Arabian princess";
  E(2, 8).hasDiferentStyles = true;
  GameObject* drugi = GameObject::Create("Drugi");
  auto* r = drugi->AddComponent<engine::SkinnedMeshRenderer>();
  // The second part gets a material of its own, apart from the element's, so that painting the
  // hair can be told from painting the costume.
  r->setSharedMaterial(engine::Material::Create());
  E(2, 8).partsOfCostumes.emplace_back(drugi);
  d->PrikaziSamoJedanElement(2, 8);
  EXPECT_TRUE(Vidi(2, 8));
  // The card shows the costume but leaves its hair part unpainted; the full view below paints it.
  EXPECT_EQ(Tekstura(r->sharedMaterial()), "");
  d->costumeSelected = true;
  d->ViewElement(2, 8);
  EXPECT_EQ(Tekstura(r->sharedMaterial()), "Avatar/Kose/Default/12");

  auto* deo = E(2, 8).partsOfCostumes[0]->GetComponent<engine::SkinnedMeshRenderer>();
  auto* skriven = E(2, 5).partsOfCostumes[0]->GetComponent<engine::SkinnedMeshRenderer>();
  Konstante::BellyBlendShapeWeight = 25;
  d->PodesiBlendShapeove();
  EXPECT_FLOAT_EQ(deo->GetBlendShapeWeight("Belly"), 25);
  // The hidden costume reads 60 and not her weight of 25, which went to the visible one. Both use
  // the same mesh, so the weights must lie in the renderers.
  EXPECT_FLOAT_EQ(skriven->GetBlendShapeWeight("Belly"), 60);
}

TEST_F(Wardrobe, BrowsingOrdersWrap) {
  Napravi();
  struct Slucaj { int c, e; bool napred; int ocekivano; };
  // The order is not numeric: after costume 9 comes 16, and after eyes 14 comes 1. Category 7 does
  // not exist and answers 0.
  const Slucaj slucajevi[] = {
      {0, 14, true, 1}, {3, 22, true, 0}, {0, 1, false, 14}, {3, 0, false, 22}, {2, 9, true, 16},
      {0, 1000, false, 14},  // not in the order: backward starts at its end
      {0, 1000, true, 1}, {7, 3, true, 0},
  };
  for (const auto& s : slucajevi)
    EXPECT_EQ(d->getDisplayElementIndex(s.c, s.e, s.napred), s.ocekivano) << s.c << "/" << s.e;
  // The next two calls start from the element marked current rather than from an index handed in.
  E(0, 14).current = true;
  EXPECT_EQ(d->getNextElementIndex(0), 1);
  EXPECT_EQ(d->getPreviousElementIndex(0), 12);
}

TEST_F(Wardrobe, PricesAndStatesOfTheCurrentElement) {
  Napravi();
  struct Slucaj { Src izvor; int cena, nivo, otkljucava, novcici, dijamanti; };
  // Each level she lacks adds 500 coins: 1000 at level 7 for an element of level 10 is 1000 + 3 *
  // 500 = 2500. Being above the level takes nothing off, as the free element at level 3 shows.
  const Slucaj slucajevi[] = {
      {Src::Default, 1000, 7, 10, 2500, 40}, {Src::Default, 1000, 10, 10, 1000, 20},
      {Src::Diamonds, 25, 2, 4, 37, 40},     {Src::Default, 400, 1, 4, 1900, 30},
      {Src::Default, 0, 3, 1, 0, 10},        {Src::Default, 1000, 1, 40, 20500, 250},
  };
  // The methods for the current element find it through this index and the element's current flag,
  // so both are set by hand here.
  d->currentCategoryIndex = 3;
  E(3, 9).current = true;
  for (const auto& s : slucajevi) {
    E(3, 9).tipOtklj = s.izvor;
    E(3, 9).price = s.cena;
    E(3, 9).unlockAtLvl = s.otkljucava;
    Konstante::level = s.nivo;
    EXPECT_EQ(d->getCurrentElementPrice(), s.novcici);
    EXPECT_EQ(d->getCurrentElementPriceDiamonds(), s.dijamanti);
  }
  Konstante::level = 3;
  // A blank element drops the price, level and flags of the last row, so current has to be set
  // again.
  E(3, 9) = DressCharacter::Element{};
  E(3, 9).current = true;
  E(3, 9).tipOtklj = Src::WatchVideo;
  EXPECT_TRUE(d->IsCurrentElementWatchVideo());
  d->SwitchElementFromWatchVideoToBuyableDiamonds();
  EXPECT_TRUE(d->IsCurrentElementBuyableDiamonds());
  EXPECT_EQ(d->getCurrentElementPriceDiamonds(), 20);  // 10 rounded to its ten, plus ten
  EXPECT_EQ(d->getCurrentElementPrice(), 10);
  // The switch is reversible: the source returns to the video and the mark that it was switched is
  // cleared.
  d->SwitchElementFromBuyableDiamondsToWatchVideo();
  EXPECT_TRUE(d->IsCurrentElementWatchVideo());
  EXPECT_FALSE(d->IsCurrentElementSwitchedFromVideoToBuyableDiamonds());

  E(3, 9).tipOtklj = Src::Default;
  E(3, 9).price = 300;
  E(3, 9).unlockAtLvl = 5;
  // She is at level 3 and the element opens at 5. A locked element is not buyable even with a
  // price, until it is unlocked ahead of her level.
  EXPECT_TRUE(d->IsCurrentElementLocked());
  EXPECT_FALSE(d->IsCurrentElementBuyable());
  d->setCurrentElementUnlockedNow();
  EXPECT_FALSE(d->IsCurrentElementLocked());
  EXPECT_TRUE(d->IsCurrentElementBuyable());
  d->SetCurrentElementBought();
  // Once bought, the element is offered for wearing rather than for sale.
  EXPECT_TRUE(d->IsCurrentElementSelect());
  // A source that is no chest, such as Default, answers 3 as well.
  for (auto [izvor, tip] : std::vector<std::pair<Src, int>>{{Src::Chest1, 1}, {Src::Chest2, 2}, {Src::Chest3, 3}, {Src::Default, 3}}) {
    E(3, 9).tipOtklj = izvor;
    EXPECT_EQ(d->VratiTipKovcega(), tip);
  }

  // Worn clothes read not worn under a costume; eyes keep their answer.
  E(3, 9).active = true;
  // Costume 0 gives way to costume 3, so a real costume is now worn over the outfit. The simple
  // check looks past it.
  E(2, 0).active = false;
  E(2, 3).active = true;
  EXPECT_FALSE(d->IsCurrentElementSelected());
  EXPECT_TRUE(d->IsCurrentElementSelected_Simple());
  d->currentCategoryIndex = 0;
  E(0, 2).current = E(0, 2).active = true;
  EXPECT_TRUE(d->IsCurrentElementSelected());
}

TEST_F(Wardrobe, NewElementsCountsBadgeAndLevelLists) {
  Napravi();
  GameObject* badge = GameObject::Create("Badge");
  d->MainDressUpBadge = badge;
  d->newElementsCountBadge = GameObject::Create("Broj")->AddComponent<engine::TextMesh>();
  d->SetNewElementsBadgeMainInterface();
  EXPECT_FALSE(badge->activeSelf());
  EXPECT_EQ(d->newElementsCountBadge->text, "0");

  // At level 4 two elements are new: eyes 3, and outfit 2, which has level 0 but is owned. The
  // many elements left at level 1 are not counted.
  Konstante::level = 4;
  E(0, 3).unlockAtLvl = 4;      // new
  E(0, 5).unlockAtLvl = 5;      // above her level
  E(3, 2).unlockAtLvl = 0;      // new once owned
  E(3, 2).bought = true;
  E(3, 6).unlockAtLvl = 0;      // not owned
  E(6, 8).unlockAtLvl = 2;
  E(6, 8).seen = true;          // seen
  E(5, 12).unlockAtLvl = 12;
  E(6, 12).unlockAtLvl = 12;
  // One count for each category, in catalogue order; the badge shows their sum.
  EXPECT_EQ(d->GetCategoryIndecesAndElementsNumberForUnseenElements(), (std::vector<int>{1, 0, 0, 1, 0, 0, 0}));
  d->SetNewElementsBadgeMainInterface();
  EXPECT_TRUE(badge->activeSelf());
  EXPECT_EQ(d->newElementsCountBadge->text, "2");

  d->ViewNextUnseenElement(0);
  EXPECT_EQ(d->getCurrentElementIndex(0), 3);
  // Viewing marks the element as seen, which is why the second call finds no new eyes.
  EXPECT_TRUE(E(0, 3).seen);
  d->ViewNextUnseenElement(0);  // none left: the next in order
  EXPECT_EQ(d->getCurrentElementIndex(0), 5);
  // Outfit 2 is still unseen, since the two calls dealt with eyes alone.
  EXPECT_EQ(d->CountNewElements(), 1);

  // The hat comes before the mask, as in the catalogue. The name index of 312 is the 300 + 12
  // given by Napravi.
  auto lista = d->ReturnElementsOnLevel(12);
  ASSERT_EQ(lista.size(), 2u);
  EXPECT_EQ(lista[0].typeOfElement, 0);
  EXPECT_EQ(lista[1].typeOfElement, 29);
  EXPECT_EQ(lista[1].nameOfElementIndex, 312);
  EXPECT_TRUE(d->ReturnElementsOnLevel(77).empty());
  // The two outfits set to level 0 are both listed, whether owned or not.
  EXPECT_EQ(d->ReturnElementsOnLevel(0).size(), 2u);
}

TEST_F(Wardrobe, GrantsAreStoredAtOnce) {
  Napravi();
  E(3, 29).tipOtklj = Src::StickerCollection2;
  E(4, 1).tipOtklj = Src::StickerCollection2;
  // The number picks elements by their source, so one call grants both the outfit and the glasses
  // of StickerCollection2.
  d->SetItemsUnlocked(14);
  EXPECT_TRUE(E(3, 29).bought);
  // Read from the store and not from the element: the grant must be saved without waiting for
  // SetOnEnd, whose marker is still missing below.
  auto niz = PlayerPrefsX::GetBoolArray("boughtCharacter4", false, 20);
  EXPECT_TRUE(niz[1]);
  EXPECT_FALSE(niz[2]);
  EXPECT_FALSE(PlayerPrefs::HasKey("LevelsSetCharacter"));
  // All seven lists, registered for the save slots as text.
  for (int c = 0; c < 7; ++c) {
    std::string kljuc = "boughtCharacter" + std::to_string(c);
    const auto& lista = PlayerPrefs::listaItemaPrefs();
    auto it = std::find_if(lista.begin(), lista.end(), [&](const PrefsPodatak& p) { return p.key == kljuc; });
    ASSERT_NE(it, lista.end()) << kljuc;
    // The flags are kept as one text joined by bars, so a save slot has to copy them as a string.
    EXPECT_EQ(it->tip, PrefsPodatak::kString) << kljuc;
  }
}

TEST_F(Wardrobe, UndressedForTheShowerSheGetsHerLookBack) {
  Napravi();
  Obuci(3, 5);
  Obuci(5, 2);
  Obuci(6, 4);
  EXPECT_TRUE(d->covidMask->activeSelf());
  // Hides the parts without touching the stored keys, so GetActiveData can bring the same look
  // back.
  d->DisableAllEllementsForShower();
  EXPECT_FALSE(Vidi(3, 5));
  EXPECT_FALSE(Vidi(5, 2));
  EXPECT_FALSE(d->covidMask->activeSelf());
  d->GetActiveData();
  EXPECT_TRUE(Vidi(3, 5));
  EXPECT_TRUE(Vidi(5, 2));
  EXPECT_TRUE(d->covidMask->activeSelf());

  d->DisableMask();
  // Mask 4 was worn in the catalogue, but the stored 0 decides, so the mask stays off.
  PlayerPrefs::SetInt("characterActive6", 0);
  d->EnableMaskIfSelected();
  EXPECT_FALSE(d->covidMask->activeSelf());
  PlayerPrefs::SetInt("characterActive6", 4);
  d->EnableMaskIfSelected();
  EXPECT_TRUE(d->covidMask->activeSelf());
}


// The catalogue the game ships, as the main scene's cat loads it.
class ShippedWardrobe : public GlavnaScenaFixture {
 protected:
  static constexpr const char* kAvatar = "Sobe3D/TrideSve/Macka/PozicijaModela/RotacijaModela/VelicinaModela/Avatar/";
  static DressCharacter* Garderoba() {
    auto* o = At(std::string(kAvatar) + "DressUp");
    return o ? o->GetComponent<DressCharacter>() : nullptr;
  }
  static std::shared_ptr<engine::Material> Mat(const std::string& put) {
    // A missing object or renderer gives null, so the comparison fails instead of crashing,
    // provided the wardrobe's own field is set.
    auto* o = At(kAvatar + put);
    auto* r = o ? o->GetComponent<engine::Renderer>() : nullptr;
    return r ? r->sharedMaterial() : nullptr;
  }
};

TEST_F(ShippedWardrobe, DressesTheCatsOwnMaterialsAndPartsThatFollowHerAndHerBelly) {
  DressCharacter* d = Garderoba();
  ASSERT_NE(d, nullptr);
  // Comparing the pointers asks for the very same material; an equal copy would be painted without
  // changing the cat.
  EXPECT_EQ(d->eyesMat, Mat("Glava/LevoOko"));
  EXPECT_EQ(d->avatarMatGlava, Mat("Glava"));
  EXPECT_EQ(d->avatarMatGlava1, Mat("Glava/LevoUvo"));
  EXPECT_EQ(d->avatarMatTelo, Mat("Telo"));
  EXPECT_EQ(d->covidMaskMat, Mat("Glava/Maska"));
  EXPECT_EQ(d->covidMask.get(), At(std::string(kAvatar) + "Glava/Maska"));
  EXPECT_NE(d->newElementsCountBadge.get(), nullptr);
  EXPECT_NE(d->dressLocalization.get(), nullptr);
  // Every part has a belly; hats, glasses and hoods ride on her head.
  engine::GameObject* glava = At(std::string(kAvatar) + "Glava");
  for (int c = 2; c <= 5; ++c) {
    // Starts at 1 because element 0 may have no parts, and delovi.back() below needs at least one.
    for (size_t e = 1; e < d->catArray[c].elements.size(); ++e) {
      const auto& delovi = d->catArray[c].elements[e].partsOfCostumes;
      ASSERT_FALSE(delovi.empty()) << c << "/" << e;
      for (const auto& deo : delovi) {
        auto* r = deo->GetComponent<engine::SkinnedMeshRenderer>();
        ASSERT_TRUE(r && r->sharedMesh()) << c << "/" << e;
        EXPECT_GE(r->sharedMesh()->GetBlendShapeIndex("Belly"), 0) << c << "/" << e;
      }
      // The last part decides. For costumes, glasses and hats it hangs directly under the head,
      // while an outfit's last part must not.
      bool naGlavi = &delovi.back()->transform().parent()->gameObject() == glava;
      EXPECT_EQ(naGlavi, c != 3) << c << "/" << e;
    }
  }
  // The worn eyes' texture is the shipped one.
  auto* t = d->eyesMat->GetTextureProperty(engine::Material::kMainTex);
  ASSERT_NE(t, nullptr);
  // The path alone is not enough here: the picture itself must have been loaded.
  EXPECT_NE(t->texture, nullptr) << t->path;
}

TEST_F(ShippedWardrobe, HoldsEveryCategoryWithNothingWornAndAnAffordableNextLook) {
  DressCharacter* d = Garderoba();
  ASSERT_NE(d, nullptr);
  // In category order, with the same sizes as the table in Napravi.
  const size_t broj[] = {15, 7, 17, 32, 20, 17, 21};
  ASSERT_EQ(d->catArray.size(), 7u);
  std::set<int> izvori;
  for (int c = 0; c < 7; ++c) {
    SCOPED_TRACE("category " + std::to_string(c));
    const auto& el = d->catArray[c].elements;
    EXPECT_EQ(el.size(), broj[c]);
    for (const auto& e : el) izvori.insert(static_cast<int>(e.tipOtklj));
    // What she can get at once after what she wears: free or within her
    // 1,800 starting coins at level 1.
    int sledeci = d->getDisplayElementIndex(c, d->getActiveElementIndex(c), true);
    const auto& e = el[static_cast<size_t>(sledeci)];
    EXPECT_TRUE(e.bought || (e.tipOtklj == Src::Default && e.unlockAtLvl <= 1 && e.price <= 1800)) << sledeci;
  }
  EXPECT_EQ(d->getActiveElementIndex(2), 0);
  EXPECT_TRUE(d->catArray[2].elements[0].partsOfCostumes.empty());
  // Each source number from 0 to 19 except ColecctStones must be used by at least one element in
  // some category.
  for (int s = 0; s <= 19; ++s) {
    if (s != static_cast<int>(Src::ColecctStones)) {
      EXPECT_TRUE(izvori.count(s)) << "source " << s;
    }
  }
}

TEST_F(ShippedWardrobe, NamesTheCostumesAndHairdosTheHairTableLooksForAndTheAlbumLooks) {
  DressCharacter* d = Garderoba();
  ASSERT_NE(d, nullptr);
  // Looks for part of a name, so a hair called Diva Hair Gold satisfies Diva Hair.
  auto ima = [&](int c, const std::string& rec) {
    for (const auto& e : d->catArray[c].elements)
      if (e.elementName.find(rec) != std::string::npos) return true;
    return false;
  };
  for (const char* k : {"Arabian princess", "FlowerArabic", "Summer sweety", "Summer diva", "Casual lady",
                        "Sunday chillax", "Winter onesie"})
    EXPECT_TRUE(ima(2, k)) << k;
  for (const char* k : {"Casual Braid", "Diva Hair", "Black Hair", "Braid Ponytail", "Classy Hair"})
    EXPECT_TRUE(ima(5, k)) << k;
  // Ties each sticker collection to one element and its text number, since the grant goes by the
  // element's source and a moved or renumbered prize would show the wrong item.
  struct Album {
    int c, e, tekst;
    Src izvor;
  };
  for (auto [c, e, tekst, izvor] : {Album{5, 16, 101, Src::StickerCollection1}, Album{4, 19, 84, Src::StickerCollection2},
                                    Album{3, 20, 62, Src::StickerCollection3}, Album{3, 22, 64, Src::StickerCollection4},
                                    Album{3, 21, 63, Src::StickerCollection5}}) {
    EXPECT_EQ(d->catArray[c].elements[e].localizationIndex, tekst);
    EXPECT_EQ(d->catArray[c].elements[e].tipOtklj, izvor);
  }
}
}  // namespace
