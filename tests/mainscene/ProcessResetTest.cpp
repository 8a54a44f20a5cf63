// A process reset leaves no current instance of the game behind: the next
// game (or test) in the process must not reach the last one's components.
#include <gtest/gtest.h>

#include <functional>

#include "core/CoinsKontroler.h"
#include "core/KontrolaZvuka.h"
#include "core/MiscellaneousHelper.h"
#include "core/PermissionsController.h"
#include "core/SaveLoadControll.h"
#include "engine/base/ProcessState.h"
#include "engine/core/GameObject.h"
#include "mainscene/Komunikacija.h"
#include "mainscene/KomunikacijaPrvaScenaHelper.h"
#include "mainscene/KontrolaAnimacija.h"
#include "mainscene/KontrolaProtokaKrozEkrane.h"
#include "progression/AchievementsNew.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/EventLogManager.h"
#include "services/analytics/UserEarningsController.h"
#include "services/cloud/FirebaseSve.h"
#include "tests/mainscene/HubFixture.h"

namespace {
using engine::GameObject;

// Launches the game as far as its main scene, checks that every listed instance pointer is filled,
// resets the process state and checks that they all read null. Each table row pairs a name with a
// getter and, where no scene creates the component, a function that adds it to a spare object. The
// check before the reset is needed because a pointer that was never filled would pass the null
// check whatever the reset did.
class ProcessReset : public HubFixture {};

TEST_F(ProcessReset, EmptiesEveryCurrentInstanceAfterAMainSceneRan) {
  struct Accessor {
    const char* name;
    // A function rather than a stored pointer, because the value has to be read again after the
    // reset. Returning const void* lets unrelated component types share one table.
    std::function<const void*()> get;
    // How the test fills it where no scene does.
    std::function<void(GameObject&)> fill;
  };
  const Accessor accessors[] = {
      {"Komunikacija", [] { return Komunikacija::instance.get(); }, nullptr},
      {"SaveLoadControll", [] { return SaveLoadControll::control.get(); }, nullptr},
      {"KontrolaAnimacija", [] { return KontrolaAnimacija::instance.get(); }, nullptr},
      {"KontrolaProtokaKrozEkrane", [] { return KontrolaProtokaKrozEkrane::instance.get(); }, nullptr},
      {"CoinsKontroler", [] { return CoinsKontroler::instance.get(); }, nullptr},
      {"KomunikacijaPrvaScenaHelper", [] { return KomunikacijaPrvaScenaHelper::instance.get(); },
       [](GameObject& o) { o.AddComponent<KomunikacijaPrvaScenaHelper>(); }},
      {"KontrolaZvuka", [] { return KontrolaZvuka::kontrolaZvuka.get(); },
       [](GameObject& o) { o.AddComponent<KontrolaZvuka>(); }},
      {"PermissionsController", [] { return PermissionsController::_instance.get(); },
       [](GameObject& o) { o.AddComponent<PermissionsController>(); }},
      {"MiscellaneousHelper", [] { return MiscellaneousHelper::_instance.get(); },
       [](GameObject& o) { o.AddComponent<MiscellaneousHelper>(); }},
      {"AchievementsNew", [] { return AchievementsNew::instance.get(); },
       [](GameObject& o) { o.AddComponent<AchievementsNew>(); }},
      {"EventLogManager", [] { return EventLogManager::instance.get(); }, nullptr},
      {"AdsManager", [] { return AdsManager::Instance.get(); }, nullptr},
      {"FirebaseSve", [] { return FirebaseSve::firebaseSve.get(); }, nullptr},
      {"UserEarningsController", [] { return UserEarningsController::instance.get(); }, nullptr},
  };
  Launch(40);
  // Stops the test if the launch ended in another scene, since rows with a null fill rely on the
  // launch to create their component.
  ASSERT_EQ(engine::SceneManager::activeBuildIndex(), 2);
  GameObject* extra = GameObject::Create("Extra");
  for (const Accessor& a : accessors)
    if (a.fill) a.fill(*extra);
  // Gives the components just added time to run their start-up code before their pointers are
  // read.
  Frames(2);
  for (const Accessor& a : accessors) EXPECT_NE(a.get(), nullptr) << a.name << " before the reset";

  // After this call the test uses only the getters; extra belongs to the game that was reset and
  // is not touched again.
  engine::ProcessState::ResetAll();
  for (const Accessor& a : accessors) EXPECT_EQ(a.get(), nullptr) << a.name << " after the reset";
}

}  // namespace
