#pragma once
// Tap-the-colour's scene loaded straight on a fresh store, seeded, with a
// way to tap frogs through the camera and to win the current round.
#include <gtest/gtest.h>

#include <string>

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Camera.h"
#include "core/PlayerPrefs.h"
#include "minigames/board/PodesiNaPocetkuTapTheColor.h"
#include "minigames/board/StanjeElementa.h"
#include "minigames/board/TapTheColorKontroler.h"
#include "tests/mainscene/GlavnaScenaFixture.h"

class TapTheColor : public HubFixture {
 protected:
  static constexpr int kScena = 8;
  TapTheColorKontroler* k = nullptr;

  void SetUp() override {
    HubFixture::SetUp();
    Open();
    PlayerPrefs::DeleteAll();
    PodesiNaPocetkuTapTheColor::prikazaoTut = false;
    engine::Random::Seed(3);
    Ucitaj();
  }
  void Ucitaj() {
    std::string error;
    ASSERT_TRUE(engine::SceneManager::LoadNow(kScena, &error)) << error;
    Frames(2);
    k = Holder();
  }
  static engine::GameObject* Objekat(const std::string& path) { return GlavnaScenaFixture::At(path); }
  static bool Prikazan(const std::string& path) {
    engine::GameObject* o = Objekat(path);
    return o && o->activeInHierarchy();
  }
  static TapTheColorKontroler* Holder() {
    engine::GameObject* o = Objekat("GlavniEkran/HolderTapTheColor");
    return o ? o->GetComponent<TapTheColorKontroler>() : nullptr;
  }
  // Past the instruction screen: the game runs.
  void Igraj() {
    if (Prikazan("TutorijalEkran")) {
      engine::Input::PointerDown(270, 40);
      Frames(1);
      engine::Input::PointerUp(270, 40);
      Frames(2);
    }
    k = Holder();
    ASSERT_NE(k, nullptr);
    ASSERT_TRUE(k->gameObject().activeInHierarchy());
  }
  engine::Vector3 Ekran(engine::GameObject& o) const { return k->HudCamera->WorldToScreenPoint(o.transform().position()); }
  // A finger on the frog (it switches on the press), up the next frame.
  void Tapni(StanjeElementa* z, int posle = 1) {
    engine::Vector3 p = Ekran(z->gameObject());
    engine::Input::PointerDown(p.x, p.y);
    Frames(1);
    engine::Input::PointerUp(p.x, p.y);
    Frames(posle);
  }
  // Taps every frog that differs from the first one, then waits for the check.
  void Pobedi() {
    int pre = k->tezina;
    auto zabe = k->Aktivni();
    for (auto* z : zabe)
      if (z->plavoStanje != zabe.front()->plavoStanje) Tapni(z, 0);
    for (int i = 0; i < 60 && k->tezina == pre; ++i) Frames(1);
    Frames(15);
  }
};
