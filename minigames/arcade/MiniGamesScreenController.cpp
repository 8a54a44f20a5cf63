/*
 * Turns a tap on the menu into a scene load, an app launch or a store page, and keeps the entries'
 * badges, icons and titles current. Each enabling gathers the install states into a text of
 * letters, which is then applied to the entries in list order. Update remembers the object under
 * the press and accepts a click only when the release hits that same object. The object's name
 * then goes to a delayed coroutine, which first tries the two fixed buttons and then looks the
 * name up as a numbered entry. An internal game leaves its choice and flags in the static
 * Konstante before the scene changes.
 */
#include "minigames/arcade/MiniGamesScreenController.h"

#include <charconv>

#include "core/ButtonAnimationHelper.h"
#include "core/Konstante.h"
#include "core/KontrolaZvuka.h"
#include "core/Lokalizacija.h"
#include "core/Physics.h"
#include "core/PlayerPrefs.h"
#include "core/PrefsKljuc.h"
#include "core/xmlParserKojiVracaTekst.h"
#include "core/xmlParserUIText.h"
#include "engine/base/Log.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/gfx/TextureResources.h"
#include "engine/input/Input.h"
#include "engine/physics/Camera.h"
#include "mainscene/Komunikacija.h"
#include "mainscene/KontrolaProtokaKrozEkrane.h"
#include "minigames/arcade/MiniIgreScene.h"
#include "minigames/board/KrajIgrice.h"
#include "platform/Settings.h"
#include "platform/WebOpener.h"
#include "services/analytics/EventLogManager.h"

using K = Konstante;

namespace {
// A substring match, so a package text that merely contains one of the listed names counts as
// well.
bool SestrinskaIgra(const std::string& paket) {
  for (const auto& s : MiniGamesScreenController::kSestrinskeIgre)
    if (paket.find(s) != std::string::npos) return true;
  return false;
}
}  // namespace

// Runs on each showing, so an app installed while the menu was away loses its badge on return.
void MiniGamesScreenController::OnEnable() { PodesiLokalno(); }

void MiniGamesScreenController::Start() {
  if (Kljuc::LogujSeJednom.Has()) return;
  // The key is written before the object is looked up, so the request is not repeated later even
  // when no "GooglePlay" object is found now.
  Kljuc::LogujSeJednom.Set("sss");
  if (engine::GameObject* gp = engine::GameObject::Find("GooglePlay")) gp->SendMessage("LogujSe", false);
}

void MiniGamesScreenController::PodesiLokalno() {
  std::string flags;
  for (const auto& igra : sveIgre) {
    // Internal entries add no letter, so a letter's position counts external entries and not
    // places in the list. For internal, external installed, internal, external absent the text is
    // "in".
    if (!igra.eksterna) continue;
    if (Komunikacija* hub = Komunikacija::instance.get()) {
      flags += hub->IsAppInstalled(igra.paket) ? "i" : "n";
    } else {
      // Without the hub a fixed text replaces what was gathered instead of growing with each
      // entry. Letters beyond the last external entry are not read.
      flags = "ininini";
    }
  }
  PodesiIkonicuEksterneIgre(flags);
}

void MiniGamesScreenController::PodesiIkonicuEksterneIgre(const std::string& flags) {
  engine::Log::Debug("PodesiIkonicuEksterneIgre: " + flags);
  proverenString = flags;
  // Moves on only at external entries, in step with how PodesiLokalno builds the text; advancing
  // it for internal ones would shift the badges onto the wrong apps.
  size_t k = 0;
  for (auto& igra : sveIgre) {
    if (igra.eksterna) {
      // A flags text shorter than the external entries: the missing letters
      // mean not installed.
      bool instalirana = k < flags.size() && flags[k] == 'i';
      if (igra.downloadIcon) igra.downloadIcon->SetActive(!instalirana);
      ++k;
    }
    // When no picture loads for the number, the material keeps the texture it has.
    if (igra.ikonica && igra.ikonica->material())
      if (auto slika = engine::TextureResources::Load("MiniIgreIkonice/" + std::to_string(igra.brojIkonice)))
        igra.ikonica->material()->setMainTexture(slika);
    if (igra.imeIgreLok) {
      SetTextElementFont(*igra.imeIgreLok);
      // The font is set even without the parser; only the text then stays as the scene has it.
      if (xmlparser) igra.imeIgreLok->text = xmlparser->VratiMiTekstInterfejsBezEntera(igra.xmlBroj);
    }
  }
}

