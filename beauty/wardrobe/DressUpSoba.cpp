/*
 * Runs the dress-up room on screen: it turns taps into browsing, wearing and buying, and drags on
 * the background into turning the model. Update passes a press to Pritisak and a release to
 * Otpustanje, which hands a confirmed tap to Dugme; from there browsing goes through Listaj and
 * the action button through ClickedSelectedButton. The wardrobe rules and the current element live
 * in logicScript, so after a change of view the room asks it again for the name, the button state
 * and the badges. Purchases that need a dialog or a video leave their amounts or indices in shared
 * fields first, and BuyItem, UnlockNowItem or OdgledaoVideoZaItem finish them later. Each finished
 * purchase in an active room marks the element bought and then calls Obuci to wear it.
 */
#include "beauty/wardrobe/DressUpSoba.h"

#include <cmath>

#include "beauty/wardrobe/DressCharacter.h"
#include "beauty/wardrobe/UnlockNowDijalog.h"
#include "core/ButtonAnimationHelper.h"
#include "core/SelectButtonInterface.h"
#include "core/CoinsKontroler.h"
#include "core/Konstante.h"
#include "core/KontrolaZvuka.h"
#include "core/Physics.h"
#include "core/PlayerPrefs.h"
#include "core/PrefsKljuc.h"
#include "core/xmlParser.h"
#include "creative/ScreenShotKontroler.h"
#include "engine/base/Log.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Time.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/RenderSettings.h"
#include "engine/input/Input.h"
#include "engine/physics/Camera.h"
#include "mainscene/Komunikacija.h"
#include "mainscene/KontrolaAnimacija.h"
#include "mainscene/KontrolaProtokaKrozEkrane.h"
#include "mainscene/PodesavanjeModela.h"
#include "progression/AchievementsNew.h"
#include "services/analytics/EventLogManager.h"

using K = Konstante;
using SBI = SelectButtonInterface;

namespace {
constexpr float kTap = 0.25f;  // seconds from press to release that still make a tap
// Matched as a substring of the object's name, so differently numbered or suffixed category
// buttons all count.
constexpr const char* kKategorija = "DuggmeKategorije";
constexpr int kZvukKlik = 0, kZvukNemaDovoljno = 2, kZvukStrelica = 3, kZvukZakljucano = 4, kZvukKupljeno = 8;
}  // namespace

// The component on ControlFlow wins over the shared instance. The result can be null when neither
// exists, so callers test it before use.
KontrolaProtokaKrozEkrane* DressUpSoba::Navigator() const {
  if (ControlFlow)
    if (auto* n = ControlFlow->GetComponent<KontrolaProtokaKrozEkrane>()) return n;
  return KontrolaProtokaKrozEkrane::instance;
}

// Prefers the room's own sound controller and falls back to the shared one; with neither, the call
// does nothing.
void DressUpSoba::Zvuk(int i) const {
  KontrolaZvuka* z = soundScript ? soundScript.get() : KontrolaZvuka::kontrolaZvuka.get();
  if (z) z->PustiZvukInterface(i);
}

// The styling animation is skipped while zabranaKlika is set, though the tap that asked for it
// still takes effect.
void DressUpSoba::Stajling() const {
  if (!K::zabranaKlika && animacije) animacije->MenjaStajling();
}

// Replaces the y angle alone; x and z are read back first so that a tilt set elsewhere survives
// the turn.
void DressUpSoba::Okreni(float y) const {
  if (!rotateTransform) return;
  engine::Vector3 e = rotateTransform->transform().localEulerAngles();
  rotateTransform->transform().setLocalEulerAngles({e.x, y, e.z});
}

// --- Opening and hiding -------------------------------------------------------

void DressUpSoba::Awake() { instance = this; }
void DressUpSoba::OnDestroy() { instance.Clear(this); }

// Each opening starts from category 0 with no drag in progress. The lighting, animation, badges
// and arrows are set up even without logicScript; the first element needs it.
void DressUpSoba::OnEnable() {
  if (rotateTutorial) rotateTutorial->SetActive(true);
  if (kolajderZaRotate) kolajderZaRotate->SetActive(true);
  K::dressUpSobaAktivna = true;
  if (podModela) podModela->PodesiModelDressUp();
  engine::RenderSettings::ambientLight = engine::Color(1, 1, 1, 1);
  if (animacije) animacije->PustiIdleDressUp();
  aktivanIndeks = 0;
  poceoRotate = false;
  CheckNewElements();
  ActivateArrows();
  if (!logicScript) return;
  // Must come before MarkNonCostumesButton, which reads the name and button state of whatever
  // element is current.
  logicScript->ViewElement(0, logicScript->getCurrentElementIndex(0));
  MarkNonCostumesButton(0);
  SetElementText(logicScript->GetElementName(0, logicScript->getCurrentElementIndex(0)));
}

