/*
 * Runs the match-3 game: it reads a level document, builds the cells and pieces, follows the
 * player's path and settles each move. setGameStatus is the hub, and several states lead straight
 * on to the next inside one call. A level goes from PrepareGame through WaitForPopup to Playing,
 * which begins when the field has slid in. A released path of three or more starts FallingDown,
 * which destroys, drops and refills until the board rests and then checks for a win or loss. Score
 * belongs to the level, GlobalScore to the run. uPotezu_ and dragBlocked keep input and checks out
 * of a move in progress.
 */
#include "minigames/board/LevelManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include "core/Konstante.h"
#include "core/KontrolaZvuka.h"
#include "core/PlayerPrefs.h"
#include "core/PrefsKljuc.h"
#include "engine/base/Commands.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Json.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/input/Input.h"
#include "engine/physics/Camera.h"
#include "minigames/board/Counter_.h"
#include "minigames/board/InitScript.h"
#include "minigames/board/Item.h"
#include "minigames/board/Square.h"
#include "minigames/board/xmlParserConnect.h"
#include "progression/AchievementsNew.h"
#include "progression/MisijeGlavnaKontrola.h"

using engine::Log;
using engine::Vector2;
using engine::Vector3;
using K = Konstante;

// The names are indexed by the state's number, so their order must follow GameState. A value past
// the list gives "?".
const char* ImeStanja(GameState s) {
  static const char* const imena[] = {"Map", "PrepareGame", "PrepareBoosts", "Playing", "Highscore", "GameOver",
                                      "Pause", "PreWinAnimations", "Win", "WaitForPopup", "WaitAfterClose",
                                      "BlockedGame", "Tutorial", "PreTutorial", "WaitForPotion", "PreFailed",
                                      "PreFailedBomb", "RegenLevel"};
  auto i = static_cast<size_t>(s);
  return i < std::size(imena) ? imena[i] : "?";
}