bool MiniGamesScreenController::ProveriJezikZaFont(const std::string& jezik) {
  return Lokalizacija::ProveriJezikZaFont(jezik) == Lokalizacija::FontKlasa::Specijalni;
}

void MiniGamesScreenController::SetTextElementFont(engine::TextMesh& t) const {
  // Supplies the default font names when the object carries no xmlParserUIText. It lives on the
  // stack, so the pointer to it must not outlast this call.
  xmlParserUIText podrazumevani;
  const xmlParserUIText* f = GetComponent<xmlParserUIText>();
  if (!f) f = &podrazumevani;
  auto klasa = Lokalizacija::ProveriJezikZaFont(Lokalizacija::TrenutniJezik(Lokalizacija::kEngleski));
  t.fontName = Lokalizacija::PoKlasi(klasa, f->specijalniFont, f->StandardFont, f->thaiFont);
}

engine::GameObject* MiniGamesScreenController::Pogodak() const {
  return HudCamera ? KrajIgrice::RaycastFunct(engine::Input::mousePosition(), HudCamera.get()) : nullptr;
}

void MiniGamesScreenController::Update() {
  using engine::Input;
  // Back leaves the menu only when no dialog is open, but the frame ends here in both cases, so a
  // touch in the same frame is not handled.
  if (Input::GetBackUp() && !K::prikazanNativeInterstitial && !K::NativeInterstitialDialogOn) {
    if (!K::dialogActive && kontrolaProtoka) kontrolaProtoka->UpaliPrethodnuSobu();
    return;
  }
  if (Input::devKeys() && (Input::GetKeyUp("x") || Input::GetKeyUp("z"))) PodesiLokalno();
  if (Input::GetMouseButtonDown(0)) {
    // A press that hits nothing stores null, which also drops the object of an earlier press.
    rez2dKamera = Pogodak();
    if (rez2dKamera) ButtonAnimationHelper::AnimacijaDugmeta(rez2dKamera.get(), false);
  } else if (Input::GetMouseButtonUp(0)) {
    engine::GameObject* pusten = Pogodak();
    if (!pusten) return;
    if (engine::GameObject* pritisnut = rez2dKamera.get()) {
      // Sliding onto another object before the release cancels the click, but the pressed button
      // still gets its release animation.
      if (pusten == pritisnut) KlikNa2DObjekat(pritisnut->name());
      ButtonAnimationHelper::AnimacijaDugmeta(pritisnut, true);
    }
  }
}

void MiniGamesScreenController::KlikNa2DObjekat(const std::string& ime) {
  if (ime.empty()) return;
  if (kontrolaZvuka) kontrolaZvuka->PustiZvukInterface(0);
  StartCoroutine(UpaliSaZakaznjenjem(ime));
}

const SveIgrePodesavanje* MiniGamesScreenController::Unos(const std::string& ime) const {
  // The digits start at offset 14, so a valid name has 14 characters before the number and at
  // least one after them. The size test also keeps the pointer below inside the string.
  if (ime.find("MiniGames") == std::string::npos || ime.size() <= 14) return nullptr;
  int n = 0;
  auto [kraj, greska] = std::from_chars(ime.data() + 14, ime.data() + ime.size(), n);
  // The number must fill the rest of the name and fit the list: "3" gives index 2, while "0",
  // "3a", a number above the list's size or one too large for an int gives null.
  if (greska != std::errc{} || kraj != ime.data() + ime.size() || n < 1 || n > static_cast<int>(sveIgre.size()))
    return nullptr;
  return &sveIgre[static_cast<size_t>(n - 1)];
}

