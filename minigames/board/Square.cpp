/*
 * One cell of the board: it holds at most one piece and a stack of block layers, whose top layer
 * decides the cell's type. The type in turn decides whether pieces may enter, leave or fall in.
 * Neighbours are looked up through LevelManager, which also takes the score and goal counts. For a
 * cage, IsCageGoingToBroke must bring cageHP to zero before DestroyBlock can remove its layer.
 */
#include "minigames/board/Square.h"

#include <algorithm>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Transform.h"
#include "engine/gfx/SpriteRenderer.h"
#include "minigames/board/Item.h"
#include "minigames/board/LevelManager.h"

namespace {
LevelManager* Lm() { return LevelManager::THIS.get(); }
}  // namespace

bool Square::CanGoInto(SquareTypes t) {
  return t == SquareTypes::EMPTY || t == SquareTypes::BLOCK || t == SquareTypes::WIREBLOCK ||
         t == SquareTypes::DOUBLESOLIDBLOCK || t == SquareTypes::DOUBLEBLOCK;
}
bool Square::CanGoOut(SquareTypes t) { return t != SquareTypes::WIREBLOCK; }
// Differs from CanGoInto by the cage alone: a caged square can hold a piece but none drops into
// it.
bool Square::CanFallInto(SquareTypes t) {
  return t == SquareTypes::EMPTY || t == SquareTypes::BLOCK || t == SquareTypes::DOUBLESOLIDBLOCK ||
         t == SquareTypes::DOUBLEBLOCK;
}

bool Square::IsHaveSolidAbove() const {
  LevelManager* lm = Lm();
  if (!lm) return false;
  // The scan starts at the square's own row, so a cage or stone here counts too; row 0 is the top.
  for (int r = row; r >= 0; --r) {
    Square* s = lm->GetSquare(col, r);
    if (s && (s->type == SquareTypes::WIREBLOCK || s->type == SquareTypes::SOLIDBLOCK ||
              s->type == SquareTypes::UNDESTROYABLE || s->type == SquareTypes::THRIVING))
      return true;
  }
  return false;
}

Item* Square::GenItem(bool falling) {
  LevelManager* lm = Lm();
  if (IsNone() || !lm) return nullptr;
  engine::GameObject* o = engine::GameObject::Create("Item", transform().parent());
  o->setTag("Item");
  o->transform().setLocalScale({0.9f, 0.9f, 1});
  engine::Vector3 p = transform().localPosition() + engine::Vector3{0, 0, -0.2f};
  // A falling piece starts 3 local units above its square.
  if (falling) p.y += 3;
  o->transform().setLocalPosition(p);
  Item* it = o->AddComponent<Item>();
  // Both links, piece to square and square to piece, are in place before GenColor runs.
  it->square = this;
  it->justCreatedItem = falling;
  item = it;
  it->GenColor(-1, false);
  return it;
}

Square* Square::GetNeighborLeft(bool safe) const {
  // At column 0 the unsafe lookup stops here; with `safe` on, column -1 is passed on to GetSquare.
  // The right and bottom lookups pass their index on unchecked.
  if (!Lm() || (col == 0 && !safe)) return nullptr;
  return Lm()->GetSquare(col - 1, row, safe);
}
Square* Square::GetNeighborRight(bool safe) const { return Lm() ? Lm()->GetSquare(col + 1, row, safe) : nullptr; }
Square* Square::GetNeighborTop(bool safe) const {
  if (!Lm() || (row == 0 && !safe)) return nullptr;
  return Lm()->GetSquare(col, row - 1, safe);
}
Square* Square::GetNeighborBottom(bool safe) const { return Lm() ? Lm()->GetSquare(col, row + 1, safe) : nullptr; }

std::vector<Square*> Square::GetAllNeghbors() const {
  std::vector<Square*> out;
  for (Square* s : {GetNeighborBottom(), GetNeighborTop(), GetNeighborLeft(), GetNeighborRight()})
    if (s) out.push_back(s);
  return out;
}