namespace {
// Gives null both for a missing parent and for a missing child, so callers need one test.
engine::GameObject* Dete(engine::GameObject* o, const std::string& name) {
  if (!o) return nullptr;
  engine::Transform* t = o->transform().Find(name);
  return t ? &t->gameObject() : nullptr;
}
engine::GameObject* CanvasGlobalDete(const std::string& name) {
  return Dete(engine::GameObject::Find("CanvasGlobal"), name);
}

// --- Document reading ---

std::string Trim(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\r\n"), b = s.find_last_not_of(" \t\r\n");
  // A string of nothing but blanks has no first character to keep and becomes empty.
  return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

// The whole piece must be a number: "12a" stops before the end and is refused, and so is a value
// too large for int. "-3" passes, so callers check ranges themselves.
bool Broj(const std::string& piece, int& out) {
  std::string t = Trim(piece);
  if (t.empty()) return false;
  const char* end = t.data() + t.size();
  auto [p, ec] = std::from_chars(t.data(), end, out);
  return ec == std::errc() && p == end;
}

// The payload of a keyword line: the keyword removed wherever it occurs,
// trimmed, split at "/" with empty pieces dropped, each a decimal integer.
bool Brojevi(std::string line, const std::string& keyword, std::vector<int>& out) {
  for (size_t at; (at = line.find(keyword)) != std::string::npos;) line.erase(at, keyword.size());
  std::stringstream ss(Trim(line));
  std::string piece;
  // Callers reuse one vector for each line, so the old values must go first.
  out.clear();
  // "LIMIT 0/20" gives 0 and 20, and "1//2" gives 1 and 2. A line with no numbers succeeds with an
  // empty list, which is why callers check the count.
  while (std::getline(ss, piece, '/')) {
    if (Trim(piece).empty()) continue;
    int v = 0;
    if (!Broj(piece, v)) return false;
    out.push_back(v);
  }
  return true;
}

}  // namespace

// --- Scene start and states --------------------------------------------------------

void LevelManager::Start() {
  if (CoinsWonText) CoinsWonText->text = std::to_string(CoinsWon);
  if (Level && Level->activeSelf()) Level->SetActive(false);
  // Set before any level is built, because pieces reach the manager through THIS.
  THIS = this;
  Instance = this;
  // The bursts are made once and reused. A disabled renderer marks a free one, so they start
  // disabled.
  for (int i = 0; i < kPoolSize; ++i) {
    engine::GameObject* o = engine::GameObject::Create("ItemExpl", &transform());
    o->transform().setPosition(transform().position());
    auto* r = o->AddComponent<engine::SpriteRenderer>();
    r->SetSpriteFromResource(explosionSprite);
    r->sortingOrder = 7;
    r->setEnabled(false);
    itemExplPool.emplace_back(o);
  }
  passLevelCounter = 0;
  xmlParserConnect::SetUpMissions(targetDiscriptions);
  for (int id : {30, 59, 70}) Misija(id);
  // Comes last: this one call loads the level and builds the board before it returns.
  setGameStatus(GameState::PrepareGame);
}

// Drops the stored level number when the board is switched off; LoadLevel reads the same key.
void LevelManager::OnDisable() { Kljuc::OpenLevel.Delete(); }

void LevelManager::OnDestroy() {
  THIS.Clear(this);
  Instance.Clear(this);
}

// Does nothing without a mission controller, so callers need no test of their own.
void LevelManager::Misija(int id) {
  if (auto* m = MisijeGlavnaKontrola::kontrolaMisija.get()) m->IspunjenZadatak(id, 1, 0);
}

void LevelManager::PustiZvuk(const std::string& ime) const {
  KontrolaZvuka* z = KontrolaZvuka::kontrolaZvuka.get();
  if (!z || !K::MasterSoundSwitch) return;
  // Sounds are found by name and the first match plays. An unknown name stays silent.
  for (size_t i = 0; i < z->sviZvuci.size(); ++i)
    if (z->sviZvuci[i].ime_animacije == ime) {
      z->PustiZvuk(static_cast<int>(i));
      return;
    }
}

// Being found by name is taken as being on screen.
bool LevelManager::Prikazan(const std::string& name) { return engine::GameObject::Find(name) != nullptr; }

void LevelManager::Prikazi(const engine::Ref<engine::GameObject>& o, bool on) const {
  if (o) o->SetActive(on);
}

// The status is stored before its case runs, and a case may call this method again. A Win with a
// next level therefore passes through PrepareGame and WaitForPopup in one call, and GameStatus
// holds the last of them on return.
void LevelManager::setGameStatus(GameState s) {
  GameStatus = s;
  Log::Debug(std::string("Setovao status na:") + ImeStanja(s));
  switch (s) {
    case GameState::Map:
      // The test request is used once: it is cleared and saved after the level has been prepared.
      if (Kljuc::OpenLevelTest.Get() > 0) {
        setGameStatus(GameState::PrepareGame);
        Kljuc::OpenLevelTest.Set(0);
        PlayerPrefs::Save();
      }
      break;
    case GameState::PrepareGame:
      PustiZvuk("Muzika");
      Prikazi(movesLabel, false);
      Prikazi(limitLabel, false);
      PrepareGame();
      break;
    case GameState::PrepareBoosts: setGameStatus(GameState::Playing); break;
    case GameState::Playing:
      Prikazi(movesLabel, true);
      Prikazi(limitLabel, true);
      // Play resumes at normal speed from whatever state led here.
      engine::Time::setTimeScale(1);
      // A board without a possible path is replaced. While a move runs the check is left to
      // FallingDown, which makes it after the board has settled.
      if (!UPotezu() && !GetItems().empty() && !ImaPoteza()) NoMatches();
      break;
    case GameState::GameOver:
      PustiZvuk("Kraj");
      StartCoroutine("AnimacijaFailedDialog", AnimacijaFailedDialog());
      // After a loss the next level loaded is the first.
      Kljuc::OpenLevel.Set(1);
      break;
    case GameState::PreWinAnimations:
      if (limitType == LIMIT::MOVES) {
        // Read before PreWinAnimationsCor empties the limit. Three moves left report only 44, five
        // report both.
        if (Limit > 2) Misija(44);
        if (Limit > 4) Misija(48);
      }
      StartCoroutine("PreWinAnimationsCor", PreWinAnimationsCor());
      break;
    case GameState::Win:
      if (Score >= star3) Misija(15);
      ++passLevelCounter;
      // Both events are raised before PrepareGame, which reads Kljuc::OpenLevel again, so a
      // listener that changes the key decides which level loads.
      OnMenuComplete.Raise();
      OnWin.Raise();
      setGameStatus(GameState::PrepareGame);
      break;
    case GameState::WaitForPopup:
      // A run that has ended builds no further board.
      if (kraj_) break;
      InitLevel();
      OnLevelLoaded.Raise();
      break;
    case GameState::PreFailed:
      if (engine::GameObject* o = CanvasGlobalDete("PreFailed")) o->SetActive(true);
      break;
    default: break;
  }
}

// Clears everything that belongs to one level, then loads the next. GlobalScore and CoinsWon are
// left alone, since they add up over the run.
void LevelManager::PrepareGame() {
  Score = 0;
  stars = 0;
  moveID = 0;
  selectedColor = -1;
  if (progressBar) {
    Vector3 sc = progressBar->transform().localScale();
    sc.x = 0;
    progressBar->transform().setLocalScale(sc);
  }
  for (auto* o : {&blocksObject, &ingrObject, &scoreTargetObject, &cageTargetObject, &bombTargetObject, &star1Anim,
                  &star2Anim, &star3Anim})
    Prikazi(*o, false);
  collectItems.fill(CollectItems::None);
  targetBlocks = TargetCages = TargetBombs = 0;
  if (mainCam) {
    mainCam->orthographicSize = kKamera;
    mainCam->transform().setPosition({0, 0, -20});
  }
  Prikazi(Level, false);
  // These coroutines work on the cells about to be destroyed, so they stop first.
  StopCoroutine("AnimateField");
  StopCoroutine("FallingDown");
  // A stopped FallingDown cannot reach its own last lines, so its locks are released here.
  // Otherwise no path could be drawn on the new board.
  uPotezu_ = false;
  dragBlocked = false;
  destroyAnyway.clear();
  if (GameField) {
    engine::Transform& t = GameField->transform();
    // Going backwards keeps the indexes right if the child list shrinks during the loop. Each cell
    // is switched off first, so it is out of sight whenever the removal happens.
    for (int i = t.childCount() - 1; i >= 0; --i) {
      engine::GameObject& c = t.GetChild(i)->gameObject();
      c.SetActive(false);
      engine::Destroy(c);
    }
    t.setLocalPosition({0, 0, 0});
    // The field has just been moved to its origin, so cell (0, 0) lies at local (0, 0).
    firstSquarePosition = {t.localPosition().x, t.localPosition().y};
  }
  // Forgets the destroyed cells. A SIZE line allots the array again for the new measures.
  squaresArray.assign(static_cast<size_t>(maxRows) * static_cast<size_t>(maxCols), nullptr);
  LoadLevel();
  OnEnterGame.Raise();
  // No document, or a refused one, ends the run before any cell is made.
  if (!levelLoaded) {
    ZavrsiRun();
    return;
  }
  setGameStatus(GameState::WaitForPopup);
}

// A run past its last level, or a level refused: the run ends on the end
// screen as a win with what it scored.
void LevelManager::ZavrsiRun() {
  kraj_ = true;
  Log::Debug("Nema nivoa " + std::to_string(currentLevel) + ": kraj runde");
  // Assigned directly on purpose: the Win case of setGameStatus would prepare the same missing
  // level again and come back here without end.
  GameStatus = GameState::Win;
  if (engine::GameObject* o = CanvasGlobalDete("KrajEkran")) o->SetActive(true);
}

// The order matters: outlines hang on the cells, and pieces need cells to stand in. Playing does
// not start here but when the field's slide-in reports its end.
void LevelManager::InitLevel() {
  GenerateLevel();
  GenerateOutline();
  GenerateNewItems(false);
  RestartTimer();
  InitTargets();
  Prikazi(GameField, true);
  if (currentLevel > 5) Misija(19);
  if (currentLevel > 10) Misija(56);
}

// Called by name through SendMessage at the end of the slide-in. The test ignores a message that
// arrives in another state.
void LevelManager::EndAnimGamField() {
  if (GameStatus == GameState::WaitForPopup) setGameStatus(GameState::Playing);
}

engine::Routine LevelManager::AnimacijaFailedDialog() {
  co_await engine::WaitForSeconds{0.05f};
  if (engine::GameObject* o = CanvasGlobalDete("MenuFailed")) o->SetActive(true);
}

engine::Routine LevelManager::AnimacijaPauseDialog() {
  co_await engine::WaitForSeconds{0.05f};
  if (engine::GameObject* o = CanvasGlobalDete("MenuPause")) o->SetActive(true);
}

// An enabled renderer means the burst is in use. The one handed out is enabled here and freed
// again after a second. Null means none is free, and the caller goes on without a burst.
engine::GameObject* LevelManager::GetExplFromPool() {
  for (auto& e : itemExplPool) {
    auto* r = e ? e->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (r && !r->enabled()) {
      r->setEnabled(true);
      StartCoroutine(SakrijPosle(e, 1));
      return e.get();
    }
  }
  return nullptr;
}

engine::Routine LevelManager::SakrijPosle(engine::Ref<engine::GameObject> o, float s) {
  co_await engine::WaitForSeconds{s};
  // The burst may have been destroyed during the wait, so the reference is tested again.
  if (auto* r = o ? o->GetComponent<engine::SpriteRenderer>() : nullptr) r->setEnabled(false);
}

// CheckWinLose can start this from inside FallingDown, before that releases dragBlocked. The loop
// below therefore waits for the move to end, since Win rebuilds the board. The fixed pauses alone
// take 3.2 seconds.
engine::Routine LevelManager::PreWinAnimationsCor() {
  PustiZvuk("Pobeda");
  co_await engine::WaitForSeconds{1};
  // The flowers the limit left would turn pieces striped; they come with
  // the special pieces, so the limit is simply spent.
  Limit = 0;
  co_await engine::WaitForSeconds{1};
  while (dragBlocked) co_await engine::WaitForSeconds{0.2f};
  if (engine::GameObject* b = CanvasGlobalDete("PreCompleteBanner")) b->SetActive(true);
  co_await engine::WaitForSeconds{1.2f};
  setGameStatus(GameState::Win);
}

void LevelManager::Update() {
  using engine::Input;
  // Shortcuts for development: a reshuffle, a win, and a limit cut down to one.
  if (GameStatus == GameState::Playing && Input::devKeys()) {
    if (Input::GetKeyDown("space")) NoMatches();
    if (Input::GetKeyDown("w")) setGameStatus(GameState::PreWinAnimations);
    if (Input::GetKeyDown("l")) Limit = 1;
  }
  if (Input::GetBackUp() && !K::prikazanNativeInterstitial && !Prikazan("PreCompleteBanner")) {
    // Back toggles the pause. From Playing it only opens the dialog and leaves the status as it
    // is.
    if (GameStatus == GameState::Pause) setGameStatus(GameState::Playing);
    else if (GameStatus == GameState::Playing) StartCoroutine("AnimacijaPauseDialog", AnimacijaPauseDialog());
    // The frame ends here, so a touch in the same frame does not reach the board.
    return;
  }
  if (GameStatus != GameState::Playing || Prikazan("PreCompleteBanner")) return;
  // While the button is held, the piece under the pointer is offered to Drzi each frame.
  // OnStartPlay is raised just as often.
  if (Input::GetMouseButton(0) && !Input::GetMouseButtonUp(0)) {
    OnStartPlay.Raise();
    Drzi(KomadNaEkranu(Input::mousePosition()));
  } else if (Input::GetMouseButtonUp(0)) {
    // A press and release within one frame skips the branch above, so the touched piece is offered
    // here before the path is let go.
    if (Input::GetMouseButtonDown(0)) Drzi(KomadNaEkranu(Input::mousePosition()));
    Pusti();
  }
}

// --- Level file --------------------------------------------------------------------

void LevelManager::LoadLevel() {
  currentLevel = Kljuc::OpenLevel.Get();
  // A stored 0 counts as no level chosen. The 1 is written back so that the key and currentLevel
  // agree.
  if (currentLevel == 0) {
    currentLevel = 1;
    Kljuc::OpenLevel.Set(1);
  }
  LoadDataFromLocal(currentLevel);
  // One goal for each entry taken from the COLLECT COUNT line.
  NumIngredients = static_cast<int>(ingrTarget.size());
}

void LevelManager::LoadDataFromLocal(int n) {
  levelLoaded = false;
  greska.clear();
  std::optional<std::string> text = engine::Resources::LoadText("Connect3/Levels/" + std::to_string(n));
  if (!text) {
    greska = "no document";
    // Logged as debug and not as an error, because running past the last level is how a run
    // normally ends.
    Log::Debug("Connect3: nivo " + std::to_string(n) + " ne postoji");
    return;
  }
  ProcessGameDataFromString(*text);
}

// Refuses the level and keeps the reason in greska. Callers return false right after, so the first
// fault ends the reading.
void LevelManager::Odbaci(const std::string& zasto) {
  greska = zasto;
  levelLoaded = false;
  Log::Error("Connect3: nivo " + std::to_string(currentLevel) + " odbacen: " + zasto);
}

// Reads the level line by line: a known keyword sets its values, and any other line is a grid row.
// SIZE has to come before the rows, MODE before both COLLECT lines, and COLLECT COUNT before
// COLLECT ITEMS. On a refusal the values read so far stay set but levelLoaded remains false, so
// PrepareGame builds nothing from them.
bool LevelManager::ProcessGameDataFromString(const std::string& text) {
  levelLoaded = false;
  greska.clear();
  ingrTarget.clear();
  const std::vector<CollectedIngredients>* scena = InitScript::Instance ? &InitScript::Instance->collectedIngredients : nullptr;
  // Without the scene's list there are no kinds, and a COLLECT level gets no goals.
  int brojScene = scena ? static_cast<int>(scena->size()) : 0;
  bool imaVelicinu = false, imaZvezde = false, imaBoje = false, imaGetStars = false;
  int red = 0;
  std::vector<int> v;
  std::stringstream ss(text);
  std::string line;
  // Fills v as well as testing it; the conditions below rely on v having been read first.
  auto los = [&](const std::string& kw) { return !Brojevi(line, kw, v); };
  while (std::getline(ss, line, '\n')) {
    if (line.empty()) continue;
    // The keyword must open the line, so "COLOR LIMIT 5" is not caught by the LIMIT branch tested
    // before it.
    auto pocinje = [&](const char* kw) { return line.rfind(kw, 0) == 0; };
    if (pocinje("MODE")) {
      if (los("MODE") || v.size() != 1 || v[0] < 0 || v[0] > 5) return Odbaci("MODE"), false;
      target = static_cast<Target>(v[0]);
    } else if (pocinje("SIZE ")) {
      if (los("SIZE ") || v.size() != 2 || v[0] < 1 || v[1] < 1 || v[0] > 12 || v[1] > 12)
        return Odbaci("SIZE"), false;
      maxCols = v[0];
      maxRows = v[1];
      squaresArray.assign(static_cast<size_t>(maxCols) * static_cast<size_t>(maxRows), nullptr);
      // Cells that no later row mentions keep the default SquareBlocks.
      levelSquaresFile.assign(static_cast<size_t>(maxCols) * static_cast<size_t>(maxRows), SquareBlocks{});
      imaVelicinu = true;
    } else if (pocinje("LIMIT")) {
      if (los("LIMIT") || v.size() != 2 || v[0] < 0 || v[0] > 1 || v[1] < 1) return Odbaci("LIMIT"), false;
      limitType = static_cast<LIMIT>(v[0]);
      Limit = v[1];
    } else if (pocinje("COLOR LIMIT ")) {
      if (los("COLOR LIMIT ") || v.size() != 1 || v[0] < 2 || v[0] > 6) return Odbaci("COLOR LIMIT"), false;
      colorLimit = v[0];
      imaBoje = true;
    } else if (pocinje("STARS")) {
      // The thresholds must be positive and may not fall: 500/500/800 is accepted, 500/400/800 is
      // refused. CheckStars and Traka both rely on that order.
      if (los("STARS") || v.size() != 3 || v[0] <= 0 || v[1] < v[0] || v[2] < v[1]) return Odbaci("STARS"), false;
      star1 = v[0];
      star2 = v[1];
      star3 = v[2];
      imaZvezde = true;
    } else if (pocinje("COLLECT COUNT ")) {
      if (los("COLLECT COUNT ")) return Odbaci("COLLECT COUNT"), false;
      for (size_t i = 0; i < v.size(); ++i) {
        if (target == Target::COLLECT) {
          // The first count belongs to the scene's first kind and so on; counts beyond the scene's
          // kinds are dropped.
          if (static_cast<int>(i) >= brojScene) break;
          CollectedIngredients g = (*scena)[i];
          g.count = v[i];
          g.check = false;
          ingrTarget.push_back(g);
        } else {
          // Only the count is known here. For an ITEMS level InitTargets adds the picture later.
          CollectedIngredients g;
          g.count = v[i];
          ingrTarget.push_back(g);
        }
      }
    } else if (pocinje("COLLECT ITEMS ")) {
      if (los("COLLECT ITEMS ")) return Odbaci("COLLECT ITEMS"), false;
      if (target == Target::ITEMS) {
        if (v.size() > 6) return Odbaci("more than 6 item colours"), false;
        for (size_t i = 0; i < v.size(); ++i) {
          if (v[i] < 0 || v[i] > 5) return Odbaci("COLLECT ITEMS colour"), false;
          // Stored one higher because 0 means None: colour 0 becomes 1 and colour 5 becomes 6.
          // CheckCollectedTarget adds the same 1 when it compares.
          collectItems[i] = static_cast<CollectItems>(v[i] + 1);
        }
      } else if (target == Target::COLLECT) {
        // Gives goals that already exist another kind's name and picture. With counts 2/3 and
        // kinds 1/0, the first goal wants two and shows kind 1.
        for (size_t i = 0; i < v.size() && i < ingrTarget.size(); ++i) {
          if (v[i] < 0 || v[i] >= brojScene) return Odbaci("COLLECT ITEMS kind"), false;
          ingrTarget[i].check = true;
          ingrTarget[i].name = (*scena)[static_cast<size_t>(v[i])].name;
          ingrTarget[i].sprite = (*scena)[static_cast<size_t>(v[i])].sprite;
        }
      }
    } else if (pocinje("CAGE ")) {
      if (los("CAGE ") || v.size() != 1 || v[0] < 0) return Odbaci("CAGE"), false;
      // The hits each cage on this level starts with.
      cageHP = v[0];
    } else if (pocinje("BOMBS ")) {
      if (los("BOMBS ") || v.size() != 2) return Odbaci("BOMBS"), false;
      bombsCollect = v[0];
      bombTimer = v[1];
    } else if (pocinje("GETSTARS ")) {
      if (los("GETSTARS ") || v.size() != 1 || v[0] < 1 || v[0] > 3) return Odbaci("GETSTARS"), false;
      starsTargetCount = static_cast<CollectStars>(v[0]);
      imaGetStars = true;
    } else {
      // A misspelt keyword ends up here too and is refused, either for its place or for its cell
      // codes.
      if (!imaVelicinu) return Odbaci("a grid row before SIZE"), false;
      if (red >= maxRows) return Odbaci("too many rows"), false;
      std::stringstream rs(line);
      std::string code;
      int kolona = 0;
      while (rs >> code) {
        if (kolona >= maxCols) return Odbaci("too many cells in row " + std::to_string(red)), false;
        // A cell is two digits, the ground first and the obstacle second: "13" is an empty cell
        // with a wire cage.
        if (code.size() < 2 || !std::isdigit(static_cast<unsigned char>(code[0])) ||
            !std::isdigit(static_cast<unsigned char>(code[1])))
          return Odbaci("cell code " + code), false;
        SquareBlocks& b = levelSquaresFile[static_cast<size_t>(kolona) + static_cast<size_t>(red) * static_cast<size_t>(maxCols)];
        b.block = static_cast<SquareTypes>(code[0] - '0');
        b.obstacle = static_cast<SquareTypes>(code[1] - '0');
        ++kolona;
      }
      // A line of blanks is not empty() and would otherwise count as a row, pushing the rows after
      // it down by one.
      if (kolona == 0) return Odbaci("a blank grid row"), false;
      ++red;
    }
  }
  if (!imaVelicinu) return Odbaci("no SIZE"), false;
  // Stars divide the bar and colours are drawn below the limit: neither may be missing.
  if (!imaZvezde) return Odbaci("no STARS"), false;
  if (!imaBoje) return Odbaci("no COLOR LIMIT"), false;
  if (target == Target::SCORE && !imaGetStars) return Odbaci("a score level without GETSTARS"), false;
  // A double block has to be cleared twice, so three single and two double blocks make 7.
  targetBlocks = 0;
  TargetCages = 0;
  for (const SquareBlocks& b : levelSquaresFile) {
    if (b.block == SquareTypes::BLOCK) targetBlocks += 1;
    if (b.block == SquareTypes::DOUBLEBLOCK) targetBlocks += 2;
    if (b.obstacle == SquareTypes::WIREBLOCK) ++TargetCages;
  }
  levelLoaded = true;
  return true;
}

// --- Board ---------------------------------------------------------------------------

Vector3 LevelManager::PolozajPolja(int col, int row) const {
  // Rows count downwards while y grows upwards, hence the minus. The result is local to GameField.
  return {firstSquarePosition.x + squareWidth * static_cast<float>(col),
          firstSquarePosition.y - squareHeight * static_cast<float>(row), 0};
}

void LevelManager::GenerateLevel() {
  for (int row = 0; row < maxRows; ++row) {
    // Odd widths: odd col + row takes the second picture; even widths: even col + row.
    for (int col = 0; col < maxCols; ++col) {
      bool chess = maxCols % 2 == 1 ? (col + row) % 2 == 1 : (col + row) % 2 == 0;
      CreateSquare(col, row, chess);
    }
  }
  // Centres columns 1.6 wide around x = 0: seven columns give -5.6 + 0.8 = -4.8 for the first. The
  // height depends on the rows alone.
  float x = -static_cast<float>(maxCols) * 1.6f * 0.5f + 0.8f, y = static_cast<float>(maxRows) / 1.4f;
  AnimateField({x, y, 0});
}

void LevelManager::CreateSquare(int col, int row, bool chess) {
  if (!GameField) return;
  engine::GameObject* o = engine::GameObject::Create("Square", &GameField->transform());
  o->transform().setLocalPosition(PolozajPolja(col, row));
  auto* r = o->AddComponent<engine::SpriteRenderer>();
  r->SetSpriteFromResource(chess ? squareSprite1 : squareSprite);
  r->sortingOrder = 0;
  Square* s = o->AddComponent<Square>();
  s->col = col;
  s->row = row;
  // Starts as an empty cell. Layers added below overwrite the type, so the last layer made decides
  // what the cell is.
  s->type = SquareTypes::EMPTY;
  size_t i = static_cast<size_t>(col) + static_cast<size_t>(row) * static_cast<size_t>(maxCols);
  if (i >= squaresArray.size()) squaresArray.resize(i + 1);
  squaresArray[i] = s;
  const SquareBlocks& b = i < levelSquaresFile.size() ? levelSquaresFile[i] : SquareBlocks{};
  switch (static_cast<int>(b.block)) {
    case 0:
      // A hole keeps its Square but shows nothing. Outline and refill code recognise it by the
      // type NONE.
      r->setEnabled(false);
      s->type = SquareTypes::NONE;
      break;
    case 1: CreateObstacles(col, row, s, SquareTypes::NONE); break;
    case 2:
      NapraviSloj(s, blockSprite, SquareTypes::BLOCK, 1, -0.01f);
      // The obstacle comes after the ground, so a block under a cage reports WIREBLOCK as its
      // type.
      CreateObstacles(col, row, s, SquareTypes::NONE);
      break;
    case 6:
      NapraviSloj(s, blockSprite, SquareTypes::BLOCK, 1, -0.01f);
      // Two layers, which matches the 2 this cell added to targetBlocks.
      NapraviSloj(s, doubleBlock, SquareTypes::BLOCK, 1, -0.01f);
      CreateObstacles(col, row, s, SquareTypes::NONE);
      break;
    default: break;
  }
}

// Adds one picture on top of a cell. The layer carries a Square of its own that remembers its
// type, and goes to the end of block, so back() is the topmost layer. red is the drawing order.
void LevelManager::NapraviSloj(Square* s, const std::string& slika, SquareTypes tip, int red, float z) {
  engine::GameObject* o = engine::GameObject::Create("Layer", &s->transform());
  o->transform().setLocalPosition({0, 0, z});
  auto* r = o->AddComponent<engine::SpriteRenderer>();
  r->SetSpriteFromResource(slika);
  r->sortingOrder = red;
  o->AddComponent<Square>()->type = tip;
  s->block.emplace_back(o);
  s->type = tip;
}

// NONE means that the level file decides the obstacle; any other type is built as given, whatever
// the file says.
void LevelManager::CreateObstacles(int col, int row, Square* s, SquareTypes type) {
  if (!s) return;
  size_t i = static_cast<size_t>(col) + static_cast<size_t>(row) * static_cast<size_t>(maxCols);
  SquareTypes k = type;
  if (k == SquareTypes::NONE && i < levelSquaresFile.size()) k = levelSquaresFile[i].obstacle;
  switch (k) {
    case SquareTypes::WIREBLOCK:
      NapraviSloj(s, wireBlockSprite, SquareTypes::WIREBLOCK, 6, -0.5f);
      // Without this call the new cage would not get the level's number of hits.
      s->SetCage(cageHP);
      break;
    case SquareTypes::SOLIDBLOCK: NapraviSloj(s, solidBlockSprite, SquareTypes::SOLIDBLOCK, 3, -0.5f); break;
    case SquareTypes::DOUBLESOLIDBLOCK:
      NapraviSloj(s, solidBlockSprite, SquareTypes::SOLIDBLOCK, 3, -0.5f);
      NapraviSloj(s, doubleSolidBlock, SquareTypes::SOLIDBLOCK, 4, -0.5f);
      break;
    case SquareTypes::UNDESTROYABLE:
      NapraviSloj(s, undesroyableBlockSprite, SquareTypes::UNDESTROYABLE, 3, -0.5f);
      break;
    case SquareTypes::THRIVING:
      NapraviSloj(s, thrivingBlockSprite, SquareTypes::THRIVING, 3, -0.5f);
      // This obstacle takes the whole cell, so a piece standing there is removed without score.
      if (s->item) {
        engine::Destroy(s->item->gameObject());
        s->item = nullptr;
      }
      break;
    default: break;
  }
}

// Hung on the cell, so the line moves with the field and is destroyed together with the cell.
void LevelManager::Ivica(Square* s, const std::string& slika, Vector2 pos, float ugao) {
  engine::GameObject* o = engine::GameObject::Create("outline", &s->transform());
  o->transform().setLocalPosition({pos.x, pos.y, 0});
  o->transform().setLocalScale({2, 2, 1});
  o->transform().setLocalRotation(engine::Quaternion::Euler(0, 0, ugao));
  auto* r = o->AddComponent<engine::SpriteRenderer>();
  r->SetSpriteFromResource(slika);
  r->sortingOrder = 1;
}

void LevelManager::GenerateOutline() {
  // The angle names the side being walked: 0 left, 90 bottom, 180 right, 270 top. Inner cells pass
  // 0, which they do not use.
  for (int row = 0; row < maxRows; ++row) SetOutline(0, row, 0);
  for (int col = 0; col < maxCols; ++col) SetOutline(col, maxRows - 1, 90);
  for (int row = maxRows - 1; row >= 0; --row) SetOutline(maxCols - 1, row, 180);
  for (int col = maxCols - 1; col >= 0; --col) SetOutline(col, 0, 270);
  for (int row = 1; row < maxRows - 1; ++row)
    for (int col = 1; col < maxCols - 1; ++col) SetOutline(col, row, 0);
}

// Three cases: a real cell on the board's edge gets a side or a corner, an inner cell is rounded
// where it meets holes, and a hole is lined along its real neighbours.
void LevelManager::SetOutline(int col, int row, float angle) {
  Square* s = GetSquare(col, row);
  if (!s) return;
  auto rupa = [&](int c, int r) {
    Square* n = GetSquare(c, r, true);
    return !n || n->IsNone();
  };
  bool ivica = col == 0 || row == 0 || col == maxCols - 1 || row == maxRows - 1;
  if (!s->IsNone() && ivica) {
    bool levo = col == 0, desno = col == maxCols - 1, gore = row == 0, dole = row == maxRows - 1;
    if ((levo || desno) && (gore || dole)) {
      float x = levo ? -0.01f : 0.01f, y = gore ? 0.01f : -0.01f;
      // A corner takes its angle from its position and ignores the side it was called for, so both
      // walks over it agree.
      float ugao = levo && gore ? 180.f : desno && gore ? 90.f : levo ? -90.f : 0.f;
      Ivica(s, outline3, {x, y}, ugao);
    } else {
      Vector2 p = angle == 0 ? Vector2{-0.83f, 0} : angle == 90 ? Vector2{0, -0.83f} : angle == 180 ? Vector2{0.83f, 0}
                                                                                              : Vector2{0, 0.83f};
      Ivica(s, outline1, p, angle);
    }
    return;
  }
  if (!s->IsNone()) {
    // A corner is rounded only when both neighbours and the diagonal between them are holes.
    if (rupa(col - 1, row) && rupa(col, row - 1) && rupa(col - 1, row - 1)) Ivica(s, outline3, {-0.015f, 0.015f}, 180);
    if (rupa(col + 1, row) && rupa(col, row - 1) && rupa(col + 1, row - 1)) Ivica(s, outline3, {0.015f, 0.015f}, 90);
    if (rupa(col - 1, row) && rupa(col, row + 1) && rupa(col - 1, row + 1)) Ivica(s, outline3, {-0.015f, -0.015f}, 270);
    if (rupa(col + 1, row) && rupa(col, row + 1) && rupa(col + 1, row + 1)) Ivica(s, outline3, {0.015f, -0.015f}, 0);
    return;
  }
  // Unlike rupa this does not clamp, so a place outside the board counts as not whole.
  auto cela = [&](int c, int r) {
    Square* n = GetSquare(c, r);
    return n && !n->IsNone();
  };
  // Left, right, above and below. Each pair that meets in a corner gets a bent piece: with left,
  // above and below whole there are two.
  bool l = cela(col - 1, row), d = cela(col + 1, row), g = cela(col, row - 1), b = cela(col, row + 1);
  bool par = false;
  if (l && g) Ivica(s, outline2, {0, 0}, 0), par = true;
  if (d && b) Ivica(s, outline2, {0, 0}, 180), par = true;
  if (d && g) Ivica(s, outline2, {0, 0}, 270), par = true;
  if (l && b) Ivica(s, outline2, {0, 0}, 90), par = true;
  // Straight lines are only for holes without a corner, for example one with whole cells just left
  // and right.
  if (par) return;
  if (g) Ivica(s, outline1, {0, 0.79f}, 90);
  if (b) Ivica(s, outline1, {0, -0.79f}, 90);
  if (l) Ivica(s, outline1, {-0.79f, 0}, 0);
  if (d) Ivica(s, outline1, {0.79f, 0}, 0);
}

void LevelManager::AnimateField(Vector3 pos) {
  if (!GameField) return;
  if (target == Target::COLLECT) pos.y += 0.3f;
  GameField->transform().setLocalScale({kSkalaPolja, kSkalaPolja, 1});
  // An earlier slide would move the same field, so it is stopped first.
  StopCoroutine("AnimateField");
  // The values are passed as parameters and not captured: the lambda object is gone after this
  // statement, while the coroutine keeps its own copies of its parameters.
  StartCoroutine("AnimateField", [](LevelManager* lm, Vector3 p) -> engine::Routine {
    engine::Transform& t = lm->GameField->transform();
    double start = engine::Time::time();
    for (;;) {
      float s = static_cast<float>(engine::Time::time() - start);
      // Comes in from 15 units to the right, overshoots by 0.2 at 0.7 s and is back in place at
      // 0.8 s. Halfway through the first part, at 0.35 s, it is still 7.4 units away.
      float x = s < 0.7f ? p.x + 15 + (-15.2f) * (s / 0.7f) : s < 0.8f ? p.x - 0.2f + 0.2f * ((s - 0.7f) / 0.1f) : p.x;
      t.setLocalPosition({x, p.y, 0});
      if (s >= 1) break;
      co_await engine::WaitForNextFrame{};
    }
    t.setLocalPosition(p);
    // This message starts play; without it the state would stay at WaitForPopup.
    lm->GameField->SendMessage("EndAnimGamField");
  }(this, pos));
}

// Fills the empty cells. Each column goes bottom up and the columns left to right, so GenColor
// finds the pieces below and to the left already in place. With falling set, cells under a solid
// block are skipped and left to pieces that slide in diagonally.
void LevelManager::GenerateNewItems(bool falling) {
  for (int col = 0; col < maxCols; ++col)
    for (int row = maxRows - 1; row >= 0; --row) {
      Square* s = GetSquare(col, row);
      if (s && !s->IsNone() && s->CanGoInto() && !s->item && (!falling || !s->IsHaveSolidAbove())) s->GenItem(falling);
    }
}

Square* LevelManager::GetSquare(int col, int row, bool safe) const {
  // A safe lookup moves an outside position to the nearest edge cell; a plain one returns null for
  // it.
  if (safe) {
    col = std::clamp(col, 0, maxCols - 1);
    row = std::clamp(row, 0, maxRows - 1);
  }
  if (col < 0 || row < 0 || col >= maxCols || row >= maxRows) return nullptr;
  // Cells are stored row by row: with 7 columns, column 2 of row 3 is index 23.
  size_t i = static_cast<size_t>(col) + static_cast<size_t>(row) * static_cast<size_t>(maxCols);
  return i < squaresArray.size() ? squaresArray[i].get() : nullptr;
}

std::vector<Square*> LevelManager::GetSquares() const {
  std::vector<Square*> out;
  for (int row = 0; row < maxRows; ++row)
    for (int col = 0; col < maxCols; ++col)
      if (Square* s = GetSquare(col, row)) out.push_back(s);
  return out;
}

std::vector<Item*> LevelManager::GetItems() const {
  std::vector<Item*> out;
  for (Square* s : GetSquares())
    if (s->item) out.push_back(s->item.get());
  return out;
}

// The lowest real cell of each column, which may lie above the last row. A column of holes adds
// nothing.
std::vector<Square*> LevelManager::GetBottomRow() const {
  std::vector<Square*> out;
  for (int col = 0; col < maxCols; ++col)
    for (int row = maxRows - 1; row >= 0; --row)
      if (Square* s = GetSquare(col, row); s && !s->IsNone()) {
        out.push_back(s);
        break;
      }
  return out;
}

// Nine entries with the cell itself among them. At the edges the clamping repeats cells, so
// callers must cope with duplicates: around a corner only four different ones remain on a board at
// least two cells each way.
std::vector<Square*> LevelManager::GetSquaresAround(Square* s) const {
  std::vector<Square*> out;
  for (int r = -1; r <= 1; ++r)
    for (int c = -1; c <= 1; ++c) out.push_back(GetSquare(s->col + c, s->row + r, true));
  return out;
}

std::vector<Item*> LevelManager::GetRandomItems(int count) const {
  std::vector<Item*> out;
  if (count <= 0) return out;
  std::vector<Item*> kandidati;
  for (Item* i : GetItems())
    if (!i->destroying && i->CurrentType == ItemsTypes::NONE && i->NextType == ItemsTypes::NONE && i->square &&
        i->square->type != SquareTypes::WIREBLOCK)
      kandidati.push_back(i);
  // Draws until enough different pieces are found. Asking for five when three qualify returns
  // three, so the loop does not hang.
  while (static_cast<int>(out.size()) < count && out.size() < kandidati.size()) {
    Item* i = kandidati[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(kandidati.size())))];
    if (std::find(out.begin(), out.end(), i) == out.end()) out.push_back(i);
  }
  return out;
}

