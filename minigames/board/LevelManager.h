#pragma once
// The match-3 scene's one controller: it reads a level's document, builds
// the board of squares and pieces, follows the player's path through
// pieces of one colour, resolves a move (destroy, fall, refill), counts
// score, stars and goals against the moves or seconds left, and moves the
// game through its states from one level to the next until a loss.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Ref.h"
#include "engine/gfx/TextMesh.h"
#include "minigames/board/Connect3Tipovi.h"

namespace engine {
class Camera;
}
class Item;
class Square;

class LevelManager : public engine::Component {
 public:
  static inline engine::InstanceSlot<LevelManager> THIS;
  static inline engine::InstanceSlot<LevelManager> Instance;
  // The level's points, and the run's over its levels (kept across reloads).
  static inline int Score = 0;
  static inline int GlobalScore = 0;
  static constexpr int kPoolSize = 20;
  static constexpr float kPitch = 1.2f;
  // The camera's half height and the board object's scale: a board of up
  // to 7 columns and 9 rows fits a 9:16 screen under the HUD.
  static constexpr float kKamera = 10;
  static constexpr float kSkalaPolja = 4.f / 3.f;

  // Listeners of the game's events, called in the order added.
  struct Dogadjaj {
    std::vector<std::pair<const void*, std::function<void()>>> listeners;
    void Add(const void* who, std::function<void()> f) { listeners.emplace_back(who, std::move(f)); }
    void Remove(const void* who) { std::erase_if(listeners, [&](auto& l) { return l.first == who; }); }
    void Raise() const {
      auto copy = listeners;
      for (auto& l : copy) l.second();
    }
  };
  static inline Dogadjaj OnMapState, OnEnterGame, OnLevelLoaded, OnMenuPlay, OnMenuComplete, OnStartPlay, OnWin, OnLose;

  // Scene values.
  std::string squareSprite = "Sprites/Connect3/Polje", squareSprite1 = "Sprites/Connect3/Polje1";
  std::string outline1 = "Sprites/Connect3/Ivica", outline2 = "Sprites/Connect3/UnutrasnjiUgao",
              outline3 = "Sprites/Connect3/SpoljniUgao";
  std::string blockSprite = "Sprites/Connect3/Blok", doubleBlock = "Sprites/Connect3/Blok2",
              wireBlockSprite = "Sprites/Connect3/Kavez", solidBlockSprite = "Sprites/Connect3/Kamen",
              doubleSolidBlock = "Sprites/Connect3/Kamen2", undesroyableBlockSprite = "Sprites/Connect3/Zid",
              thrivingBlockSprite = "Sprites/Connect3/Korov", explosionSprite = "Sprites/Connect3/Prasak";
  // Plain and awake pictures of each colour.
  std::vector<std::string> items, itemsAnimation;
  engine::Ref<engine::GameObject> GameField;
  engine::Ref<engine::Camera> mainCam;
  engine::Ref<engine::GameObject> movesLabel, limitLabel, Level;
  engine::Ref<engine::GameObject> ingrObject, blocksObject, scoreTargetObject, cageTargetObject, bombTargetObject;
  // The goal widget copied once per goal of a collect or fruit level.
  engine::Ref<engine::GameObject> collectGUIObj;
  // The floating points of a destroyed piece, in its colour.
  engine::Ref<engine::GameObject> popupScore;
  bool showPopupScores = false;
  std::vector<engine::Color> scoresColors;
  engine::Ref<engine::GameObject> star1Anim, star2Anim, star3Anim;
  engine::Ref<engine::GameObject> progressBar;  // its x scale is the bar's fraction
  engine::Ref<engine::TextMesh> CoinsWonText;
  std::vector<std::string> ingrediendSprites;
  std::vector<std::string> targetDiscriptions = std::vector<std::string>(8);

  int maxRows = 8, maxCols = 7;
  float squareWidth = kPitch, squareHeight = kPitch;
  engine::Vector2 firstSquarePosition{0, 0};
  std::vector<engine::Ref<Square>> squaresArray;
  std::vector<SquareBlocks> levelSquaresFile = std::vector<SquareBlocks>(81);
  std::vector<engine::Ref<Item>> destroyAnyway;
  int scoreForItem = 10, scoreForBlock = 100, scoreForWireBlock = 100, scoreForSolidBlock = 100,
      scoreForThrivingBlock = 100;
  LIMIT limitType = LIMIT::MOVES;
  int Limit = 30;
  int currentLevel = 1;
  bool dragBlocked = false;
  int targetBlocks = 0;
  int stars = 0;
  int star1 = 0, star2 = 0, star3 = 0;
  int colorLimit = 0;
  std::vector<CollectedIngredients> ingrTarget;
  std::array<CollectItems, 6> collectItems{};
  bool ingredientFly = false;
  int passLevelCounter = 0;
  Target target = Target::SCORE;
  int TargetCages = 0, TargetBombs = 0, cageHP = 0;
  int moveID = 0;
  int lastRandColor = 0;
  bool levelLoaded = false;
  int selectedColor = -1;
  bool stopSliding = false;
  float offset = 0;
  float extraItemEvery = 6;
  int extraCageAddItem = 0;
  int bombsCollect = 0, bombTimer = 0;
  int NumIngredients = 4;
  int CoinsWon = 0;
  CollectStars starsTargetCount = CollectStars::NONE;
  std::vector<engine::Ref<engine::GameObject>> itemExplPool;
  std::vector<engine::Ref<engine::GameObject>> listIngredientsGUIObjects;
  // Why the last document was refused (empty when it was read).
  std::string greska;

