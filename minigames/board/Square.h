#pragma once
// One cell of the match-3 board: its kind (the kind of its top layer), the
// piece it holds, its layers bottom first, a cage's hit points. It makes
// pieces, lets its piece drop into the first usable cell below and clears
// its top layer when a piece next to or on it is destroyed.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "minigames/board/Connect3Tipovi.h"

class Item;

class Square : public engine::Component {
 public:
  engine::Ref<Item> item;
  int row = 0, col = 0;
  SquareTypes type = SquareTypes::EMPTY;
  std::vector<engine::Ref<engine::GameObject>> block;
  int cageHP = 0, cageHPPreview = 0, OldcageHP = 0;

  static bool CanGoInto(SquareTypes t);
  static bool CanGoOut(SquareTypes t);
  static bool CanFallInto(SquareTypes t);
  bool CanGoInto() const { return CanGoInto(type); }
  bool CanGoOut() const { return CanGoOut(type); }
  bool CanFallInto() const { return CanFallInto(type); }
  bool IsNone() const { return type == SquareTypes::NONE; }
  bool IsHaveDestroybleObstacle() const { return type == SquareTypes::SOLIDBLOCK || type == SquareTypes::THRIVING; }
  bool IsHaveSolidAbove() const;

  Item* GenItem(bool falling);
  Square* GetNeighborLeft(bool safe = false) const;
  Square* GetNeighborRight(bool safe = false) const;
  Square* GetNeighborTop(bool safe = false) const;
  Square* GetNeighborBottom(bool safe = false) const;
  std::vector<Square*> GetAllNeghbors() const;
  void FallOut();
  void DestroyBlock();
  void SetCage(int hp) { cageHP = OldcageHP = hp; }
  void SetActiveCage(bool active, bool justHighlighted);
  bool IsCageGoingToBroke(int extraDamage);
  void LateUpdate() override { cageHPPreview = cageHP; }
};
