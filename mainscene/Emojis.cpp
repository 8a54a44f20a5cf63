/*
 * Reads the emoji document in two ways. At wake-up its escapes become a table of raw bytes; the
 * lookups for notifications go back to the document and return percent escapes, joined per text in
 * list order, without using the table.
 */
#include "mainscene/Emojis.h"

#include <optional>

#include "engine/base/Log.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Resources.h"
#include "engine/formats/XmlDocument.h"

namespace {
int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// "\xF0\x9F..." to the bytes it escapes.
std::string Bajtovi(const std::string& escaped) {
  std::string out;
  // An escape takes four characters, so the loop ends where fewer remain; characters outside a
  // complete escape are dropped.
  for (size_t i = 0; i + 3 < escaped.size(); ++i) {
    if (escaped[i] == '\\' && escaped[i + 1] == 'x' && Hex(escaped[i + 2]) >= 0 && Hex(escaped[i + 3]) >= 0) {
      // For \xF0 the digits give 15 * 16 + 0 = 240, the byte F0.
      out += static_cast<char>(Hex(escaped[i + 2]) * 16 + Hex(escaped[i + 3]));
      i += 3;
    }
  }
  return out;
}

// The text of the root's children in document order, so a position serves as the EmojiType value.
// No value means the document could not be loaded or parsed, unlike an empty list.
std::optional<std::vector<std::string>> Dokument() {
  auto text = engine::Resources::LoadText(Emojis::kAset);
  if (!text) return std::nullopt;
  auto parsed = engine::XmlDocument::Parse(*text);
  if (!parsed) {
    engine::Log::Error(std::string("Emojis: ") + Emojis::kAset + " is not a document: " + parsed.error.reason);
    return std::nullopt;
  }
  engine::XmlNode root = parsed.document->Root();
  std::vector<std::string> out;
  for (const engine::XmlNode& child : root.Children()) out.push_back(child.InnerText());
  return out;
}
}  // namespace

void Emojis::Awake() {
  pomocniVelikiString.clear();
  if (auto d = Dokument()) {
    for (auto& e : *d) pomocniVelikiString.push_back(Bajtovi(e));
  }
  // Cuts or pads to 824 entries, so indexes 0 to 823 exist even after a failed read and the empty
  // entry lands at 824.
  pomocniVelikiString.resize(kBrojEmojija);
  pomocniVelikiString.emplace_back();
}

void Emojis::Start() { emojisInstance = this; }

void Emojis::OnDestroy() { emojisInstance.Clear(this); }

std::string Emojis::VratiEmoji(EmojiType emojiTip) {
  // Read anew on every lookup: a booking pass asks for a handful.
  auto d = Dokument();
  int n = static_cast<int>(emojiTip);
  if (!d || n < 0 || n >= static_cast<int>(d->size())) return "";
  std::string s = (*d)[static_cast<size_t>(n)];
  // \xF0\x9F becomes %F0%9F; the search resumes one further on because the replacement is a single
  // character.
  for (size_t at = s.find("\\x"); at != std::string::npos; at = s.find("\\x", at + 1)) s.replace(at, 2, "%");
  return s;
}

std::string Emojis::Spoji(int notif, bool pre) {
  std::string out;
  if (notif >= 0 && notif < static_cast<int>(notifEmotikoni.size())) {
    auto& e = notifEmotikoni[static_cast<size_t>(notif)];
    for (EmojiType t : pre ? e.nizEmotikonaPreNotifikacije : e.nizEmotikonaPosleNotifikacije) out += VratiEmoji(t);
  }
  return out + " ";
}

std::string Emojis::VratiEmotikonePreNotifikacije(int notif) { return Spoji(notif, true); }
std::string Emojis::VratiEmotikonePosleNotifikacije(int notif) { return Spoji(notif, false); }

ENGINE_CLASS(Emojis, engine::Component)
    .Field(ENGINE_FIELD(Emojis, notifEmotikoni));
