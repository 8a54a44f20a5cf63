#pragma once
// The emoji that frame each call-back notification's text. The emoji
// document ("Emoji/Emoji") holds each emoji as escaped UTF-8 bytes; the
// device's decoder turns them back into characters.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/SceneRecord.h"

class Emojis : public engine::Component {
 public:
  enum class EmojiType : int {
#define EMOJI(ime, vrednost) ime = (vrednost),
#include "mainscene/EmojiType.inc"
#undef EMOJI
  };
  static constexpr int kBrojEmojija = 824;
  static constexpr const char* kAset = "Emoji/Emoji";

  // The emoji put before and after text n of the notification document.
  struct Emotikoni {
    std::string ime_notifikacije;  // a label for the scene's author
    std::vector<EmojiType> nizEmotikonaPreNotifikacije;
    std::vector<EmojiType> nizEmotikonaPosleNotifikacije;
    static constexpr auto kFields = std::make_tuple(ENGINE_FIELD(Emotikoni, ime_notifikacije),
                                                    ENGINE_FIELD(Emotikoni, nizEmotikonaPreNotifikacije),
                                                    ENGINE_FIELD(Emotikoni, nizEmotikonaPosleNotifikacije));
  };

  static inline engine::InstanceSlot<Emojis> emojisInstance;

  // Entry n: the emoji of EmojiType n as its UTF-8 bytes; the last is empty.
  std::vector<std::string> pomocniVelikiString;
  std::vector<Emotikoni> notifEmotikoni;  // entry n belongs to text n

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // The document's escapes for one emoji, "\x" turned into "%"; "" when
  // the document lacks it.
  std::string VratiEmoji(EmojiType emojiTip);
  // The escapes of the emoji before (after) text `notif`, then one blank;
  // just the blank when the text has no list.
  std::string VratiEmotikonePreNotifikacije(int notif);
  std::string VratiEmotikonePosleNotifikacije(int notif);

 private:
  std::string Spoji(int notif, bool pre);
};
