// The layers the colouring page is seen through: a stroke's coverage and
// how the layers stack.
#include <gtest/gtest.h>

#include <algorithm>

#include "creative/colouring/PaintLayers.h"

using engine::Color32;

TEST(PaintLayers, AStrokeJoinsItsPointsAndNeverBuildsPastItsBrush) {
  PaintLayers l(64, 64);
  // A fast finger: two points far apart still make one unbroken line.
  l.Povuci(4, 32, PaintLayers::kOlovka, {255, 0, 0, 255});
  const auto o = l.Povuci(60, 32, PaintLayers::kOlovka, {255, 0, 0, 255});
  EXPECT_EQ(o.x0, 0);
  EXPECT_EQ(o.x1, 64);
  for (int x = 4; x < 60; ++x) EXPECT_EQ(l.pokrivenost()[32 * 64 + x], 255) << x;
  EXPECT_EQ(l.pokrivenost()[2 * 64 + 32], 0) << "away from the line";

  // Going over the same spot with the spray leaves its thin wash as it was.
  PaintLayers s(64, 64);
  s.Povuci(32, 32, PaintLayers::kSprej, {0, 0, 255, 255});
  const std::vector<uint8_t> jednom(s.pokrivenost().begin(), s.pokrivenost().end());
  for (int i = 0; i < 20; ++i) s.Povuci(32, 32, PaintLayers::kSprej, {0, 0, 255, 255});
  const auto& p = s.pokrivenost();
  EXPECT_TRUE(std::equal(p.begin(), p.end(), jednom.begin()));
  EXPECT_LE(*std::max_element(p.begin(), p.end()), PaintLayers::kSprej.najvise);
  s.Obrisi();
  EXPECT_EQ(*std::max_element(p.begin(), p.end()), 0);
}

TEST(PaintLayers, WhatShowsIsWhatThePaintPlaneLetsThrough) {
  PaintLayers l(2, 1);
  l.Povuci(0.5f, 0.5f, {0.5f, 255, PaintLayers::Vrh::Olovka}, {255, 0, 0, 255});  // pixel 0 only
  const std::vector<Color32> slika{{9, 9, 9, 0}, {9, 9, 9, 0}};   // see-through everywhere
  const std::vector<Color32> ispod{{0, 0, 0, 0}, {0, 255, 0, 255}};
  std::vector<Color32> izlaz(2);
  l.Slozi({slika, ispod, nullptr, false, {}}, l.Sve(), izlaz);
  EXPECT_EQ(izlaz[0], Color32(255, 0, 0, 255)) << "the stroke over white paper";
  EXPECT_EQ(izlaz[1], Color32(0, 255, 0, 255)) << "the last bake under no stroke";
  // An opaque paint plane hides all of it.
  const std::vector<Color32> puna{{1, 2, 3, 255}, {4, 5, 6, 255}};
  l.Slozi({puna, ispod, nullptr, true, {0, 0, 255, 255}}, l.Sve(), izlaz);
  EXPECT_EQ(izlaz, puna);
}