// The name is taken by value because the coroutine goes on after the caller has returned, when a
// reference could point to a dead string.
engine::Routine MiniGamesScreenController::UpaliSaZakaznjenjem(std::string ime) {
  co_await engine::WaitForSeconds{0.1f};
  if (ime == "CloseDuggme") {
    if (kontrolaProtoka) kontrolaProtoka->UpaliPrethodnuSobu();
    co_return;
  }
  if (ime == "CoinsHolderDugme") {
    if (kontrolaProtoka) kontrolaProtoka->UpaliShopZaCoins();
    co_return;
  }
  // Any name that is neither a fixed button nor a valid entry ends here without effect, apart from
  // the click sound already played.
  const SveIgrePodesavanje* igra = Unos(ime);
  if (!igra) co_return;
  if (igra->eksterna) {
    OtvoriExternuIgru(igra->paket, igra->LinkIgreIOS);
    co_return;
  }
  // Tested after the external branch, so tiredness does not block opening another app.
  if (K::umoranJe) {
    if (kontrolaProtoka) kontrolaProtoka->UpaliToTiredDijalog();
    co_return;
  }
  K::vremePaljenjaMiniIgrice = static_cast<float>(engine::Time::time());
  K::izMiniIgrica = true;
  K::odigraoMiniIgricu = true;
  if (EventLogManager::instance) EventLogManager::instance->LogujFlurryDogadjaj(MiniIgreScene::UlazniDogadjaj(igra->kojaScena));
  // Set before the event is raised, so its listeners can already read the target. The load after
  // the wait also reads this static and not `igra`, so the entry pointer is not needed across the
  // pause.
  K::sceneToLoadIndex = igra->kojaScena;
  K::sceneChangeStart.Raise();
  co_await engine::WaitForEndOfFrame{};
  engine::SceneManager::LoadScene(K::sceneToLoadIndex);
}

// An installed app is launched whichever kind it is. Otherwise a sister app is logged before its
// store page opens, and another app goes straight to the store, which needs the hub; without the
// hub such an app opens nothing. The second argument is not used.
void MiniGamesScreenController::OtvoriExternuIgru(const std::string& paket, const std::string&) {
  Komunikacija* hub = Komunikacija::instance.get();
  bool sestrinska = SestrinskaIgra(paket);
  if (hub && hub->IsAppInstalled(paket)) {
    hub->OpenExtern(paket);
  } else if (hub && !sestrinska) {
    platform::Web().Open(platform::Settings::Current().storeAppPage + paket);
  } else if (sestrinska && EventLogManager::instance) {
    // STAND-IN, until the attribution service's cross-promotion lands: the store page opens.
    EventLogManager::instance->LogujAppsFlyer("mini_games_list");
    platform::Web().Open(platform::Settings::Current().storeAppPage + paket);
  }
}

ENGINE_CLASS(MiniGamesScreenController, engine::Component)
    .Field(ENGINE_FIELD(MiniGamesScreenController, HudCamera))
    .Field(ENGINE_FIELD(MiniGamesScreenController, kontrolaProtoka))
    .Field(ENGINE_FIELD(MiniGamesScreenController, kontrolaZvuka))
    .Field(ENGINE_FIELD(MiniGamesScreenController, xmlparser))
    .Field(ENGINE_FIELD(MiniGamesScreenController, canvasScroll))
    .Field(ENGINE_FIELD(MiniGamesScreenController, sveIgre))
    .Field(ENGINE_FIELD(MiniGamesScreenController, proverenString))
    .Method(ENGINE_METHOD(MiniGamesScreenController, PodesiLokalno))
    .Method(ENGINE_METHOD(MiniGamesScreenController, ProverioDonwload))
    .Method(ENGINE_METHOD(MiniGamesScreenController, PodesiIkonicuEksterneIgre))
    .Method(ENGINE_METHOD(MiniGamesScreenController, KlikNa2DObjekat));
