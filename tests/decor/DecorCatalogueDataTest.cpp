// The four rooms' catalogues as the game ships them: their shape, what a new
// player finds in them, and a name for every element.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/DressUpLocalization.h"
#include "decor/DecorDnevna.h"
#include "decor/DecorKuhinja.h"
#include "decor/DecorKupatilo.h"
#include "decor/DecorSpavaca.h"
#include "engine/core/GameObject.h"
#include "tests/core/StoreFixture.h"

namespace {

using Catalogue = StoreFixture;

// Builds the model the way a scene does: the object stays inactive until the catalogue path and
// the names component are set, so activation finds both. The walls argument is the index of the
// category whose element 1 is checked as the theme.
template <class M>
void Check(const std::string& file, size_t categories, int walls) {
  SCOPED_TRACE(file);
  auto* o = engine::GameObject::Create(file);
  o->SetActive(false);
  auto* names = o->AddComponent<DressUpLocalization>();
  auto* m = o->AddComponent<M>();
  m->katalog = "Decor/" + file;
  m->dressLocalization = names;
  o->SetActive(true);
  ASSERT_EQ(m->catArray.size(), categories);
  std::set<int> sources;
  for (size_t c = 0; c < m->catArray.size(); ++c) {
    const auto& els = m->catArray[c].elements;
    EXPECT_GE(els.size(), 4u) << c;
    EXPECT_LE(els.size(), 8u) << c;
    // Needed before elements[0] is read: the size expectation above records a failure but carries
    // on.
    ASSERT_FALSE(els.empty());
    // Element 0 is the starter of its category: applied, on view, free and open at level 1.
    EXPECT_TRUE(els[0].active && els[0].current) << c;
    EXPECT_EQ(els[0].unlockAtLvl, 1) << c;
    EXPECT_EQ(els[0].price, 0) << c;
    for (size_t e = 0; e < els.size(); ++e) {
      sources.insert(static_cast<int>(els[e].tipOtklj));
      EXPECT_FALSE(m->GetElementName(static_cast<int>(c), static_cast<int>(e)).empty()) << c << " " << e;
    }
  }
  // The set gathers the whole room, so sources 11 and 12 may sit in different categories.
  EXPECT_TRUE(sources.count(11) && sources.count(12));
  // A theme a new player can buy and wait for.
  const auto& theme = m->catArray[static_cast<size_t>(walls)].elements[1];
  EXPECT_EQ(theme.unlockAtLvl, 1);
  EXPECT_GE(theme.price, 1);
  EXPECT_LE(theme.price, 1800);
  int seconds = theme.hoursUntilUnlock * 3600 + theme.minutesUntilUnlock * 60 + theme.secondsUntilUnlock;
  EXPECT_GT(seconds, 0);
  // Ten minutes exactly still passes: 0 h 10 min 0 s gives 600.
  EXPECT_LE(seconds, 10 * 60);
}

TEST_F(Catalogue, EveryRoomShipsAWholeCatalogue) {
  Check<DecorDnevna>("Dnevna", 4, 2);
  Check<DecorKuhinja>("Kuhinja", 5, 3);
  Check<DecorKupatilo>("Kupatilo", 5, 4);
  Check<DecorSpavaca>("Spavaca", 5, 2);
}

}  // namespace