// Also covers leaving by a way other than Exit: the model faces forward again, a drag in progress
// is dropped, and the wardrobe gets the same SetOnEnd and GetActiveData calls, in that order.
void DressUpSoba::OnDisable() {
  if (kolajderZaRotate) kolajderZaRotate->SetActive(false);
  if (KontrolaZvuka::kontrolaZvuka) KontrolaZvuka::kontrolaZvuka->ZaustaviSveZvuke();
  if (rotateTransform) rotateTransform->transform().setLocalEulerAngles({0, 0, 0});
  poceoRotate = false;
  K::dressUpSobaAktivna = false;
  if (logicScript) {
    logicScript->SetOnEnd();
    logicScript->GetActiveData();
  }
}

// Clears the costume mode before the wardrobe calls, and makes those before the navigator changes
// rooms.
void DressUpSoba::Exit() {
  if (rotateTransform) rotateTransform->transform().setLocalEulerAngles({0, 0, 0});
  if (logicScript) {
    logicScript->costumeSelected = false;
    logicScript->SetOnEnd();
    logicScript->GetActiveData();
  }
  if (auto* n = Navigator()) n->UpaliPrethodnuSobu();
  if (jednomPosaljiNaFirebase) IspitajIPosaljiNaFireBase();
}

void DressUpSoba::IspitajIPosaljiNaFireBase() {
  if (!logicScript) return;
  std::string s;
  const int n = static_cast<int>(logicScript->catArray.size());
  // Builds a signature of the whole outfit: one number and a # for each category, then the level.
  // Two categories with 3 and 1000 at level 12 would give 3#1000#12.
  for (int c = 0; c < n; ++c)
    s += std::to_string(Kljuc::characterActive(c).GetIli(logicScript->getActiveElementIndex(c))) +
         "#";
  s += std::to_string(K::level);
  // An unchanged signature leaves the flag set, so the next Exit compares again. A changed one is
  // stored and clears the flag, and Exit then skips this check until the flag is set again.
  if (Kljuc::PoslatoNaFirebase.Get() != s) {
    jednomPosaljiNaFirebase = false;
    Kljuc::PoslatoNaFirebase.Set(s);
  }
}

// --- Taps ---------------------------------------------------------------------

engine::GameObject* DressUpSoba::Pogodak() const {
  // Casts through the pointer's position at the time of the call, so press and release can give
  // different objects. A missing camera and a miss both give nullptr.
  if (!HUDCamera) return nullptr;
  engine::RaycastHit hit;
  return Physics::Raycast(HUDCamera->ScreenPointToRay(engine::Input::mousePosition()), hit) ? hit.gameObject()
                                                                                            : nullptr;
}

void DressUpSoba::Update() {
  // The back key is ignored while an interstitial or a dialog is up, so it does not also close the
  // room behind them.
  if (engine::Input::GetBackUp() && !K::prikazanNativeInterstitial && !K::dialogActive) Exit();
  // Exit may just have switched the room off, in which case no pointer input is handled in this
  // frame.
  if (!gameObject().activeInHierarchy()) return;
  if (engine::Input::GetMouseButtonDown(0)) {
    Pritisak();
  } else if (engine::Input::GetMouseButtonUp(0)) {
    // Cleared before the release is handled, so the drag ends even when Otpustanje returns early
    // because clicks are blocked.
    poceoRotate = false;
    Otpustanje();
  }
  // The angle is computed from the start of the drag and not added up frame by frame, so it does
  // not drift. Starting at 30 degrees, a pointer 40 pixels to the right gives 30 - 40 = -10.
  if (poceoRotate) Okreni(pocetnaRotacija - (engine::Input::mousePosition().x - pocetnaPozMis.x));
}