// A negative kind asks for ingredients of every kind.
std::vector<Item*> LevelManager::GetIngredients(int i) const {
  std::vector<Item*> out;
  for (Item* it : GetItems())
    if (it->CurrentType == ItemsTypes::INGREDIENT && (i < 0 || it->COLOR == Item::kIngredient + i)) out.push_back(it);
  return out;
}

std::vector<Item*> LevelManager::GetAllExtraItems() const {
  std::vector<Item*> out;
  for (Item* it : GetItems())
    if (it->CurrentType != ItemsTypes::NONE) out.push_back(it);
  return out;
}

bool LevelManager::IsAllDestoyFinished() const {
  for (engine::GameObject* o : engine::GameObject::FindGameObjectsWithTag("Item")) {
    Item* it = o->GetComponent<Item>();
    if (!it) return false;
    // A piece holds up the move only between being marked and having its animation finished.
    // Pieces removed by SmoothDestroy set both flags and do not count.
    if (it->destroying && !it->animationFinished) return false;
  }
  return true;
}

bool LevelManager::IsAllItemsFallDown() const {
  // Once the win sequence runs, a move still in progress must not wait on falling pieces.
  if (GameStatus == GameState::PreWinAnimations) return true;
  for (engine::GameObject* o : engine::GameObject::FindGameObjectsWithTag("Item"))
    if (Item* it = o->GetComponent<Item>(); it && it->falling) return false;
  return true;
}

