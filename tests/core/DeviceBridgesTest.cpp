// The bridges to the phone: the device library on Android and its
// fallbacks elsewhere, the music-stream volume, and permission answers
// routed to the hub on the main thread.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/AndroidNativeVolumeService.h"
#include "core/Konstante.h"
#include "core/MiscellaneousHelper.h"
#include "core/PermissionsController.h"
#include "core/PlayerPrefs.h"
#include "engine/base/Log.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/base/ProcessState.h"
#include "mainscene/Komunikacija.h"
#include "platform/Device.h"
#include "platform/Permissions.h"
#include "tests/core/StoreFixture.h"

namespace {

// The same phone that says it is not an Android one.
class OtherPhone : public platform::OfflineDevice {
 public:
  // The rest of OfflineDevice stays as it is, so toasts and opened settings pages are still
  // recorded and a test can prove that nothing reached them.
  bool IsAndroid() override { return false; }
};

// What the hub hears of permission answers, beside the hub itself.
class HubEar : public engine::Component {
 public:
  struct Heard {
    std::string operation, permission;
    std::thread::id thread;
  };
  // One static list serves every HubEar and outlives the hub objects, so a test that opens several
  // hubs has to clear it before each one.
  static inline std::vector<Heard> heard;
  void ImaPermisiju(const std::string& p) { Hear("ImaPermisiju", p); }
  void NemaPermisiju(const std::string& p) { Hear("NemaPermisiju", p); }

