/*
 * Packs the registered preferences into a record, writes it to a numbered slot file or hands it
 * out as bytes, and restores such a record later. Saving runs from NapraviZapis through Encode to
 * the file and then refreshes the slot summaries from the files themselves. Restoring decodes
 * first, then Vrati parks the record in loadovani_podaci and starts two coroutines: one changes
 * the scene while the other rewrites the store and finally leads back into the game. gUcitavanje
 * spans that time and turns further restores away.
 */
#include "core/SaveLoadControll.h"

#include <map>

#include "core/Konstante.h"
#include "core/PlayerPrefs.h"
#include "core/PrefsKljuc.h"
#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/store/Files.h"
#include "engine/store/Store.h"
#include "mainscene/KontrolaProtokaKrozEkrane.h"
#include "platform/Device.h"
#include "startup/loaders/MedjuScenaLoader.h"

using engine::Log;

namespace {
using K = Konstante;

// Raised in Vrati and lowered in Ucitavanje once the store is rewritten, or in OnDestroy if the
// owning instance goes first.
bool gUcitavanje = false;  // a restore runs
const bool kReset = engine::ProcessState::Register([] {
  gUcitavanje = false;
  SaveLoadControll::brojZaUcitavanjeVremenaFajla = 0;
});

// Keys that belong to this device (its last exit time, the colouring
// pictures' files and progress) and stay out of every record.
const std::string kTacno[] = {Kljuc::StaroVremeIzlaz.Ime(), Kljuc::NumOfGames.Ime(), Kljuc::versionMiniGames.Ime()};
// Parts of keys: the cross-promotion's lists and the colouring pages' stems.
const std::string kSadrzi[] = {"GameNames",
                               "GamesKey",
                               "GamesLink",
                               "unlocked",
                               Kljuc::progres.Stem(),
                               Kljuc::CheckFinish.Stem(),
                               Kljuc::SavedOriginal.Stem(),
                               Kljuc::PutanjaSlikeZaKonzolu.Ime(),
                               "GameNamesExt",
                               "GamesType"};

// 11, 12 and 13 fall to the default and get "th", unlike 21, 22 and 23.
const char* Nastavak(int dan) {
  switch (dan) {
    case 1: case 21: case 31: return "st, ";
    case 2: case 22: return "nd, ";
    case 3: case 23: return "rd, ";
    default: return "th, ";
  }
}
}  // namespace

const std::array<const char*, 12> SaveLoadControll::meseci = {
    "January", "February", "March", "April", "May", "June", "July", "August", "September", "October", "November", "December"};

void SaveLoadControll::Awake() {
  if (control) {
    // A copy from a reloaded first scene: the registry in memory is newer
    // than the stored one, so it must not be loaded again.
    engine::Destroy(gameObject());
    return;
  }
  // Claimed only after the duplicate check, so the pause and quit handlers, which compare against
  // it, store the registry from the surviving instance alone.
  control = this;
  PlayerPrefs::UcitajListu();
}

void SaveLoadControll::OnDestroy() {
  // Compared before the slot is cleared. A duplicate being destroyed must not end a restore that
  // the surviving instance is running.
  if (control == this) gUcitavanje = false;
  control.Clear(this);
}

// A phone often ends a paused game without a quit.
void SaveLoadControll::OnApplicationPause(bool paused) {
  if (paused && control == this) PlayerPrefs::SacuvajCeluListu();
}

void SaveLoadControll::OnApplicationQuit() {
  if (control == this) PlayerPrefs::SacuvajCeluListu();
}

bool SaveLoadControll::UcitavanjeTraje() { return gUcitavanje; }

// The first list must match the whole key, the second matches anywhere inside it and respects
// case. A new preference whose name merely contains "unlocked" would therefore be missing from
// every save.
bool SaveLoadControll::Preskoci(const std::string& key) {
  for (const std::string& k : kTacno)
    if (key == k) return true;
  for (const std::string& k : kSadrzi)
    if (key.find(k) != std::string::npos) return true;
  return PlayerPrefsData::KljucRegistra(key);
}

std::string SaveLoadControll::VremeCuvanja(const engine::DateTime& t) {
  // The month is used as an index after subtracting 1, so it must lie in 1 to 12.
  return std::string(meseci[t.Month() - 1]) + " " + std::to_string(t.Day()) + Nastavak(t.Day()) +
         std::to_string(t.Year()) + " @ " + t.ToLongTimeString();
}