bool LevelManager::ImaPoteza() const {
  // A path of three: a piece with two neighbours of its colour among the
  // eight around it, or one neighbour that has another.
  auto boja = [&](int c, int r) {
    // -1 stands for a place outside the board, an empty cell or an ingredient, none of which can
    // be part of a path.
    Square* s = GetSquare(c, r);
    return s && s->item && s->item->CurrentType != ItemsTypes::INGREDIENT ? s->item->COLOR : -1;
  };
  for (int r = 0; r < maxRows; ++r)
    for (int c = 0; c < maxCols; ++c) {
      int b = boja(c, r);
      if (b < 0) continue;
      int isti = 0;
      for (int dr = -1; dr <= 1; ++dr)
        for (int dc = -1; dc <= 1; ++dc)
          if ((dr || dc) && boja(c + dc, r + dr) == b) ++isti;
      // With two neighbours of its colour this piece can be the middle of a path.
      if (isti >= 2) return true;
      for (int dr = -1; dr <= 1; ++dr)
        for (int dc = -1; dc <= 1; ++dc) {
          if (!(dr || dc) || boja(c + dc, r + dr) != b) continue;
          for (int er = -1; er <= 1; ++er)
            for (int ec = -1; ec <= 1; ++ec) {
              // Steps on from the neighbour without returning to the start. With one colour at
              // (0,0), (1,1) and (2,1), the first finds the third through the second.
              int c2 = c + dc + ec, r2 = r + dr + er;
              if ((er || ec) && !(c2 == c && r2 == r) && boja(c2, r2) == b) return true;
            }
        }
    }
  return false;
}