void DressUpSoba::Pritisak() {
  // Stands before the block test, so any press dismisses the rotation hint, even while clicks are
  // blocked.
  if (rotateTutorial && rotateTutorial->activeInHierarchy()) rotateTutorial->SetActive(false);
  if (K::blockAllClicks) return;
  vremeKlika = static_cast<float>(engine::Time::time());
  engine::GameObject* o = Pogodak();
  if (!o) return;
  ButtonAnimationHelper::AnimacijaDugmeta(o, false);
  // Remembers the pointer and the model's angle as the base from which Update computes the turn.
  if (o->name() == "PozadinaCol" && rotateTransform) {
    pocetnaPozMis = engine::Input::mousePosition();
    pocetnaRotacija = rotateTransform->transform().localEulerAngles().y;
    poceoRotate = true;
  }
  // Remembers the pressed button for Otpustanje to compare with. Button fields that were never
  // assigned hold null and cannot match, since the hit object is not null here.
  engine::GameObject* t = o;
  for (const auto* b : {&btn_Oci, &btn_Krzna, &btn3_Kostimi, &btn3_OutFiti, &btn_Naocare, &btn3_KapeKose,
                        &btn3_CovidMask, &btnLeft, &btnRight, &btnSelect, &btnCoins, &btnDiamonds, &btnScreenshot,
                        &btnExit, &btnFriends, &btnManikir, &btnMakeup})
    if (b->get() == t) tempTransform = t;
  if (o->name().find(kKategorija) != std::string::npos) tempTransform = t;
}

void DressUpSoba::Otpustanje() {
  if (K::blockAllClicks) return;
  engine::GameObject* o = Pogodak();
  if (!o) return;
  // Plays the release animation for the object under the pointer even if the gesture turns out not
  // to be a tap.
  ButtonAnimationHelper::AnimacijaDugmeta(o, true);
  // A tap must end on the remembered button in less than kTap seconds: pressed at 10.0 and
  // released at 10.2 it counts, released at 10.3 it does not.
  if (o != tempTransform.get() ||
      static_cast<float>(engine::Time::time()) - vremeKlika >= kTap)
    return;
  Dugme(o);
  if (o->name().find(kKategorija) != std::string::npos) Zvuk(kZvukStrelica);
}

void DressUpSoba::Dugme(engine::GameObject* t) {
  // Category numbers here are indices into catArray, not values of Category::Type: costumes are 2
  // here but 0 in that enum. Tapping the category already open moves on to its next element.
  auto kategorija = [&](int c, bool stajling) {
    Zvuk(kZvukKlik);
    aktivanIndeks = c;
    if (c == 2) ClickOnCostumesButton(c, NextOrPrev::next);
    else ClickOnNonCostumesButton(c, NextOrPrev::next);
    if (stajling) Stajling();
  };
  // Arrows stay in the open category. Costumes are recognised by aktivanIndeks; the others use
  // activeButtonIndex, which ButtonSetActive keeps in step with the highlighted button.
  auto strelica = [&](NextOrPrev d) {
    Zvuk(kZvukStrelica);
    if (aktivanIndeks == 2) ClickOnCostumesButton(2, d);
    else ClickOnNonCostumesButton(activeButtonIndex, d);
    Stajling();
  };
  auto shop = [&](bool dijamanti) {
    Zvuk(kZvukKlik);
    if (logicScript) {
      logicScript->SetOnEnd();
      logicScript->GetActiveData();
    }
    K::shopIzDressUp = true;
    if (auto* n = Navigator()) dijamanti ? n->UpaliShopZaDijamante() : n->UpaliShopZaCoins();
  };
  // The presence of the key, not its value, marks the first visit as done. It is set before the
  // event is logged, so later taps open the salon without logging again.
  auto salon = [&](const PrefsKljuc<std::string>& kljuc, const char* dogadjaj, bool manikir) {
    Zvuk(kZvukKlik);
    if (!kljuc.Has()) {
      kljuc.Set("aaa");
      if (EventLogManager::instance) EventLogManager::instance->LogujFirebase(dogadjaj);
    }
    if (auto* n = Navigator()) manikir ? n->UpaliManikir() : n->UpaliSminkanje();
  };
  if (t == btn_Oci.get()) kategorija(0, false);
  else if (t == btn_Krzna.get()) kategorija(1, true);
  else if (t == btn_Naocare.get()) kategorija(4, true);
  else if (t == btn3_Kostimi.get()) kategorija(2, true);
  else if (t == btn3_OutFiti.get()) kategorija(3, true);
  else if (t == btn3_KapeKose.get()) kategorija(5, true);
  else if (t == btn3_CovidMask.get()) kategorija(6, true);
  else if (t == btnLeft.get()) strelica(NextOrPrev::previous);
  else if (t == btnRight.get()) strelica(NextOrPrev::next);
  else if (t == btnSelect.get()) ClickedSelectedButton();
  else if (t == btnCoins.get()) shop(false);
  else if (t == btnDiamonds.get()) shop(true);
  else if (t == btnExit.get()) {
    Zvuk(kZvukKlik);
    Exit();
  } else if (t == btnFriends.get()) {
    if (auto* n = Navigator()) {
      n->UgasiSveBubblove();
      n->UgasiSveBubbloveZaSpavacu();
      n->UpaliFacebookEkran();
    }
  } else if (t == btnScreenshot.get()) UhvatiScreenshot();
  else if (t == btnManikir.get()) salon(Kljuc::firsttimemanikir, "first_time_nail_salon_click", true);
  else if (t == btnMakeup.get()) salon(Kljuc::firsttimemakeup, "first_time_make_up_click", false);
}

