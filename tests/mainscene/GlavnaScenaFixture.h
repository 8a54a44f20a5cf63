#pragma once
// The real main scene loaded straight (no first scene before it), with a
// few frames run so every start step is done.
#include <gtest/gtest.h>

#include <string>

#include "core/Konstante.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "mainscene/KontrolaAnimacija.h"
#include "mainscene/KontrolaProtokaKrozEkrane.h"
#include "tests/mainscene/HubFixture.h"

class GlavnaScenaFixture : public HubFixture {
 public:
  void SetUp() override {
    HubFixture::SetUp();
    Open();
    std::string error;
    ASSERT_TRUE(engine::SceneManager::LoadNow(2, &error)) << error;
    Frames(3);
    ASSERT_NE(nav(), nullptr);
    ASSERT_NE(cat(), nullptr);
  }
  static KontrolaProtokaKrozEkrane* nav() { return KontrolaProtokaKrozEkrane::instance; }
  static KontrolaAnimacija* cat() { return KontrolaAnimacija::instance; }
  // An object by its path from a root, shown or not.
  static engine::GameObject* At(const std::string& path) {
    std::string root = path.substr(0, path.find('/'));
    engine::GameObject* r = engine::GameObject::Find(root);
    if (!r || root == path) return r;
    engine::Transform* t = r->transform().Find(path.substr(root.size() + 1));
    return t ? &t->gameObject() : nullptr;
  }
  static bool Shown(const std::string& path) {
    engine::GameObject* o = At(path);
    EXPECT_NE(o, nullptr) << path;
    return o && o->activeInHierarchy();
  }
};