// Shows the message for a second and then replaces the pieces. The status is tested first, so a
// second start during that second ends at once.
void LevelManager::NoMatches() {
  StartCoroutine("NoMatchesCor", [](LevelManager* lm) -> engine::Routine {
    if (lm->GameStatus != GameState::Playing) co_return;
    lm->PustiZvuk("NemaPoteza");
    engine::GameObject* poruka = Dete(engine::GameObject::Find("Canvas"), "NoMoreMatches");
    if (poruka) poruka->SetActive(true);
    // Leaving Playing keeps touches off the board while the message is up.
    lm->setGameStatus(GameState::RegenLevel);
    co_await engine::WaitForSeconds{1};
    if (poruka) poruka->SetActive(false);
    lm->ReGenLevel();
  }(this));
}

void LevelManager::ReGenLevel() {
  dragBlocked = true;
  if (GameStatus != GameState::Playing)
    for (Item* it : GetItems())
      if (it->CurrentType != ItemsTypes::INGREDIENT) {
        // After NoMatches the pieces go without waiting, and their cells are free for the refill
        // just below. Ingredients stay where they are.
        if (GameStatus == GameState::RegenLevel) it->SmoothDestroy();
        else it->DestroyItem(false);
      }
  GenerateNewItems(false);
  dragBlocked = false;
  // Playing looks for a path again, so a refill that happens to offer none is replaced in its
  // turn.
  setGameStatus(GameState::Playing);
  OnLevelLoaded.Raise();
}

// --- Path and move -----------------------------------------------------------------

Item* LevelManager::KomadNaEkranu(Vector3 screen) const {
  if (!mainCam || !GameField) return nullptr;
  Vector3 w = mainCam->ScreenToWorldPoint(screen);
  Vector3 l = GameField->transform().InverseTransformPoint({w.x, w.y, 0});
  // The inverse of PolozajPolja: the touch is taken back to field coordinates and rounded to the
  // nearest cell.
  int col = static_cast<int>(std::lround((l.x - firstSquarePosition.x) / squareWidth));
  int row = static_cast<int>(std::lround((firstSquarePosition.y - l.y) / squareHeight));
  // Only within the piece's own picture, not the gap around it.
  Vector3 c = PolozajPolja(col, row);
  if (std::abs(l.x - c.x) > 0.5f || std::abs(l.y - c.y) > 0.5f) return nullptr;
  Square* s = GetSquare(col, row);
  // A touch outside the grid gives a null cell here. A piece already being destroyed cannot join a
  // path.
  return s && s->item && !s->item->destroying ? s->item.get() : nullptr;
}