 private:
  // The thread is taken at the moment of the call. Read later from the test body, it would always
  // be the test's own thread and prove nothing.
  void Hear(const std::string& op, const std::string& p) {
    heard.push_back({op, p, std::this_thread::get_id()});
  }
};
// The sender of the answers knows nothing of this class, so the two methods have to be registered
// under their names to be found.
ENGINE_CLASS(HubEar, engine::Component)
    .Method(ENGINE_METHOD(HubEar, ImaPermisiju))
    .Method(ENGINE_METHOD(HubEar, NemaPermisiju));

TEST_F(StoreFixture, DeviceLibraryOnAndroidAndItsFallbacksElsewhere) {
  auto* helper = engine::GameObject::Create("Misc")->AddComponent<MiscellaneousHelper>();
  ASSERT_EQ(MiscellaneousHelper::_instance, helper);
  auto& phone = *platform::OfflineDeviceOrNull();
  phone.SetLanguage("de_DE");
  phone.SetOnline(false);

  // The locale "de_DE" is turned into the game's own name for the language. The same locale on the
  // other phone below gives "Engleski", the fallback.
  EXPECT_EQ(helper->ReturnDeviceLocalizationFullNameOnSerbianOldGames(), "Nemacki");
  EXPECT_FALSE(helper->HasNetworkConnection());
  // The four percent escapes are the UTF-8 bytes of one emoji. They are decoded in place and the
  // plain text after them is kept.
  EXPECT_EQ(helper->EmojiDecoder("%F0%9F%90%B1 meow"), "\xF0\x9F\x90\xB1 meow");
  helper->ShowToastMessage("Not enough coins");
  helper->OpenSettingsWifi();
  helper->ContactUS("com.purrnova.game", "support@purrnova.example");
  helper->MoveAppToBackground("no internet");
  EXPECT_EQ(phone.Toasts(), std::vector<std::string>{"Not enough coins"});
  EXPECT_EQ(phone.SettingsOpened(), std::vector<platform::SettingsPage>{platform::SettingsPage::WiFi});
  EXPECT_EQ(phone.Contacts().size(), 1u);
  EXPECT_EQ(phone.MovedToBackground(), 1);

  auto other = std::make_unique<OtherPhone>();
  // The reference is taken before the move, because SetDevice takes the pointer over. From here on
  // `phone` names the replaced device and is not used again.
  OtherPhone& otherRef = *other;
  platform::SetDevice(std::move(other));
  otherRef.SetLanguage("de_DE");
  EXPECT_EQ(helper->ReturnDeviceLocalizationFullNameOnSerbianOldGames(), "Engleski");
  EXPECT_EQ(helper->EmojiDecoder("%F0%9F%90%B1"), "%F0%9F%90%B1");
  EXPECT_FALSE(helper->HasNetworkConnection());
  // Away from Android the answer follows this flag and not the device's online state: it is false
  // until the flag is set here.
  helper->hasInternetInEditor = true;
  EXPECT_TRUE(helper->HasNetworkConnection());
  EXPECT_FALSE(helper->IsPackageInstalled("com.other.game"));
  EXPECT_EQ(helper->ReturnDeviceVolumeLevel(), 0);
  // Off Android these calls do nothing, which shows as empty records on the new device.
  helper->ShowToastMessage("unseen");
  helper->OpenSettingsMicrophone();
  EXPECT_TRUE(otherRef.Toasts().empty());
  EXPECT_TRUE(otherRef.SettingsOpened().empty());
}

TEST_F(StoreFixture, MusicStreamVolumeOfTheAudioManager) {
  auto& phone = *platform::OfflineDeviceOrNull();
  phone.SetVolume(6);
  EXPECT_EQ(AndroidNativeVolumeService::GetVolume(), 6);
  EXPECT_TRUE(engine::Log::Contains("[AndroidNativeVolumeService] Android Audio Manager successfully set up"));
  EXPECT_EQ(AndroidNativeVolumeService::GetDeviceMaxVolume(), 15);
  // The fraction is the index over the maximum: 6 of 15 steps is 0.4.
  EXPECT_FLOAT_EQ(AndroidNativeVolumeService::GetSystemVolume(), 6.0f / 15);
  // The index is the value times 15 with the fraction cut off, not rounded: 0.5 gives 7.5 and so
  // 7, 0.99 gives 14.85 and so 14. Values outside 0 to 1 end at the nearest limit, so 2.0 gives 15
  // and -1.0 gives 0.
  struct Case {
    float value;
    int index;
  } cases[] = {{0.5f, 7}, {1.0f, 15}, {0.0f, 0}, {2.0f, 15}, {-1.0f, 0}, {0.99f, 14}};
  for (const auto& c : cases) {
    AndroidNativeVolumeService::SetSystemVolume(c.value);
    EXPECT_EQ(phone.MusicVolume(), c.index) << c.value;
  }

  // The service has already set itself up against the Android phone. The reset starts the process
  // state over before the device is swapped, so the reads below meet the other phone afresh.
  engine::ProcessState::ResetAll();
  platform::SetDevice(std::make_unique<OtherPhone>());
  EXPECT_EQ(AndroidNativeVolumeService::GetVolume(), 0);
  EXPECT_FLOAT_EQ(AndroidNativeVolumeService::GetSystemVolume(), 0.0f);
  EXPECT_TRUE(engine::Log::Contains("[AndroidNativeVolumeService] Could not read Audio Manager"));
}

TEST_F(StoreFixture, PermissionAnswersReachTheHubOnTheMainThreadAtALaterFrame) {
  const std::string mic = "android.permission.RECORD_AUDIO";
  // Each permission has a marker of its own: the prefix followed by the full permission name.
  const std::string marker = PermissionsController::SP_KEY_USER_REFUSED_PERMISSION_ONCE_PREFIX + mic;
  struct Case {
    platform::PermissionAnswer answer;
    const char* hubHears;
    const char* logged;
    bool marked;
  } cases[] = {
      {platform::PermissionAnswer::DeniedForGood, "NemaPermisiju", "PermissionCallback : DontAskAgain : ", true},
      {platform::PermissionAnswer::Denied, "NemaPermisiju", "PermissionCallback : PermissionDenied : ", false},
      {platform::PermissionAnswer::Granted, "ImaPermisiju", "PermissionCallback : PermissionGranted : ", false},
  };
  // DeniedForGood runs first on purpose of the check: a marker carried over from it would show up
  // in the two cases after it, which expect none.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.logged);
    Reopen();
    HubEar::heard.clear();
    auto* hub = engine::GameObject::Create("Hub");
    hub->AddComponent<Komunikacija>();
    // HubEar sits on the same object as the real hub component, so it hears the same message
    // without replacing the hub.
    hub->AddComponent<HubEar>();
    auto* controller = engine::GameObject::Create("Permissions")->AddComponent<PermissionsController>();
    ASSERT_EQ(PermissionsController::_instance, controller);
    engine::Runtime::Step(1.0 / 60);

    platform::OfflinePermissionsOrNull()->SetAnswer(mic, c.answer);
    // SetAnswer only prepares what a request will be told. The permission itself is not yet held,
    // so the check is false even in the Granted case.
    EXPECT_FALSE(controller->CheckIfUserPermissionGranted(mic));
    EXPECT_TRUE(engine::Log::Contains("PermissionLogTag, CheckIfUserPermmisionGranted : False"));
    controller->RequestUserPermission(mic);
    EXPECT_FALSE(Konstante::moguNotifikacije);
    EXPECT_TRUE(HubEar::heard.empty());  // not answered inside the request

    // One frame is enough to deliver the answer, and it must arrive exactly once.
    engine::Runtime::Step(1.0 / 60);
    ASSERT_EQ(HubEar::heard.size(), 1u);
    EXPECT_EQ(HubEar::heard[0].operation, c.hubHears);
    EXPECT_EQ(HubEar::heard[0].permission, mic);
    // The test's thread is the one that steps the runtime, so it counts as the main thread here.
    EXPECT_EQ(HubEar::heard[0].thread, std::this_thread::get_id());
    EXPECT_TRUE(engine::Log::Contains(std::string("PermissionLogTag, ") + c.logged + mic));
    EXPECT_EQ(PlayerPrefs::HasKey(marker), c.marked);
    if (c.marked) {
      EXPECT_EQ(PlayerPrefs::GetString(marker), "sss");
    }
  }
}

TEST_F(StoreFixture, PermissionAnswerWithoutAHubIsLoggedAndDropped) {
  auto* controller = engine::GameObject::Create("Permissions")->AddComponent<PermissionsController>();
  platform::OfflinePermissionsOrNull()->SetAnswer("android.permission.POST_NOTIFICATIONS",
                                                  platform::PermissionAnswer::DeniedForGood);
  // No hub object was created, so the answer has nobody to go to. The log line and the refusal
  // marker must be written all the same.
  controller->RequestUserPermission("android.permission.POST_NOTIFICATIONS");
  engine::Destroy(controller->gameObject());  // the answer outlives the asker
  engine::Runtime::Step(1.0 / 60);
  engine::Runtime::Step(1.0 / 60);
  EXPECT_TRUE(engine::Log::Contains("DontAskAgain : android.permission.POST_NOTIFICATIONS"));
  // The key is spelled out in full here, so a changed prefix, which would orphan markers already
  // saved, fails this test.
  EXPECT_TRUE(PlayerPrefs::HasKey("SP_KEY_USER_REFUSED_PERMISSION_ONCE_PREFIXandroid.permission.POST_NOTIFICATIONS"));
  EXPECT_EQ(PermissionsController::_instance, nullptr);
}

}  // namespace