void DressUpSoba::UhvatiScreenshot() {
  if (screenShootKontroler) screenShootKontroler->Slikaj();
}

// --- Browsing -----------------------------------------------------------------

// Browsing: the other categories move into a new category forward whatever
// the direction; the costumes keep it.
void DressUpSoba::ClickOnNonCostumesButton(int c, NextOrPrev d) { Listaj(c, d, false); }
void DressUpSoba::ClickOnCostumesButton(int c, NextOrPrev d) { Listaj(c, d, true); }

// Shared path of category buttons and arrows. Going forward, unseen elements come before the
// ordinary next one; going back ignores them.
void DressUpSoba::Listaj(int c, NextOrPrev d, bool kostimi) {
  if (!logicScript) return;
  DressCharacter& m = *logicScript;
  m.costumeSelected = kostimi;
  ActivateArrows();
  // Hidden up front and shown again just in the branch that jumps to an unseen element, so the
  // mark never carries over from the element viewed before.
  if (newItemDugme) newItemDugme->SetActive(false);
  const bool nova = c != m.currentCategoryIndex;
  // Must run while currentCategoryIndex still names the category being left, so before any of the
  // View calls below.
  if (nova) m.ResetCategory(m.currentCategoryIndex);
  if (d == NextOrPrev::previous && (kostimi || !nova)) {
    m.ViewPrevElement(c);
  } else if (!m.getUnseenElements(c).empty()) {
    if (newItemDugme) newItemDugme->SetActive(true);
    m.ViewNextUnseenElement(c);
  } else {
    m.ViewNextElement(c);
  }
  ButtonSetActive(c);
  SetElementText(m.GetCurrentElementName());
  // Follows the change of newItemDugme because SetSelectButton hides that mark when the element
  // shown is the one worn.
  SetAppropriateSelectButton();
  CheckNewElements();
}

// Hides every badge before counting, so a category whose count has dropped to zero loses its
// badge, and so do all of them when logicScript is missing.
void DressUpSoba::CheckNewElements() {
  for (auto& b : newItemBadges)
    if (b) b->SetActive(false);
  if (!logicScript) return;
  const std::vector<int> broj = logicScript->GetCategoryIndecesAndElementsNumberForUnseenElements();
  // Counts and badges are paired by category index; the shorter list sets the limit.
  for (size_t i = 0; i < broj.size() && i < newItemBadges.size(); ++i) {
    if (broj[i] <= 0 || !newItemBadges[i]) continue;
    newItemBadges[i]->SetActive(true);
    engine::Transform& t = newItemBadges[i]->transform();
    engine::TextMesh* tekst = nullptr;
    // The number is looked for on the second child first and on the first child if that one has no
    // text. A badge with neither is still shown, without a number.
    if (t.childCount() > 1) tekst = t.GetChild(1)->gameObject().GetComponent<engine::TextMesh>();
    if (!tekst && t.childCount() > 0) tekst = t.GetChild(0)->gameObject().GetComponent<engine::TextMesh>();
    if (tekst) tekst->text = std::to_string(broj[i]);
  }
}