// Adds a piece to the path, or takes the last one off when the finger goes back. It runs each
// frame while the finger is down, so staying on the last piece must change nothing.
void LevelManager::Drzi(Item* touched) {
  if (!touched || touched->CurrentType == ItemsTypes::INGREDIENT) return;
  // The first piece fixes the colour for the whole path; -1 means that none is chosen yet.
  if (selectedColor == -1 || selectedColor == touched->COLOR) {
    if (extraCageAddItem < 0) extraCageAddItem = 0;
    selectedColor = touched->COLOR;
  } else {
    return;
  }
  if (dragBlocked || GameStatus != GameState::Playing || stopSliding) return;
  auto razmak = [&](Item* a, Item* b) {
    float dc = static_cast<float>(a->square->col - b->square->col), dr = static_cast<float>(a->square->row - b->square->row);
    // Measured in cells: a diagonal neighbour is 1.41 away and the next cell but one is 2. The
    // limit of 2 thus admits the eight cells around.
    return std::sqrt(dc * dc + dr * dr);
  };
  if (destroyAnyway.size() >= 2 && destroyAnyway.back() && touched->square && destroyAnyway.back()->square)
    offset = razmak(destroyAnyway.back().get(), touched);
  auto u = std::find_if(destroyAnyway.begin(), destroyAnyway.end(), [&](auto& r) { return r.get() == touched; });
  int n = static_cast<int>(destroyAnyway.size());
  int ritam = static_cast<int>(extraItemEvery) + extraCageAddItem;
  if (u == destroyAnyway.end() && offset < 2) {
    if (!destroyAnyway.empty()) {
      Item* zadnji = destroyAnyway.back().get();
      // Measured again here because the check above skips a path of one piece.
      if (zadnji && zadnji->square && touched->square) offset = razmak(zadnji, touched);
      if (offset >= 2) {
        // Reset so that a piece out of reach does not block the next touch.
        offset = 0;
        return;
      }
    }
    destroyAnyway.emplace_back(touched);
    // The sound climbs with the path: Izbor0 for the first piece, Izbor9 from the tenth on.
    PustiZvuk("Izbor" + std::to_string(std::clamp(static_cast<int>(destroyAnyway.size()) - 1, 0, 9)));
    // If the length that would bring an extra falls on a caged cell, the step grows by one. With a
    // step of 5, a caged fifth piece makes it 6.
    if (ritam > 0 && static_cast<int>(destroyAnyway.size()) % ritam == 0 && touched->square &&
        touched->square->cageHP > 0)
      ++extraCageAddItem;
    if (touched->square) touched->square->SetActiveCage(true, false);
    touched->AwakeItem();
  } else if (u != destroyAnyway.end()) {
    if (ritam > 0 && n % ritam == 0 && touched->square && touched->square->cageHP > 0) --extraCageAddItem;
    // Going back to the last piece but one drops the last. On a path A, B, C, touching B removes
    // C, and touching A changes nothing.
    if (n >= 2 && destroyAnyway[static_cast<size_t>(n - 2)].get() == touched) {
      Item* zadnji = destroyAnyway.back().get();
      if (zadnji) {
        zadnji->SleepItem();
        if (zadnji->square) zadnji->square->SetActiveCage(false, false);
      }
      destroyAnyway.pop_back();
    }
  }
}

void LevelManager::Pusti() {
  selectedColor = -1;
  stopSliding = false;
  offset = 0;
  // A running move still uses destroyAnyway, so the path must not be cleared under it.
  if (dragBlocked) return;
  int n = static_cast<int>(destroyAnyway.size());
  // Three pieces make a move.
  if (n >= 3) {
    // The missions build on each other: a path of 12 reports 37 and 4, a path of 15 also 75.
    if (n > 4) Misija(37);
    if (n > 9) {
      if (MisijeGlavnaKontrola::kontrolaMisija) Log::Debug("ispunjena je 10");
      else Log::Debug("nije ispunjena 10 zbog greske");
      Misija(4);
    }
    if (n > 14) Misija(75);
    if (auto* a = AchievementsNew::instance.get()) a->MatchedFruitsJuicy(n);
    // Blocks new paths from here until FallingDown is done.
    dragBlocked = true;
    StartCoroutine("FallingDown", FallingDown());
    // Only a level limited by moves pays for one. FallingDown reads Limit at its end, after this
    // deduction.
    if (limitType == LIMIT::MOVES) --Limit;
    ++moveID;
  } else {
    for (auto& it : destroyAnyway)
      if (it) {
        // Too short a path is undone: the pieces get their resting picture back and their cages
        // are released.
        it->SleepItem();
        if (it->square) it->square->SetActiveCage(false, false);
      }
    destroyAnyway.clear();
  }
}

// Plays out one move in rounds: destroy, drop, refill, then try one diagonal slide. Another round
// follows while a piece has slid or an ingredient has reached the bottom. Only then are winning,
// losing and the next possible path looked at.
engine::Routine LevelManager::FallingDown() {
  // Tells landing goals and the Playing state to leave their checks to this coroutine.
  uPotezu_ = true;
  extraCageAddItem = 0;
  bool slide = false;
  size_t snimak = GetItems().size();
  co_await engine::WaitForSeconds{0.1f};
  for (int krug = 0;; ++krug) {
    // Destroy: pieces whose cage holds stay asleep on the board.
    std::vector<engine::Ref<Item>> lista = destroyAnyway;
    // Walks a copy, because the waits inside let other code run that could change destroyAnyway.
    // For the same reason each reference is tested again after its wait.
    for (auto& r : lista) {
      Item* it = r.get();
      // Pieces with a NextType set are left on the board.
      if (!it || it->NextType != ItemsTypes::NONE) continue;
      bool puca = !it->square || it->square->IsCageGoingToBroke(0);
      if (!puca) {
        it->SleepItem();
        continue;
      }
      // Pieces go one after another, so a path of ten takes at least 0.3 seconds.
      co_await engine::WaitForSeconds{0.03f};
      if (r) r->DestroyItem(true);
    }
    // Emptied here so that it can collect the ingredients for the next round.
    destroyAnyway.clear();
    while (!IsAllDestoyFinished()) co_await engine::WaitForSeconds{0.1f};
    // Bottom up in each column, so a cell is asked before the ones above it. The twenty passes
    // exceed the 12 rows a level may have.
    for (int pass = 0; pass < 20; ++pass)
      for (int col = 0; col < maxCols; ++col)
        for (int row = maxRows - 1; row >= 0; --row)
          if (Square* s = GetSquare(col, row)) s->FallOut();
    if (!slide) co_await engine::WaitForSeconds{0.2f};
    // Ingredients on the lowest cell of their column are collected next.
    for (Square* s : GetBottomRow())
      if (s->item && s->item->CurrentType == ItemsTypes::INGREDIENT) destroyAnyway.emplace_back(s->item.get());
    // Pieces that did not change cell are started too; their fall ends at once because the
    // distance is too short.
    for (int col = 0; col < maxCols; ++col)
      for (int row = maxRows - 1; row >= 0; --row)
        if (Square* s = GetSquare(col, row); s && !s->IsNone() && s->item) s->item->StartFalling();
    co_await engine::WaitForSeconds{0.2f};
    GenerateNewItems(true);
    co_await engine::WaitForSeconds{0.1f};
    while (!IsAllItemsFallDown()) co_await engine::WaitForSeconds{0.1f};
    slide = false;
    // Stops at the first piece that slides. The next round then lets straight falls happen before
    // another slide.
    for (int col = 0; col < maxCols && !slide; ++col)
      for (int row = maxRows - 1; row >= 0 && !slide; --row)
        if (Square* s = GetSquare(col, row); s && !s->IsNone() && s->item && s->item->GetNearEmptySquares()) slide = true;
    while (!IsAllItemsFallDown()) co_await engine::WaitForSeconds{0.1f};
    // Ingredients waiting for collection need a round of their own.
    if (!destroyAnyway.empty()) slide = true;
    if (!slide) break;
    co_await engine::WaitForSeconds{0.1f};
  }
  (void)snimak;
  // While a goal picture is still flying, the check is left to its landing, which makes it once
  // uPotezu_ is clear.
  if (GameStatus == GameState::Playing && !ingredientFly) CheckWinLose();
  dragBlocked = false;
  uPotezu_ = false;
  co_await engine::WaitForEndOfFrame{};
  // Tested again because CheckWinLose may have ended the level in between.
  if (GameStatus == GameState::Playing && !ImaPoteza()) NoMatches();
}

// --- Targets, limits, score --------------------------------------------------------

void LevelManager::InitTargets() {
  for (auto* o : {&blocksObject, &ingrObject, &scoreTargetObject, &cageTargetObject, &bombTargetObject})
    Prikazi(*o, false);
  // The previous level's goal displays go before new ones are made.
  for (auto& o : listIngredientsGUIObjects)
    if (o) engine::Destroy(*o);
  listIngredientsGUIObjects.clear();
  // For ITEMS the stored value is the colour plus one, so 1 is taken off to find the picture in
  // items.
  if (target == Target::COLLECT || target == Target::ITEMS) {
    // One goal per entry with a count: its picture and what is left.
    if (target == Target::ITEMS)
      for (size_t i = 0; i < ingrTarget.size() && i < collectItems.size(); ++i)
        ingrTarget[i].sprite = collectItems[i] == CollectItems::None || items.empty()
                                   ? std::string()
                                   : items[static_cast<size_t>(collectItems[i]) - 1];
    CreateCollectableTarget(ingrObject.get());
  } else if (target == Target::BLOCKS && targetBlocks > 0) {
    Prikazi(blocksObject, true);
  } else if (target == Target::CAGES) {
    Prikazi(cageTargetObject, true);
  } else if (target == Target::BOMBS) {
    Prikazi(bombTargetObject, true);
  } else if (target == Target::SCORE) {
    Prikazi(scoreTargetObject, true);
  }
}