// The order matters: the energy object is first asked to store its state, then the registry is
// stored, and only then is the store read, so the record can include what that object has just
// written.
SaveLoadControll::PlayerPrefsData SaveLoadControll::NapraviZapis() {
  if (auto* energija = engine::GameObject::Find("KontrolaEnergija")) energija->SendMessage("SacuvajEnergijeIvremeIzlaz");
  PlayerPrefs::SacuvajCeluListu();
  // Values by what the store holds now: a registered key deleted since is
  // not carried back as an empty one, and a key rewritten as another type
  // keeps its value.
  std::map<std::string, engine::PrefValue> sadrzaj;
  for (auto& e : engine::Store::Entries()) sadrzaj.emplace(std::move(e.key), std::move(e.value));
  PlayerPrefsData d;
  for (const PrefsPodatak& p : PlayerPrefs::listaItemaPrefs()) {
    if (p.key.empty() || Preskoci(p.key)) continue;
    // An entry whose type was never set, such as the default 0, is left out.
    if (p.tip != PrefsPodatak::kString && p.tip != PrefsPodatak::kInt && p.tip != PrefsPodatak::kFloat) continue;
    auto it = sadrzaj.find(p.key);
    if (it == sadrzaj.end()) continue;
    const engine::PrefValue& v = it->second;
    // The type found in the store decides the list, not the registered one. A key registered as an
    // int that now holds a string goes to the string lists. Key and value are pushed together, so
    // equal indices belong together.
    switch (v.type) {
      case engine::PrefType::String:
        d.kljuceviString.push_back(p.key);
        d.vrednostiString.push_back(v.s);
        break;
      case engine::PrefType::Int:
        d.kljuceviInt.push_back(p.key);
        d.vrednostiInt.push_back(v.i);
        break;
      case engine::PrefType::Float:
        d.kljuceviFloat.push_back(p.key);
        d.vrednostiFloat.push_back(v.f);
        break;
    }
  }
  // Taken after the loop, so the counts agree with the lists even when registered keys were
  // skipped.
  d.brojStringova = static_cast<int>(d.kljuceviString.size());
  d.brojIntova = static_cast<int>(d.kljuceviInt.size());
  d.brojFloatova = static_cast<int>(d.kljuceviFloat.size());
  return d;
}

bool SaveLoadControll::SaveGame(int brojka) {
  if (brojka < 1 || brojka > kSlotova) {
    Log::Error("SaveGame: no slot " + std::to_string(brojka));
    return false;
  }
  brojZaUcitavanjeVremenaFajla = brojka;
  PlayerPrefsData d = NapraviZapis();
  // NapraviZapis leaves the header empty, so it is filled here, before Encode. These fields are
  // what the slot summaries are later read from.
  d.DeviceID = platform::Device().Model();
  d.vremeFajla = VremeCuvanja(engine::DateTime::Now());
  d.lvl_igraca = K::level;
  d.brojKoina = Kljuc::brojKoina.GetIli(K::brojKoina);
  d.brojDijamanata = Kljuc::brojDijamanata.GetIli(K::brojDijamanata);
  std::vector<std::uint8_t> bytes = d.Encode();
  // A failed write returns before the summaries are refreshed, so they keep describing the earlier
  // state.
  if (!engine::Files::WriteAllBytes(PutanjaSlota(brojka), bytes)) {
    Log::Error("SaveGame: slot " + std::to_string(brojka) + " could not be written");
    PrikaziGresku();
    return false;
  }
  Log::Debug("SaveGame: slot " + std::to_string(brojka) + ", " + std::to_string(bytes.size()) + " bytes");
  PodesiLoadSaveEkranNaPocetku(kSlotova);
  return true;
}

std::vector<std::uint8_t> SaveLoadControll::GetPlayerData() {
  Log::Debug("pocinje cuvanje fajla");
  return NapraviZapis().Encode();
}

// An empty result means either that the file is absent, logged as a warning, or that it did not
// decode, logged as an error with the decoder's reason.
std::optional<PlayerPrefsData> SaveLoadControll::ProcitajSlot(int n) {
  std::string put = PutanjaSlota(n);
  if (!engine::Files::Exists(put)) {
    Log::Warning("save slot " + std::to_string(n) + ": no file");
    return std::nullopt;
  }
  std::string greska;
  auto d = PlayerPrefsData::Decode(engine::Files::ReadAllBytes(put), &greska);
  if (!d) Log::Error("save slot " + std::to_string(n) + " is not readable: " + greska);
  return d;
}

// The count stops at the first gap, while the summaries do not: with files 1, 2 and 4 the stored
// count is 2, yet slot 4 is still summarised when arg reaches it. An arg above kSlotova is cut to
// it, and one below 1 only refreshes the count.
void SaveLoadControll::PodesiLoadSaveEkranNaPocetku(int arg) {
  int broj = 0;
  while (broj < kSlotova && engine::Files::Exists(PutanjaSlota(broj + 1))) ++broj;
  Log::Debug("Save Load Control Broj nadjenih fajlova je " + std::to_string(broj));
  Kljuc::brojSacuvanihProgresa.Set(broj);
  for (int n = 1; n <= std::min(arg, kSlotova); ++n) {
    if (!engine::Files::Exists(PutanjaSlota(n))) continue;
    brojZaUcitavanjeVremenaFajla = n;
    auto d = ProcitajSlot(n);
    if (!d) continue;  // an unreadable slot keeps its last summary
    std::string s = std::to_string(n);
    Kljuc::TrenutniLevelZaLoadSave(s).Set(std::to_string(d->lvl_igraca));
    Kljuc::brojKoinaZaLoadSave(s).Set(std::to_string(d->brojKoina));
    Kljuc::brojDijamanataZaLoadSave(s).Set(std::to_string(d->brojDijamanata));
    Kljuc::VremeCuvanja(s).Set(d->vremeFajla);
    Kljuc::imeUredjaja(s).Set(d->DeviceID);
    // Sent after the summary is stored, so the save screen, if it is found, reads the new values.
    if (auto* ekran = engine::GameObject::Find("28.SaveGameEkran")) ekran->SendMessage("OsveziEkran");
  }
}