// An index outside the list switches every highlight off but is still stored in activeButtonIndex,
// which the arrows use later.
void DressUpSoba::ButtonSetActive(int c) {
  for (auto& b : activeButtons)
    if (b) b->SetActive(false);
  if (c >= 0 && c < static_cast<int>(activeButtons.size()) && activeButtons[c]) activeButtons[c]->SetActive(true);
  activeButtonIndex = c;
}

void DressUpSoba::MarkNonCostumesButton(int c) {
  ButtonSetActive(c);
  if (logicScript) SetElementText(logicScript->GetCurrentElementName());
  SetAppropriateSelectButton();
}

void DressUpSoba::ActivateArrows() {
  if (btnLeft) btnLeft->SetActive(true);
  if (btnRight) btnRight->SetActive(true);
}

void DressUpSoba::DeActivateArrows() {
  if (btnLeft) btnLeft->SetActive(false);
  if (btnRight) btnRight->SetActive(false);
}

// False for the six languages drawn with the standard font. Thai yields true here but has a branch
// of its own in SetElementText.
bool DressUpSoba::ProveriJezikZaFont(const std::string& jezik) {
  for (const char* j : {"Arapski", "Japanski", "Kineski", "Koreanski", "Ruski", "Vijetnamski"})
    if (jezik == j) return false;
  return true;
}

// The language is read on every call, so a changed setting takes effect with the next name shown.
// Without a loader the fonts stay as they are and the text is still set.
void DressUpSoba::SetElementText(const std::string& text) {
  const std::string jezik = Kljuc::jezik.Get();
  // The room's own loader first, else the scene's.
  auto* x = GetComponent<xmlParser>();
  if (!x)
    if (engine::GameObject* o = engine::GameObject::Find("xmlParser")) x = o->GetComponent<xmlParser>();
  if (x) {
      std::string font = x->specijalniFont;
      std::shared_ptr<engine::Material> mat = x->specijalniFontMaterijal;
      if (jezik == "Tajlandski") {
        font = x->thaiFont;
        mat = x->ThaiMat;
      } else if (!ProveriJezikZaFont(jezik)) {
        font = x->StandardFont;
        mat = x->StandardFontMat;
      }
      if (ElementName) ElementName->fontName = font;
      if (ElementNameFront && mat)
        if (auto* r = ElementNameFront->gameObject().GetComponent<engine::MeshRenderer>()) r->setSharedMaterial(mat);
    }
  if (ElementName) ElementName->text = text;
  if (ElementNameFront) ElementNameFront->text = text;
}

// --- The action button --------------------------------------------------------

void DressUpSoba::SetAppropriateSelectButton() {
  if (!logicScript) return;
  DressCharacter& m = *logicScript;
  using T = SelectButtonType;
  T s;
  // The order of the tests is the priority: an element that is worn shows as Selected whatever
  // else holds, and a locked one shows its level before any price.
  if (m.IsCurrentElementSelected()) s = T::Selected;
  else if (m.IsCurrentElementLocked()) s = T::LockedUntil;
  else if (m.IsCurrentElementSelect()) s = T::Select;
  else if (m.IsCurrentElementForDialyBonus()) s = T::DialyBonus;
  else if (m.IsCurrentElementForStones()) s = T::GameStones;
  else if (m.IsCurrentElementForInstallGame()) s = T::InstallGame;
  else if (m.IsCurrentElementBuyable()) s = T::Buy;
  else if (m.IsCurrentElementBuyableDiamonds()) {
    s = T::BuyDiamonds;
    // An element moved from video to diamonds goes back to video once imaVideoReklame is set; one
    // priced in diamonds from the start stays so. The branch below makes the opposite switch, so
    // the offer follows the flag at each refresh.
    if (m.IsCurrentElementSwitchedFromVideoToBuyableDiamonds() && K::imaVideoReklame) {
      m.SwitchElementFromBuyableDiamondsToWatchVideo();
      s = T::WatchVideo;
    }
  } else if (m.IsCurrentElementWatchVideo()) {
    s = T::WatchVideo;
    if (!K::imaVideoReklame) {
      m.SwitchElementFromWatchVideoToBuyableDiamonds();
      s = T::BuyDiamonds;
    }
  } else {
    // No rule matched: s has no value here, so the button keeps its previous look.
    return;
  }
  SetSelectButton(s);
}