void LevelManager::CreateCollectableTarget(engine::GameObject* parent) {
  if (!parent) return;
  parent->SetActive(true);
  std::vector<int> ciljevi;
  // Goals with a count of zero get no display, but the others keep their original index.
  for (int i = 0; i < NumIngredients && i < static_cast<int>(ingrTarget.size()); ++i)
    if (ingrTarget[static_cast<size_t>(i)].count > 0) ciljevi.push_back(i);
  if (!collectGUIObj) return;
  // Up to four goals between the score and the pause button: more goals, smaller.
  float n = static_cast<float>(std::max<size_t>(ciljevi.size(), 1));
  // Two goals stand 1.2 apart at full size; five stand 0.8 apart at 0.6 of it.
  float razmak = std::min(1.2f, 4.0f / n), mera = std::min(1.f, 3.f / n);
  for (size_t k = 0; k < ciljevi.size(); ++k) {
    int i = ciljevi[k];
    engine::GameObject* w = engine::Instantiate(collectGUIObj.get(), &parent->transform());
    // StartAnimateIngredient finds the display by this name, so both must build it alike.
    w->setName("Ingr" + std::to_string(i));
    // Centred on the parent: three goals stand at -1.2, 0 and 1.2.
    w->transform().setLocalPosition(
        {(static_cast<float>(k) - static_cast<float>(ciljevi.size() - 1) / 2) * razmak, 0, 0});
    w->transform().setLocalScale({mera, mera, 1});
    w->SetActive(true);
    if (engine::Transform* slika = w->transform().Find("Image"))
      if (auto* r = slika->gameObject().GetComponent<engine::SpriteRenderer>())
        r->SetSpriteFromResource(ingrTarget[static_cast<size_t>(i)].sprite);
    if (engine::Transform* broj = w->transform().Find("CountIngr"))
      if (auto* c = broj->gameObject().GetComponent<Counter_>()) c->ingrTrackNumber = i;
    listIngredientsGUIObjects.emplace_back(w);
  }
}

void LevelManager::CheckCollectedTarget(Item* item) {
  if (!item) return;
  for (int i = 0; i < NumIngredients && i < static_cast<int>(ingrTarget.size()); ++i) {
    CollectedIngredients& g = ingrTarget[static_cast<size_t>(i)];
    // A goal already met is passed over, so the piece can still count for a later goal of the same
    // colour.
    if (g.count <= 0) continue;
    // Colour 3 matches a stored 4. Only plain pieces count for colours; an ingredient matches by
    // its 1000 + i.
    bool broji = (target == Target::ITEMS && item->CurrentType == ItemsTypes::NONE &&
                  collectItems[static_cast<size_t>(std::min(i, 5))] == static_cast<CollectItems>(item->COLOR + 1)) ||
                 (item->CurrentType == ItemsTypes::INGREDIENT && item->COLOR == Item::kIngredient + i);
    if (!broji) continue;
    StartCoroutine(StartAnimateIngredient(g.sprite, item->transform().position(), i));
    // One piece counts for one goal at most.
    break;
  }
}

// Has to run while the layer is still in block, since the flying picture is taken from the topmost
// one. It does not lower targetBlocks itself.
void LevelManager::CheckCollectedBlock(Square* layerOf) {
  if (target != Target::BLOCKS || targetBlocks <= 0 || !layerOf || layerOf->block.empty() || !layerOf->block.back())
    return;
  auto* r = layerOf->block.back()->GetComponent<engine::SpriteRenderer>();
  StartCoroutine(StartAnimateIngredient(r ? r->spritePath() : blockSprite, layerOf->transform().position(), 0));
}

// Flies a copy of the picture to its goal display and then checks for the end of the level.
// Picture and position are taken by value, because the piece they came from may be gone before the
// flight ends.
engine::Routine LevelManager::StartAnimateIngredient(std::string slika, Vector3 from, int i) {
  // Makes FallingDown leave its own check to the landing.
  ingredientFly = true;
  engine::Ref<engine::GameObject> cilj = target == Target::BLOCKS  ? blocksObject
                                         : target == Target::BOMBS ? bombTargetObject
                                                                   : engine::Ref<engine::GameObject>();
  if (!cilj && ingrObject)
    if (engine::Transform* w = ingrObject->transform().Find("Ingr" + std::to_string(i))) cilj = &w->gameObject();
  // The goal falls as the copy starts its flight; the landing tests the goal.
  if (target != Target::BLOCKS && i < static_cast<int>(ingrTarget.size()) && ingrTarget[static_cast<size_t>(i)].count > 0)
    --ingrTarget[static_cast<size_t>(i)].count;
  engine::GameObject* kopija = engine::GameObject::Create("Let");
  kopija->transform().setPosition(from);
  kopija->transform().setLocalScale({0.5f, 0.5f, 1});
  auto* r = kopija->AddComponent<engine::SpriteRenderer>();
  r->SetSpriteFromResource(slika);
  r->sortingOrder = 40;
  engine::Ref<engine::GameObject> let(kopija);
  // Without a display to aim at, the copy ends where it began.
  Vector3 to = cilj ? cilj->transform().position() : from;
  // Sideways first, then up past a small dip or lift to the goal.
  float dip = engine::Random::Range(-2.f, 0.5f), brzina = engine::Random::Range(0.4f, 0.6f), t = 0, ugao = 0;
  // d runs from 0 to 0.5 at the drawn speed, roughly 0.8 to 1.25 seconds. x arrives at 0.4; y
  // reaches the dip at 0.2 and the goal at 0.5, so the last stretch is straight up or down.
  for (float d = 0; d < 0.5f && let; d = t * brzina) {
    float x = from.x + (to.x - from.x) * std::min(d / 0.4f, 1.f);
    float y = d < 0.2f ? from.y + dip * d / 0.2f : from.y + dip + (to.y - from.y - dip) * (d - 0.2f) / 0.3f;
    let->transform().setPosition({x, y, from.z - 1});
    let->transform().setLocalRotation(engine::Quaternion::Euler(0, 0, ugao));
    co_await engine::WaitForFixedUpdate{};
    t += engine::Time::fixedDeltaTime();
    ugao = std::fmod(ugao + 1000 * engine::Time::fixedDeltaTime(), 360.f);
  }
  if (let) engine::Destroy(*let);
  // Bombs are counted on landing, unlike the other goals.
  if (target == Target::BOMBS) ++TargetBombs;
  // During a move FallingDown makes the check, so the landing keeps out of it.
  if (GameStatus == GameState::Playing && !UPotezu()) CheckWinLose();
  ingredientFly = false;
}

void LevelManager::RestartTimer() {
  if (limitType != LIMIT::TIME) return;
  // Two timers at once would take two seconds off for each one that passes.
  StopCoroutine("TimeTick");
  StartCoroutine("TimeTick", TimeTick());
}

// Takes one off each second, but only in Playing, so pauses and the slide-in cost nothing. It ends
// when time is up or the game is over. Since InitLevel starts it before play, its first pass
// deducts nothing.
engine::Routine LevelManager::TimeTick() {
  for (;;) {
    if (GameStatus == GameState::Playing && !Prikazan("PreCompleteBanner") && limitType == LIMIT::TIME) {
      --Limit;
      CheckWinLose();
    }
    if (GameStatus == GameState::Map || GameStatus == GameState::GameOver || Limit <= 0) co_return;
    co_await engine::WaitForSeconds{1};
  }
}

int LevelManager::GetScoresOfTargetStars() const {
  switch (starsTargetCount) {
    case CollectStars::STAR_1: return star1;
    case CollectStars::STARS_2: return star2;
    case CollectStars::STARS_3: return star3;
    default: return 0;
  }
}

// What is still to be collected over all goals; zero means done.
int LevelManager::GetRestIngredients() const {
  int n = 0;
  for (const auto& g : ingrTarget) n += g.count;
  return n;
}

int LevelManager::GetActualIngredients() const {
  if (target == Target::COLLECT) return static_cast<int>(ingrTarget.size());
  if (target == Target::ITEMS) return static_cast<int>(collectItems.size());
  return 0;
}

// Blocks, cages and collected goals count down to zero, whereas bombs count up to bombsCollect. A
// score level needs the threshold of the star it names.
bool LevelManager::CiljPostignut() const {
  switch (target) {
    case Target::SCORE: return Score >= GetScoresOfTargetStars();
    case Target::COLLECT:
    case Target::ITEMS: return GetRestIngredients() <= 0;
    case Target::BLOCKS: return targetBlocks <= 0;
    case Target::CAGES: return TargetCages <= 0;
    case Target::BOMBS: return TargetBombs >= bombsCollect;
  }
  return false;
}

