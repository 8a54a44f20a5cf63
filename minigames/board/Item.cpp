/*
 * Carries one board piece from its first colour to its removal. GenColor picks a colour or an
 * ingredient and starts the fall, and the fall coroutine then chases the cell's position. Piece
 * and cell point at each other through square and item, so a move has to change both links.
 * DestroyItem unhooks the piece from its cell, and DestroyCor then pays the score and reports the
 * goal. LevelManager polls falling, destroying and animationFinished to know when a move may go
 * on.
 */
#include "minigames/board/Item.h"

#include <algorithm>
#include <cmath>

#include "core/CoinsKontroler.h"
#include "core/PlayerPrefs.h"
#include "core/PrefsKljuc.h"
#include "engine/base/Random.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/gfx/SpriteRenderer.h"
#include "minigames/board/LevelManager.h"
#include "minigames/board/Square.h"
#include "progression/MisijeGlavnaKontrola.h"

namespace {
LevelManager* Lm() { return LevelManager::THIS.get(); }
}  // namespace

void Item::Awake() {
  slika_ = gameObject().GetComponent<engine::SpriteRenderer>();
  if (!slika_) slika_ = gameObject().AddComponent<engine::SpriteRenderer>();
  // Order 5 draws pieces above the solid blocks (3 and 4) and below the cage (6) and the burst
  // (7).
  slika_->sortingOrder = 5;
}

void Item::Pokazi(const std::string& path) {
  if (slika_) slika_->SetSpriteFromResource(path);
}

// COLOR is stored even when it has no picture in items, so an ingredient's 1000 + n keeps the
// picture it already shows.
void Item::SetColor(int col) {
  COLOR = col;
  if (LevelManager* lm = Lm(); lm && col >= 0 && col < static_cast<int>(lm->items.size()))
    Pokazi(lm->items[static_cast<size_t>(col)]);
}

void Item::GenColor(int exceptColor, bool onlyNONEType) {
  LevelManager* lm = Lm();
  if (!lm || !square) return;
  int n = std::max(lm->colorLimit, 1);
  auto drzi = [](Square* s, int boja, bool (*moze)(SquareTypes)) {
    return s && s->item && s->item->COLOR == boja && moze(s->type);
  };
  Square* levo = square->col >= 2 ? lm->GetSquare(square->col - 1, square->row) : nullptr;
  Square* desno = square->col < lm->maxCols - 1 ? lm->GetSquare(square->col + 1, square->row) : nullptr;
  Square* dole = lm->GetSquare(square->col, square->row + 1);
  // Colours held by an open neighbour are left out. With four colours and neighbours holding 0 and
  // 2, the draw is between 1 and 3; if nothing remains, the plain draw over 0..n-1 stands.
  std::vector<int> kandidati;
  for (int i = 0; i < n; ++i) {
    if (drzi(levo, i, &Square::CanGoInto) || drzi(desno, i, &Square::CanGoOut) || drzi(dole, i, &Square::CanGoOut))
      continue;
    if (i != exceptColor) kandidati.push_back(i);
  }
  int color = engine::Random::Range(0, n);
  if (!kandidati.empty()) color = kandidati[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(kandidati.size())))];
  lm->lastRandColor = color;
  SetColor(color);
  if (lm->target == Target::COLLECT && !onlyNONEType) {
    int naTabli = static_cast<int>(lm->GetIngredients(-1).size());
    for (int i = 0; i < lm->NumIngredients && i < static_cast<int>(lm->ingrTarget.size()); ++i) {
      // The more ingredients on the board, the rarer a new one: 1 in 10 with none, 1 in 30 with
      // two. The last row is excluded, and no more of a kind appear than its goal still wants.
      int r = engine::Random::Range(0, 10 * naTabli + 10);
      int trazi = lm->ingrTarget[static_cast<size_t>(i)].count;
      if (r == 0 && square->row + 1 < lm->maxRows && trazi >= 1 &&
          static_cast<int>(lm->GetIngredients(i).size()) < trazi) {
        SetIngr(i);
        return;
      }
    }
  }
  StartFalling();
}

void Item::SetIngr(int i) {
  // Goal 2 becomes colour 1002, the number GetIngredients and CheckCollectedTarget compare with.
  COLOR = kIngredient + i;
  CurrentType = ItemsTypes::INGREDIENT;
  LevelManager* lm = Lm();
  if (lm && i < static_cast<int>(lm->ingrTarget.size())) Pokazi(lm->ingrTarget[static_cast<size_t>(i)].sprite);
  StartFalling();
}

void Item::StartFalling() {
  if (falling) return;
  falling = true;
  StartCoroutine("FallingCor", FallingCor(true));
}