void DressUpSoba::SetSelectButton(SelectButtonType type) {
  using T = SelectButtonType;
  using S = SBI::SelectButtonType;
  // The shared button's look of each room state, by the room state's order.
  static constexpr S kIzgled[] = {S::Selected,    S::LockedUntilLevel, S::Select,      S::Buy,       S::BuyDiamonds,
                                  S::WatchVideo, S::DialyBonus,       S::InstallGame, S::GameStones};
  // Recorded before the button is looked up, so the state is right even when the button is
  // missing.
  stanje = type;
  if (type == T::Selected && newItemDugme) newItemDugme->SetActive(false);
  auto* b = btnSelect ? btnSelect->GetComponent<SBI>() : nullptr;
  if (!b) return;
  // The type's number indexes kIzgled directly, so a new or moved state needs the same change in
  // that table.
  b->Activate(kIzgled[static_cast<int>(type)]);
  if (!logicScript) return;
  if (type == T::LockedUntil) b->SetUnlockAtLevelText(logicScript->getCurrentElementUnlockLvl());
  if (type == T::Buy) b->SetBuyPriceText(logicScript->getCurrentElementPrice());
  if (type == T::BuyDiamonds) b->SetBuyPriceTextDiamonds(logicScript->getCurrentElementPrice());
}

// Wears the current element. It checks neither price nor lock, so the purchase paths call it after
// marking the element bought.
void DressUpSoba::Obuci() {
  if (logicScript) {
    const int c = logicScript->currentCategoryIndex;
    logicScript->SetActiveProp(c, logicScript->getCurrentElementIndex(c));
    logicScript->SetActiveDataForCategory(c);
  }
  SetSelectButton(SelectButtonType::Selected);
  K::promenioOutFit = true;
}

// Price of missing coins at 50 coins a diamond, rounded to the nearest. 180 coins give 3.6, so 4;
// 120 give 2.4, so 2. The first line keeps small sums from rounding to 0: 20 coins still cost 1.
int DressUpSoba::DijamantiZaKoine(int m) {
  if (m <= 50) return 1;
  return static_cast<int>(std::nearbyint(static_cast<double>(static_cast<float>(m) / 50.0f)));
}

void DressUpSoba::ClickedSelectedButton() {
  if (!logicScript) return;
  DressCharacter& m = *logicScript;
  auto* n = Navigator();
  // An element that can be worn at once is handled first, so the payment branches below are not
  // reached for it.
  if (m.IsCurrentElementSelect()) {
    Zvuk(m.IsCurrentElementSelected() ? kZvukNemaDovoljno : kZvukKlik);
    Obuci();
  } else if (m.IsCurrentElementForInstallGame()) {
    Zvuk(kZvukKlik);
    if (n) n->DijalogZaInstallGame(m.Trenutni() && m.Trenutni()->tipOtklj == K::DayType::InstallGame1 ? 1 : 2);
  } else if (m.IsCurrentElementForStones()) {
    Zvuk(kZvukKlik);
    // The dialog gets the offset from StickerCollection1: that type gives 0, the next one 1. The
    // collection types must therefore stay consecutive in the enum.
    if (n && m.Trenutni())
      n->PrikaziDijalogZaGameStone(static_cast<int>(m.Trenutni()->tipOtklj) -
                                   static_cast<int>(K::DayType::StickerCollection1));
  } else if (m.IsCurrentElementBuyable()) {
    const int p = m.getCurrentElementPrice();
    if (K::brojKoina >= p) {
      Zvuk(kZvukKupljeno);
      // The coins go first, then the element is marked bought, then worn; the return keeps a paid
      // purchase away from the shortfall handling below.
      if (CoinsKontroler::instance) CoinsKontroler::instance->SmanjiBrojKoina(p);
      m.SetCurrentElementBought();
      Obuci();
      return;
    }
    Zvuk(kZvukNemaDovoljno);
    const int fali = std::max(1, p - K::brojKoina);
    const int d = DijamantiZaKoine(fali);
    m.SetOnEnd();
    // With a price of 300, 120 coins and 10 diamonds, 180 coins are missing and cost 4 diamonds,
    // so the exchange dialog opens. Both amounts are stored before that, since BuyItem later
    // charges brojDijamantaZaTrade.
    if (static_cast<float>(d) < static_cast<float>(K::brojDijamanata)) {
      K::brojKoinaKojiFaleDoCene = fali;
      K::brojDijamantaZaTrade = d;
      if (n) n->UpaliMenjacnicuDijalog();
    } else if (n) {
      n->UpaliNotEnoughCoinsDijalog();
    }
  } else if (m.IsCurrentElementBuyableDiamonds()) {
    const int p = m.getCurrentElementPrice();
    if (K::brojDijamanata < p) {
      Zvuk(kZvukNemaDovoljno);
      m.SetOnEnd();
      if (n) n->UpaliShopZaDijamante();
      return;
    }
    Zvuk(kZvukKupljeno);
    if (CoinsKontroler::instance) CoinsKontroler::instance->SmanjiBrojDijamanata(p);
    m.SetCurrentElementBought();
    Obuci();
  } else if (m.IsCurrentElementWatchVideo()) {
    if (!Komunikacija::instance) return;
    // The reward arrives later through OdgledaoVideoZaItem, when another element may be on view,
    // so the tapped one is remembered before the video starts.
    videoKategorija = m.currentCategoryIndex;
    videoElement = m.getCurrentElementIndex(videoKategorija);
    Komunikacija::instance->PustiVideoReklame("dressup");
  } else if (m.IsCurrentElementLocked()) {
    engine::Log::Debug("Zakljucan Upali Locked Unitil Level");
    // Stored before the dialog opens; UnlockNowItem charges exactly this amount.
    K::brojDijamanataZaUnlockNow = m.getCurrentElementPriceDiamonds();
    m.SetOnEnd();
    UnlockNowDijalog::kojiLevel = m.getCurrentElementLevel();
    if (n) n->UpaliUnlockNowDijalog();
    Zvuk(kZvukZakljucano);
  }
}

