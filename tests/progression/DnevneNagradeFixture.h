#pragma once
// The real main scene on a fixed wall clock, with the daily-reward calendar
// at hand and a way to put its last reward some hours back.
#include <gtest/gtest.h>

#include <string>

#include "core/Konstante.h"
#include "core/PlayerPrefs.h"
#include "engine/values/DateTime.h"
#include "engine/values/WallClock.h"
#include "progression/KontrolaDnevnihNagrada.h"
#include "tests/mainscene/GlavnaScenaFixture.h"

class DnevneNagradeFixture : public GlavnaScenaFixture {
 protected:
  void SetUp() override {
    engine::WallClock::Set(1798275600LL * 1000000);  // 2026-12-26 10:00 UTC
    GlavnaScenaFixture::SetUp();
    cal = KontrolaDnevnihNagrada::instance;
    ASSERT_NE(cal, nullptr);
    ASSERT_EQ(cal->spisakNagrada.size(), 30u);
  }
  void TearDown() override {
    GlavnaScenaFixture::TearDown();
    engine::WallClock::UseSystem();
  }
  // The last reward taken `hours` ago (and `minutes`), on day `day`.
  static void TakenAgo(int day, int hours, int minutes = 0) {
    PlayerPrefs::SetString("PrviPutSetujVremeDaily", "sss");
    PlayerPrefs::SetInt("kojiDanUsao", day);
    PlayerPrefs::SetString("PokupioDnevnuNagradu" + std::to_string(day), "sss");
    auto t = engine::DateTime::Now() - engine::TimeSpan::FromSeconds(hours * 3600.0 + minutes * 60.0);
    PlayerPrefs::SetString("StaroVremeDnevniZadatak", t.ToStoredText());
    Konstante::upaliDnevnenagradeEkran = false;
  }
  KontrolaDnevnihNagrada* cal = nullptr;
};