// Progress is elapsed time times a growing speed over the starting distance: 0.1 s at speed 11
// over 2 units gives 0.55. Within half a unit nothing moves, so StartFalling may be called on
// resting pieces.
engine::Routine Item::FallingCor(bool animate) {
  falling = true;
  double start = engine::Time::time();
  engine::Vector3 from = transform().position();
  float speed = 10;
  engine::Vector3 to = square ? square->transform().position() + engine::Vector3{0, 0, -0.2f} : from;
  float distance = (to - from).magnitude();
  if (distance > 0.5f) {
    float fraction = 0;
    while (fraction < 1) {
      speed += 0.2f;
      // The cell is read again each step, because the piece may be given another cell in mid-fall.
      if (square) to = square->transform().position() + engine::Vector3{0, 0, -0.2f};
      fraction = static_cast<float>(engine::Time::time() - start) * speed / distance;
      float f = std::clamp(fraction, 0.f, 1.f);
      transform().setPosition(from + (to - from) * f);
      co_await engine::WaitForFixedUpdate{};
      // From 30 % of the way the piece counts as landed, so waits on falling end before it visibly
      // stops.
      if (fraction > 0.3f) falling = false;
    }
    if (animate) {
      if (LevelManager* lm = Lm()) lm->PustiZvuk("Pad");
    }
  }
  falling = false;
  justCreatedItem = false;
}

// The target cell must be empty, since its item is overwritten. The old cell is released only if
// it still holds this piece. No movement starts here.
void Item::CheckNeedToFall(Square* s) {
  if (!s) return;
  if (square && square->item.get() == this) square->item = nullptr;
  s->item = this;
  square = s;
}

// Slides the piece one cell diagonally down, right before left. A successful right move sets
// falling, which makes the left probe fail. A caged piece stays.
bool Item::GetNearEmptySquares() {
  LevelManager* lm = Lm();
  if (!lm || !square || square->type == SquareTypes::WIREBLOCK) return false;
  auto probaj = [&](int dc) {
    if (!(square->row < lm->maxRows - 1)) return false;
    if (dc > 0 && !(square->col < lm->maxCols - 1)) return false;
    if (dc < 0 && !(square->col >= 1)) return false;
    Square* s = lm->GetSquare(square->col + dc, square->row + 1);
    if (!s || !s->CanFallInto() || s->item || falling) return false;
    square->item = nullptr;
    s->item = this;
    square = s;
    StartFalling();
    return true;
  };
  bool pomeren = probaj(1);
  pomeren = probaj(-1) || pomeren;
  return pomeren;
}

void Item::AwakeItem() {
  awaken = true;
  LevelManager* lm = Lm();
  if (lm && COLOR >= 0 && COLOR < static_cast<int>(lm->itemsAnimation.size()))
    Pokazi(lm->itemsAnimation[static_cast<size_t>(COLOR)]);
}

void Item::SleepItem() {
  awaken = false;
  SetColor(COLOR);
}

void Item::DestroyItem(bool showScore, bool /*directly*/) {
  // The guard lets a piece be paid for once. square itself is kept, because DestroyCor still needs
  // the cell.
  if (destroying || destroyed()) return;
  destroying = true;
  if (square && square->item.get() == this) square->item = nullptr;
  StartCoroutine("DestroyCor", DestroyCor(showScore));
}

engine::Routine Item::DestroyCor(bool showScore) {
  LevelManager* lm = Lm();
  if (IsExtraItem()) {
    if (lm) {
      ++lm->CoinsWon;
      if (lm->CoinsWonText) lm->CoinsWonText->text = std::to_string(lm->CoinsWon);
    }
    CoinsKontroler::DodajKoine(1);
    for (int id : {10, 22, 73}) LevelManager::Misija(id);
  }
  if (CurrentType != ItemsTypes::CHOCOBOMB && CurrentType != ItemsTypes::INGREDIENT) {
    // A cage with hits left saves the piece: the link to the cell is restored and neither score
    // nor goal is touched.
    if (square && square->type == SquareTypes::WIREBLOCK && square->cageHP >= 1) {
      destroying = false;
      square->item = this;
      co_return;
    }
    engine::GameObject* expl = lm ? lm->GetExplFromPool() : nullptr;
    if (expl) {
      expl->transform().setPosition(transform().position() + engine::Vector3{0, 0, -0.3f});
      expl->transform().setLocalScale({1, 1, 1});
      expl->transform().setRotation(engine::Quaternion::Euler(0, 0, engine::Random::Range(0.f, 360.f)));
      // The burst's short animation ends the piece's wait.
      if (slika_) slika_->setEnabled(false);
      co_await engine::WaitForSeconds{0.25f};
      animationFinished = true;
    } else {
      // No burst free: the piece goes without one and does not wait.
      animationFinished = true;
    }
    if (lm) lm->PustiZvuk("Pop");
  } else {
    animationFinished = true;
  }
  if (showScore && lm) lm->PopupScore(lm->scoreForItem, transform().position(), COLOR);
  // Reads the piece's colour, kind and position, so it has to come before the object is destroyed.
  if (lm) lm->CheckCollectedTarget(this);
  while (!animationFinished && CurrentType == ItemsTypes::NONE) co_await engine::WaitForFixedUpdate{};
  if (square) square->DestroyBlock();
  if (destroying) engine::Destroy(gameObject());
}

// Removal without score or goal. The cell is free at once for a refill, and animationFinished is
// set so that nobody waits for the object's last second.
void Item::SmoothDestroy() {
  if (square && square->item.get() == this) square->item = nullptr;
  destroying = true;
  animationFinished = true;
  engine::Destroy(gameObject(), 1);
}

ENGINE_CLASS(Item, engine::Component)
    .Field(ENGINE_FIELD(Item, COLOR))
    .Field(ENGINE_FIELD(Item, CurrentType))
    .Field(ENGINE_FIELD(Item, NextType));