void Square::FallOut() {
  LevelManager* lm = Lm();
  if (!lm || !item || type == SquareTypes::WIREBLOCK) return;
  // Holes in the board are skipped: over a hole in row 3, a piece in row 2 aims for row 4. It goes
  // no further than the first real square, and only if that one is free.
  Square* cilj = GetNeighborBottom();
  while (cilj && cilj->IsNone()) cilj = cilj->GetNeighborBottom();
  if (!cilj || !cilj->CanFallInto() || cilj->item) return;
  item->CheckNeedToFall(cilj);
}

void Square::SetActiveCage(bool active, bool) {
  if (type == SquareTypes::WIREBLOCK && active) OldcageHP = cageHP;
}

bool Square::IsCageGoingToBroke(int extraDamage) {
  LevelManager* lm = Lm();
  // A square without a live cage answers true and changes nothing.
  if (type != SquareTypes::WIREBLOCK || cageHP < 0) return true;
  // Each piece in destroyAnyway deals one point. With cageHP 5, three pieces and 1 extra, 1 is
  // left and the answer is false; with 2 extra it reaches 0 and the answer is true.
  int damage = (lm ? static_cast<int>(lm->destroyAnyway.size()) : 0) + extraDamage;
  OldcageHP = cageHP;
  if (lm) lm->PustiZvuk("Led");
  cageHP = std::max(OldcageHP - damage, 0);
  return OldcageHP - damage <= 0;
}

void Square::DestroyBlock() {
  LevelManager* lm = Lm();
  if (type == SquareTypes::UNDESTROYABLE) return;
  // Neighbouring stone and thriving blocks are hit even when this square has no layer of its own.
  // Those two types skip this loop, so the damage spreads one step and the recursion ends.
  if (type != SquareTypes::SOLIDBLOCK && type != SquareTypes::THRIVING)
    for (Square* n : GetAllNeghbors())
      if (n->type == SquareTypes::SOLIDBLOCK || n->type == SquareTypes::THRIVING) n->DestroyBlock();
  if (block.empty()) return;
  engine::Vector3 pos = transform().position();
  switch (type) {
    case SquareTypes::BLOCK:
      if (lm) {
        // Called while the layer is still on the stack; it is popped only after the switch.
        lm->CheckCollectedBlock(this);
        lm->PopupScore(lm->scoreForBlock, pos, 0);
        lm->setTargetBlocks(lm->TargetBlocksLeft() - 1);
      }
      break;
    case SquareTypes::WIREBLOCK:
      // A cage with health left keeps its layer, and nothing is scored.
      if (cageHP > 0) return;
      if (lm) {
        --lm->TargetCages;
        lm->PopupScore(lm->scoreForWireBlock, pos, 0);
      }
      break;
    case SquareTypes::SOLIDBLOCK:
      if (lm) lm->PopupScore(lm->scoreForSolidBlock, pos, 0);
      break;
    case SquareTypes::THRIVING:
      if (lm) lm->PopupScore(lm->scoreForThrivingBlock, pos, 0);
      break;
    // Types without a case lose a layer but score nothing.
    default: break;
  }
  if (type != SquareTypes::BLOCK && lm) lm->PustiZvuk("Kamen");
  // The reference is copied because pop_back removes the stack's own; the layer is hidden now and
  // destroyed 1.5 seconds later.
  engine::Ref<engine::GameObject> gore = block.back();
  block.pop_back();
  if (gore) {
    gore->SetActive(false);
    engine::Destroy(*gore, 1.5f);
  }
  if (block.empty()) {
    // The type follows the stack: bare squares become EMPTY, otherwise the layer now on top
    // supplies it from its own Square component.
    type = SquareTypes::EMPTY;
  } else if (Square* s = block.back() ? block.back()->GetComponent<Square>() : nullptr) {
    type = s->type;
  }
}

ENGINE_CLASS(Square, engine::Component)
    .Field(ENGINE_FIELD(Square, row))
    .Field(ENGINE_FIELD(Square, col))
    .Field(ENGINE_FIELD(Square, type))
    .Field(ENGINE_FIELD(Square, cageHP));