// Called at the end of a move, on a goal's landing and on each timer tick. With limit left it can
// only win, not lose.
void LevelManager::CheckWinLose() {
  bool cilj = CiljPostignut();
  if (Limit > 0) {
    // Meeting the goal is not enough below the first star: with star1 at 500 and a score of 480,
    // play goes on. The same state with the limit spent is a loss.
    if (cilj && (Score >= star1 || target == Target::SCORE)) setGameStatus(GameState::PreWinAnimations);
    return;
  }
  // Keeps the display from going below zero.
  Limit = 0;
  if (target == Target::SCORE) {
    setGameStatus(cilj ? GameState::PreWinAnimations : GameState::GameOver);
  } else if (target == Target::BOMBS) {
    if (Score < star1) setGameStatus(GameState::GameOver);
    else if (cilj) setGameStatus(GameState::PreWinAnimations);
  } else {
    setGameStatus(Score >= star1 && cilj ? GameState::PreWinAnimations : GameState::GameOver);
  }
}

// Pays the points and updates bar and stars first, so switching the floating numbers off changes
// only the picture.
void LevelManager::PopupScore(int value, Vector3 pos, int color) {
  Score += value;
  GlobalScore += value;
  // Each threshold already passed is reported again with each payment: a run score of 5200 reports
  // 26 and 34 every time.
  for (auto [prag, id] : {std::pair{4000, 26}, {5000, 34}, {7000, 63}, {10000, 67}, {12000, 78}, {14000, 81}})
    if (GlobalScore >= prag) Misija(id);
  UpdateBar();
  CheckStars();
  if (!showPopupScores || !popupScore) return;
  engine::GameObject* canvas = engine::GameObject::Find("CanvasScore");
  engine::GameObject* o = engine::Instantiate(popupScore.get(), canvas ? &canvas->transform() : nullptr);
  // Takes the canvas's depth when there is one, otherwise a place just in front of the piece.
  o->transform().setPosition({pos.x, pos.y, canvas ? canvas->transform().position().z : pos.z - 1});
  o->transform().setLocalScale(Vector3{1, 1, 1} / 1.5f);
  if (auto* t = o->GetComponent<engine::TextMesh>()) {
    t->text = std::to_string(value);
    // An ingredient's colour lies outside an ordinary colour list, so its number keeps the
    // prefab's colour.
    if (color >= 0 && color < static_cast<int>(scoresColors.size())) t->color = scoresColors[static_cast<size_t>(color)];
  }
  o->SetActive(true);
  // The number rises at 0.8 units a second and goes after 1.4 seconds. The reference is tested
  // each frame, since the text may be destroyed earlier.
  StartCoroutine([](engine::Ref<engine::GameObject> tekst) -> engine::Routine {
    for (float t = 0; t < 1.4f && tekst; t += engine::Time::deltaTime()) {
      tekst->transform().Translate(Vector3{0, 0.8f, 0} * engine::Time::deltaTime());
      co_await engine::WaitForNextFrame{};
    }
    if (tekst) engine::Destroy(*tekst);
  }(o));
}

float LevelManager::Traka(int score, int s1, int s2, int s3) {
  // Each star range scales to its own share of the bar: 24, 60 or 97 percent. With s1 at 500, a
  // score of 250 gives 0.12. Past s3 the value goes on growing beyond 0.97.
  auto [p, s] = score < s1 ? std::pair{24, s1} : score < s2 ? std::pair{60, s2} : std::pair{97, s3};
  return s > 0 ? static_cast<float>(score) * static_cast<float>(p) / static_cast<float>(s) / 100.f : 0.f;
}

float LevelManager::UpdateBar() {
  float f = Traka(Score, star1, star2, star3);
  if (progressBar) {
    Vector3 sc = progressBar->transform().localScale();
    // The bar itself stops at full width, while the returned value is not limited.
    sc.x = std::min(f, 1.f);
    progressBar->transform().setLocalScale(sc);
  }
  return f;
}

void LevelManager::CheckStars() {
  int prag[] = {star1, star2, star3};
  engine::Ref<engine::GameObject>* znak[] = {&star1Anim, &star2Anim, &star3Anim};
  for (int i = 0; i < 3; ++i) {
    // The thresholds do not fall, so the first one missed ends the search.
    if (Score < prag[i]) break;
    stars = std::max(stars, i + 1);
    // The sound plays only when a star lights up; PrepareGame puts the stars out again for the
    // next level.
    if (*znak[i] && !(*znak[i])->activeSelf()) {
      PustiZvuk("Zvezda");
      (*znak[i])->SetActive(true);
    }
  }
}

// The names registered here are what messages and scene data refer to. EndAnimGamField must stay
// registered, because the slide-in calls it by name.
ENGINE_CLASS(LevelManager, engine::Component)
    .Field(ENGINE_FIELD(LevelManager, items))
    .Field(ENGINE_FIELD(LevelManager, itemsAnimation))
    .Field(ENGINE_FIELD(LevelManager, GameField))
    .Field(ENGINE_FIELD(LevelManager, mainCam))
    .Field(ENGINE_FIELD(LevelManager, movesLabel))
    .Field(ENGINE_FIELD(LevelManager, limitLabel))
    .Field(ENGINE_FIELD(LevelManager, Level))
    .Field(ENGINE_FIELD(LevelManager, ingrObject))
    .Field(ENGINE_FIELD(LevelManager, collectGUIObj))
    .Field(ENGINE_FIELD(LevelManager, popupScore))
    .Field(ENGINE_FIELD(LevelManager, showPopupScores))
    .Field(ENGINE_FIELD(LevelManager, scoresColors))
    .Field(ENGINE_FIELD(LevelManager, blocksObject))
    .Field(ENGINE_FIELD(LevelManager, scoreTargetObject))
    .Field(ENGINE_FIELD(LevelManager, cageTargetObject))
    .Field(ENGINE_FIELD(LevelManager, bombTargetObject))
    .Field(ENGINE_FIELD(LevelManager, star1Anim))
    .Field(ENGINE_FIELD(LevelManager, star2Anim))
    .Field(ENGINE_FIELD(LevelManager, star3Anim))
    .Field(ENGINE_FIELD(LevelManager, progressBar))
    .Field(ENGINE_FIELD(LevelManager, CoinsWonText))
    .Field(ENGINE_FIELD(LevelManager, ingrediendSprites))
    .Field(ENGINE_FIELD(LevelManager, scoreForItem))
    .Method(ENGINE_METHOD(LevelManager, MenuPlayEvent))
    .Method(ENGINE_METHOD(LevelManager, EndAnimGamField))
    .Static("Score", &LevelManager::Score)
    .Static("GlobalScore", &LevelManager::GlobalScore);

namespace {
// Indexed by the type's number, which is also the digit in a level row, so the order must match
// SquareTypes.
const char* ImeKocke(SquareTypes t) {
  static const char* const imena[] = {"NONE", "EMPTY", "BLOCK", "WIREBLOCK", "SOLIDBLOCK", "DOUBLESOLIDBLOCK",
                                      "DOUBLEBLOCK", "UNDESTROYABLE", "THRIVING"};
  auto i = static_cast<size_t>(t);
  return i < std::size(imena) ? imena[i] : "?";
}
// Follows the numbering of ItemsTypes in the same way; a number past the list gives "?".
const char* ImeKomada(ItemsTypes t) {
  static const char* const imena[] = {"NONE", "VERTICAL_STRIPPED", "HORIZONTAL_STRIPPED", "PACKAGE", "CHOCOBOMB",
                                      "INGREDIENT", "BOMB"};
  auto i = static_cast<size_t>(t);
  return i < std::size(imena) ? imena[i] : "?";
}

// Driver: the match-3 board as the player sees it, each cell's centre in
// the screen pixels `down` takes.
const bool kCommands = [] {
  // Registered while the program's static data is set up; the bool exists only to make that
  // happen. Without a board the command reports an error instead of an empty answer.
  engine::Commands::Add("board", "the match-3 level, state, score, limit and every cell", [](const engine::CommandArgs& a) {
    engine::Commands::NeedArgs(a, 0, "board");
    LevelManager* lm = LevelManager::THIS.get();
    if (!lm) throw engine::CommandError("no match-3 board");
    engine::Json cells = engine::Json::array();
    for (Square* s : lm->GetSquares()) {
      // Without a camera the pixel position is reported as 0, 0.
      Vector3 p = lm->mainCam ? lm->mainCam->WorldToScreenPoint(s->transform().position()) : Vector3{};
      Item* it = s->item.get();
      cells.push_back({{"col", s->col}, {"row", s->row}, {"square", ImeKocke(s->type)},
                       {"piece", it ? ImeKomada(it->CurrentType) : ""}, {"color", it ? it->COLOR : -1},
                       {"x", std::lround(p.x)}, {"y", std::lround(p.y)}});
    }
    return engine::Json{{"level", lm->currentLevel}, {"state", ImeStanja(lm->gameStatus())},
                        {"score", LevelManager::Score}, {"limit", lm->Limit},
                        {"limitType", lm->limitType == LIMIT::MOVES ? "MOVES" : "TIME"}, {"cols", lm->maxCols},
                        {"rows", lm->maxRows}, {"cells", cells}};
  });
  return true;
}();
}  // namespace