  GameState gameStatus() const { return GameStatus; }
  void setGameStatus(GameState s);
  int TargetBlocksLeft() const { return targetBlocks; }
  void setTargetBlocks(int n) { targetBlocks = n; }

  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

  // --- Level file ---
  void LoadLevel();
  void LoadDataFromLocal(int n);
  // Reads a document; a malformed one (logged) leaves `levelLoaded` off
  // and is never played.
  bool ProcessGameDataFromString(const std::string& text);

  // --- Board ---
  void GenerateLevel();
  void CreateSquare(int col, int row, bool chess);
  void CreateObstacles(int col, int row, Square* square, SquareTypes type);
  void GenerateOutline();
  void SetOutline(int col, int row, float angle);
  void GenerateNewItems(bool falling);
  void AnimateField(engine::Vector3 pos);
  engine::Vector3 PolozajPolja(int col, int row) const;
  Square* GetSquare(int col, int row, bool safe = false) const;
  std::vector<Item*> GetItems() const;
  std::vector<Square*> GetSquares() const;
  std::vector<Square*> GetBottomRow() const;
  std::vector<Square*> GetSquaresAround(Square* s) const;
  std::vector<Item*> GetRandomItems(int count) const;
  std::vector<Item*> GetIngredients(int i) const;
  std::vector<Item*> GetAllExtraItems() const;
  bool IsAllDestoyFinished() const;
  bool IsAllItemsFallDown() const;
  void NoMatches();
  void ReGenLevel();
  // Whether a path of three exists somewhere on the board.
  bool ImaPoteza() const;

  // --- Path and move ---
  // The piece under a screen point, through the board's camera.
  Item* KomadNaEkranu(engine::Vector3 screen) const;
  void Drzi(Item* touched);
  void Pusti();
  engine::Routine FallingDown();
  bool UPotezu() const { return uPotezu_; }

  // --- Targets, limits, score ---
  void InitTargets();
  // One widget per goal with a count left under `parent`, side by side.
  void CreateCollectableTarget(engine::GameObject* parent);
  void CheckCollectedTarget(Item* item);
  // A copy of a collected picture flies from `from` to goal i's widget (the
  // blocks display in the blocks mode) and the landing tests the level.
  engine::Routine StartAnimateIngredient(std::string slika, engine::Vector3 from, int i);
  void CheckCollectedBlock(Square* layerOf);
  void RestartTimer();
  engine::Routine TimeTick();
  void CheckWinLose();
  int GetScoresOfTargetStars() const;
  int GetRestIngredients() const;
  int GetActualIngredients() const;
  void PopupScore(int value, engine::Vector3 pos, int color);
  float UpdateBar();
  void CheckStars();
  static float Traka(int score, int s1, int s2, int s3);

  // --- States ---
  void PrepareGame();
  void InitLevel();
  engine::Routine PreWinAnimationsCor();
  engine::Routine AnimacijaPauseDialog();
  engine::Routine AnimacijaFailedDialog();
  engine::GameObject* GetExplFromPool();
  void MenuPlayEvent() { OnMenuPlay.Raise(); }
  void EndAnimGamField();

  // Shown somewhere among the loaded scenes.
  static bool Prikazan(const std::string& name);
  static void Misija(int id);
  void PustiZvuk(const std::string& ime) const;

 private:
  GameState GameStatus = GameState::Map;
  bool uPotezu_ = false;
  int sadPoteza_ = 0;
  bool kraj_ = false;
  engine::Routine SakrijPosle(engine::Ref<engine::GameObject> o, float s);
  void Prikazi(const engine::Ref<engine::GameObject>& o, bool on) const;
  void Odbaci(const std::string& zasto);
  void NapraviSloj(Square* s, const std::string& slika, SquareTypes tip, int red, float z);
  void Ivica(Square* s, const std::string& slika, engine::Vector2 pos, float ugao);
  bool CiljPostignut() const;
  void ZavrsiRun();
};