// Completes the exchange: the whole coin balance goes and the diamonds cover the rest. In the case
// of 120 coins towards a price of 300, that is 120 coins and 4 diamonds.
void DressUpSoba::BuyItem() {
  if (CoinsKontroler::instance) {
    CoinsKontroler::instance->SmanjiBrojKoina(K::brojKoina);
    CoinsKontroler::instance->SmanjiBrojDijamanata(K::brojDijamantaZaTrade);
  }
  Zvuk(kZvukKupljeno);
  if (!logicScript) return;
  logicScript->SetCurrentElementBought();
  Obuci();
}

// Charges the amount ClickedSelectedButton stored for the locked element, then lifts the lock,
// marks it bought and wears it.
void DressUpSoba::UnlockNowItem() {
  if (CoinsKontroler::instance) CoinsKontroler::instance->SmanjiBrojDijamanata(K::brojDijamanataZaUnlockNow);
  Zvuk(kZvukKupljeno);
  if (!logicScript) return;
  logicScript->setCurrentElementUnlockedNow();
  logicScript->SetCurrentElementBought();
  Obuci();
}

void DressUpSoba::OdgledaoVideoZaItem() {
  if (!logicScript) return;
  DressCharacter& m = *logicScript;
  // The reward is for the element tapped, which may no longer be on view,
  // or the room may have been left meanwhile.
  const int c = videoKategorija >= 0 ? videoKategorija : m.currentCategoryIndex;
  // Index 0 is a real element, so -1 means nothing remembered; then the current element is used.
  const int e = videoElement >= 0 ? videoElement : m.getCurrentElementIndex(c);
  // Reset at once, so a later call cannot reuse these indices.
  videoKategorija = videoElement = -1;
  DressCharacter::Element* el = m.Elem(c, e);
  // A repeated reward for an element already owned ends here, without counting an achievement or
  // changing the outfit.
  if (!el || el->bought) return;
  // With the room closed the element becomes owned and the state is stored, but it is not put on
  // and the view is left alone.
  if (!gameObject().activeInHierarchy()) {
    el->bought = true;
    if (AchievementsNew::instance) AchievementsNew::instance->DressBought();
    m.SetOnEnd();
    return;
  }
  // SetCurrentElementBought and Obuci act on the current element, so the view has to return to the
  // rewarded one first. The category being left is reset before that, as in Listaj.
  if (c != m.currentCategoryIndex || e != m.getCurrentElementIndex(c)) {
    if (c != m.currentCategoryIndex) m.ResetCategory(m.currentCategoryIndex);
    m.costumeSelected = c == 2;
    m.ViewElement(c, e);
    aktivanIndeks = c;
    ButtonSetActive(c);
    SetElementText(m.GetCurrentElementName());
  }
  m.SetCurrentElementBought();
  Obuci();
}

