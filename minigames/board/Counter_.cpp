/*
 * Refreshes one text label each frame from the level controller's state. The object's name selects
 * the branch, so one component serves all the labels and renaming an object changes or stops its
 * updates.
 */
#include "minigames/board/Counter_.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/gfx/TextMesh.h"
#include "minigames/board/LevelManager.h"
#include "minigames/board/xmlParserConnect.h"

void Counter_::Update() {
  LevelManager* lm = LevelManager::THIS.get();
  auto* t = gameObject().GetComponent<engine::TextMesh>();
  if (!lm || !t) return;
  const std::string& ime = gameObject().name();
  // Starts from the shown text, so a name without a branch or an index out of range leaves the
  // label as it is.
  std::string novi = t->text;
  if (ime == "Score") {
    novi = std::to_string(LevelManager::GlobalScore);
  } else if (ime == "Limit") {
    // The limit stays frozen on screen while the completion banner is shown.
    if (LevelManager::Prikazan("PreCompleteBanner")) return;
    int n = std::max(lm->Limit, 0);
    // Time is split into minutes and padded seconds: 65 gives "1:05" and 120 gives "2:00". Moves
    // are shown as a plain number.
    novi = lm->limitType == LIMIT::MOVES ? std::to_string(n) : std::to_string(n / 60) + ":" + (n % 60 < 10 ? "0" : "") + std::to_string(n % 60);
  } else if (ime == "LimitLabel") {
    int n = lm->limitType == LIMIT::MOVES ? xmlParserConnect::kPotezi : xmlParserConnect::kVreme;
    // The caption is fetched again only when the limit's kind changes; the initial -1 is there to
    // make the first frame fetch it.
    if (lastLimit_ != n) novi = xmlParserConnect::Tekst(n), lastLimit_ = n;
  } else if (ime == "NextLevel") {
    novi = xmlParserConnect::Tekst(79) + " " + std::to_string(lm->currentLevel);
  } else if (ime == "Level") {
    novi = std::to_string(lm->currentLevel);
  } else if (ime == "Goal") {
    switch (lm->target) {
      case Target::SCORE: novi = std::to_string(LevelManager::Score) + "/" + std::to_string(lm->GetScoresOfTargetStars()); break;
      case Target::BLOCKS: novi = std::to_string(std::max(lm->targetBlocks, 0)); break;
      case Target::CAGES: novi = std::to_string(std::max(lm->TargetCages, 0)); break;
      case Target::BOMBS: novi = std::to_string(lm->TargetBombs) + "/" + std::to_string(lm->bombsCollect); break;
      default: novi.clear(); break;  // each goal shows its own count
    }
  } else if (ime == "CountIngr") {
    size_t i = static_cast<size_t>(ingrTrackNumber);
    // The default index of -1 must be refused by the signed test, as the cast turns it into a huge
    // value.
    if (ingrTrackNumber >= 0 && i < lm->ingrTarget.size()) novi = std::to_string(std::max(lm->ingrTarget[i].count, 0));
  }
  if (novi != t->text) t->text = novi;
}

ENGINE_CLASS(Counter_, engine::Component).Field(ENGINE_FIELD(Counter_, ingrTrackNumber));