void SaveLoadControll::LoadGame(int brojka) {
  if (gUcitavanje) {
    Log::Warning("LoadGame " + std::to_string(brojka) + ": a restore already runs");
    return;
  }
  // A number outside 1 to kSlotova takes the same path as an unreadable file: the error dialog,
  // with the store untouched.
  auto d = brojka >= 1 && brojka <= kSlotova ? ProcitajSlot(brojka) : std::nullopt;
  if (!d) {
    PrikaziGresku();
    return;
  }
  Vrati(std::move(*d), "slot " + std::to_string(brojka));
}

void SaveLoadControll::SetPlayerData(std::span<const std::uint8_t> bytes) {
  if (gUcitavanje) {
    Log::Warning("SetPlayerData: a restore already runs");
    return;
  }
  std::string greska;
  auto d = PlayerPrefsData::Decode(bytes, &greska);
  if (!d) {
    Log::Error("cloud snapshot is not readable: " + greska);
    PrikaziGresku();
    return;
  }
  Vrati(std::move(*d), "the cloud snapshot");
}

void SaveLoadControll::Vrati(PlayerPrefsData d, const std::string& odakle) {
  Log::Debug("restoring " + odakle);
  // Kept in a member because Ucitavanje reads it only after its first wait, when this call has
  // long returned. The flag rises before either coroutine starts.
  loadovani_podaci = std::move(d);
  gUcitavanje = true;
  StartCoroutine(PromeniScenu(12));
  StartCoroutine(Ucitavanje());
}

void SaveLoadControll::UpisiZapis(const PlayerPrefsData& d) {
  // Emptying first means that no key absent from the record outlives the restore.
  PlayerPrefs::DeleteAll();
  // Key and value lists of unequal length are read only as far as the shorter one, here and in the
  // two loops below.
  for (size_t i = 0; i < d.kljuceviFloat.size() && i < d.vrednostiFloat.size(); ++i)
    PlayerPrefs::SetFloat(d.kljuceviFloat[i], d.vrednostiFloat[i]);
  for (size_t i = 0; i < d.kljuceviInt.size() && i < d.vrednostiInt.size(); ++i)
    PlayerPrefs::SetInt(d.kljuceviInt[i], d.vrednostiInt[i]);
  for (size_t i = 0; i < d.kljuceviString.size() && i < d.vrednostiString.size(); ++i)
    PlayerPrefs::SetString(d.kljuceviString[i], d.vrednostiString[i]);
  // The registry's own entries went with the rest; a game killed before
  // its next quit must still find them.
  PlayerPrefs::SacuvajCeluListu();
}

engine::Routine SaveLoadControll::PromeniScenu(int scena) {
  K::sceneToLoadIndex = scena;
  // Raised while the old scene still stands, so that listeners can react before the load at the
  // end of the frame.
  K::sceneChangeStart.Raise();
  co_await engine::WaitForEndOfFrame{};
  Log::Error("SAVE LOAD CONTROL LOAD SCENE");
  // The index is read again after the wait, so a value written to it in the meantime decides the
  // scene.
  engine::SceneManager::LoadScene(K::sceneToLoadIndex);
}

engine::Routine SaveLoadControll::Ucitavanje() {
  // Real time keeps the restore going even when the game's time scale is zero. The wait also lets
  // the first scene change begin before the store is emptied.
  co_await engine::WaitForSecondsRealtime{0.2f};
  UpisiZapis(loadovani_podaci);
  // The record holds the summaries of before its own save; the slot files
  // are still here to tell them again.
  PodesiLoadSaveEkranNaPocetku(kSlotova);
  co_await engine::WaitForSecondsRealtime{0.2f};
  // Set before the last scene change starts, so the loader finds its target.
  MedjuScenaLoader::sceneForLoadMedjuscena = 2;
  gUcitavanje = false;
  StartCoroutine(PromeniScenu(1));
}

void SaveLoadControll::PrikaziGresku() {
  if (auto* n = KontrolaProtokaKrozEkrane::instance.get()) n->GreskaUSnimanjuNaClaud();
}

ENGINE_CLASS(SaveLoadControll, engine::Component)
    .Static("brojZaUcitavanjeVremenaFajla", &SaveLoadControll::brojZaUcitavanjeVremenaFajla)
    .Method(ENGINE_METHOD(SaveLoadControll, AutoSave))
    .Method(ENGINE_METHOD(SaveLoadControll, SaveGame))
    .Method(ENGINE_METHOD(SaveLoadControll, LoadGame))
    .Method(ENGINE_METHOD(SaveLoadControll, PodesiLoadSaveEkranNaPocetku))
    .Method(ENGINE_METHOD(SaveLoadControll, CallBackSnimljenFajlOsvezi));