// Pays the full price in coins, with no exchange into diamonds. The balance is checked again here,
// and the dialogs are closed after a successful purchase; a shortfall opens the not-enough-coins
// dialog instead.
void DressUpSoba::KupiItemSkuplje() {
  if (!logicScript) return;
  const int p = logicScript->getCurrentElementPrice();
  auto* n = Navigator();
  if (K::brojKoina < p) {
    Zvuk(kZvukNemaDovoljno);
    logicScript->SetOnEnd();
    if (n) n->UpaliNotEnoughCoinsDijalog();
    return;
  }
  Zvuk(kZvukKupljeno);
  if (CoinsKontroler::instance) CoinsKontroler::instance->SmanjiBrojKoina(p);
  logicScript->SetCurrentElementBought();
  Obuci();
  if (n) n->UgasiSveDijaloge();
}

// Registers the scene references and the actions that finish a purchase. Run-time state such as
// aktivanIndeks, videoKategorija and the drag data is left out on purpose of this list's role: it
// is set by the code above.
ENGINE_CLASS(DressUpSoba, engine::Component)
    .Field(ENGINE_FIELD(DressUpSoba, logicScript))
    .Field(ENGINE_FIELD(DressUpSoba, animacije))
    .Field(ENGINE_FIELD(DressUpSoba, podModela))
    .Field(ENGINE_FIELD(DressUpSoba, btn_Oci))
    .Field(ENGINE_FIELD(DressUpSoba, btn_Krzna))
    .Field(ENGINE_FIELD(DressUpSoba, btn3_Kostimi))
    .Field(ENGINE_FIELD(DressUpSoba, btn3_OutFiti))
    .Field(ENGINE_FIELD(DressUpSoba, btn_Naocare))
    .Field(ENGINE_FIELD(DressUpSoba, btn3_KapeKose))
    .Field(ENGINE_FIELD(DressUpSoba, btn3_CovidMask))
    .Field(ENGINE_FIELD(DressUpSoba, btnLeft))
    .Field(ENGINE_FIELD(DressUpSoba, btnRight))
    .Field(ENGINE_FIELD(DressUpSoba, btnSelect))
    .Field(ENGINE_FIELD(DressUpSoba, btnCoins))
    .Field(ENGINE_FIELD(DressUpSoba, btnDiamonds))
    .Field(ENGINE_FIELD(DressUpSoba, btnScreenshot))
    .Field(ENGINE_FIELD(DressUpSoba, btnFriends))
    .Field(ENGINE_FIELD(DressUpSoba, btnManikir))
    .Field(ENGINE_FIELD(DressUpSoba, btnMakeup))
    .Field(ENGINE_FIELD(DressUpSoba, btnExit))
    .Field(ENGINE_FIELD(DressUpSoba, activeButtons))
    .Field(ENGINE_FIELD(DressUpSoba, newItemBadges))
    .Field(ENGINE_FIELD(DressUpSoba, newItemDugme))
    .Field(ENGINE_FIELD(DressUpSoba, soundScript))
    .Field(ENGINE_FIELD(DressUpSoba, kolajderZaRotate))
    .Field(ENGINE_FIELD(DressUpSoba, rotateTutorial))
    .Field(ENGINE_FIELD(DressUpSoba, rotateTransform))
    .Field(ENGINE_FIELD(DressUpSoba, ElementName))
    .Field(ENGINE_FIELD(DressUpSoba, ElementNameFront))
    .Field(ENGINE_FIELD(DressUpSoba, ControlFlow))
    .Field(ENGINE_FIELD(DressUpSoba, HUDCamera))
    .Field(ENGINE_FIELD(DressUpSoba, screenShootKontroler))
    .Method(ENGINE_METHOD(DressUpSoba, ClickedSelectedButton))
    .Method(ENGINE_METHOD(DressUpSoba, BuyItem))
    .Method(ENGINE_METHOD(DressUpSoba, UnlockNowItem))
    .Method(ENGINE_METHOD(DressUpSoba, OdgledaoVideoZaItem))
    .Method(ENGINE_METHOD(DressUpSoba, Exit))
    .Static("jednomPosaljiNaFirebase", &DressUpSoba::jednomPosaljiNaFirebase);
