#pragma once
// One piece of the match-3 board: a colour (1000 + n for an ingredient),
// a kind, the cell that holds it. It chooses its colour against its
// neighbours, falls to its cell, wakes while on the player's path and is
// destroyed once, paying its points and counting for its goal.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "minigames/board/Connect3Tipovi.h"

namespace engine {
class SpriteRenderer;
}
class Square;

class Item : public engine::Component {
 public:
  static constexpr int kIngredient = 1000;
  engine::Ref<Square> square;
  bool falling = false;
  ItemsTypes NextType = ItemsTypes::NONE;
  ItemsTypes CurrentType = ItemsTypes::NONE;
  int COLORView = 0;
  int COLOR = 0;
  bool destroying = false;
  bool animationFinished = false;
  bool justCreatedItem = false;
  bool awaken = false;
  // Seconds of the fall still to go (read by the settle measurement).
  double pocetakPada = 0;

  void Awake() override;
  void Update() override { COLORView = COLOR; }

  void GenColor(int exceptColor, bool onlyNONEType);
  void SetColor(int col);
  void SetIngr(int i);
  void StartFalling();
  engine::Routine FallingCor(bool animate);
  bool GetNearEmptySquares();
  void CheckNeedToFall(Square* s);
  void AwakeItem();
  void SleepItem();
  void DestroyItem(bool showScore, bool directly = false);
  engine::Routine DestroyCor(bool showScore);
  void SmoothDestroy();
  bool IsExtraItem() const {
    return CurrentType == ItemsTypes::VERTICAL_STRIPPED || CurrentType == ItemsTypes::HORIZONTAL_STRIPPED;
  }

 private:
  engine::SpriteRenderer* slika_ = nullptr;
  void Pokazi(const std::string& path);
};
