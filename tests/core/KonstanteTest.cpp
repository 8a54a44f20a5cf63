// The shared state holder: the dialog registry, the start values and their
// return on a process reset, the fixed tables, and the driver's view.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "core/Konstante.h"
#include "engine/base/ProcessState.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Json.h"

namespace {

// One run of dialog openings and closings, played in order from an empty registry, with the names
// that must be left and the flag that goes with them.
struct DialogCase {
  const char* name;
  std::vector<std::pair<bool, std::string>> steps;  // true: activate
  std::vector<std::string> left;
  bool active;
};

TEST(Konstante, DialogRegistry) {
  // Names are matched without regard to letter case, and openings are not counted: "Quit" opened
  // twice is gone after one close. An empty name is registered like any other. Closing a name that
  // is not there changes nothing and leaves the flag to the dialogs still open.
  const DialogCase cases[] = {
      {"A then B, A closed", {{true, "A"}, {true, "B"}, {false, "A"}}, {"B"}, true},
      {"A then B, both closed", {{true, "A"}, {true, "B"}, {false, "A"}, {false, "B"}}, {}, false},
      {"closed in other letter case", {{true, "Rate1"}, {false, "RATE1"}}, {}, false},
      {"twice, closed once", {{true, "Quit"}, {true, "Quit"}, {false, "Quit"}}, {}, false},
      {"never registered, list empty", {{false, "Quit"}}, {}, false},
      {"never registered, another open", {{true, "Quit"}, {false, "Rate2"}}, {"Quit"}, true},
      {"empty name", {{true, ""}}, {""}, true},
  };
  for (const DialogCase& c : cases) {
    // The registry is static, so each case has to begin with a reset or it would inherit the names
    // of the one before.
    engine::ProcessState::ResetAll();
    for (auto& [open, name] : c.steps) open ? Konstante::ActivateDialog(name) : Konstante::DeactivateDialog(name);
    EXPECT_EQ(Konstante::activeDialogs, c.left) << c.name;
    EXPECT_EQ(Konstante::dialogActive, c.active) << c.name;
  }
}

TEST(Konstante, StartValuesComeBackOnAProcessReset) {
  Konstante::level = 17;
  Konstante::prviputMainScene = false;
  Konstante::defaultJezik = "Srpski";
  Konstante::BellyBlendShapeWeight = 5;
  Konstante::tipStora = Konstante::TipStora::Amazon;
  // A change inside a vector counts as well: the reset must bring back the contents, not just the
  // vector itself.
  Konstante::dobitakCoinShop[0] = 1;
  Konstante::pozModela1 = {};
  int heard = 0;
  // The listener holds a reference to a local variable. If it survived the reset, the Raise below
  // would count it, and a Raise after this test would write to a variable that is gone.
  Konstante::sceneChangeStart.Add([&] { ++heard; });
  Konstante::prilagodiPozicijuNativeBtnSpavaca = std::make_shared<engine::Event<NativeButtonSpavaca::PozicijaNativeBtnSpavaca>>();

  engine::ProcessState::ResetAll();
  EXPECT_EQ(Konstante::level, 1);
  EXPECT_TRUE(Konstante::prviputMainScene);
  EXPECT_EQ(Konstante::defaultJezik, "Engleski");
  // This field was not changed above. Here the start value itself is checked, as with several of
  // the lines that follow.
  EXPECT_EQ(Konstante::versionTest, "3.0.2");
  EXPECT_EQ(Konstante::BellyBlendShapeWeight, 60.0f);
  EXPECT_EQ(Konstante::tipStora, Konstante::TipStora::GooglePlay);
  EXPECT_EQ(Konstante::currentMicPermissionState, Konstante::micPermissionState::Undeterment);
  EXPECT_EQ(Konstante::trenutnaVerzijaIgre, -1);
  EXPECT_EQ(Konstante::adCalltoActionFace, "Install now");
  EXPECT_EQ(Konstante::dobitakCoinShop, (std::vector<int>{25000, 200, 4000, 10000, 20000, 40000, 100000}));
  EXPECT_EQ(Konstante::pozModela1.y, -1.031f);
  Konstante::sceneChangeStart.Raise();
  EXPECT_EQ(heard, 0);
  EXPECT_EQ(Konstante::prilagodiPozicijuNativeBtnSpavaca, nullptr);
}

TEST(Konstante, FixedTables) {
  EXPECT_EQ(Konstante::numpadFigures, (std::vector<char>{'1', '2', '3', 'A', 'B', 'C', 'D', 'E', 'F', 'G'}));
  EXPECT_EQ(Konstante::displayOrderKrzna, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(Konstante::displayOrderMaske.size(), 21u);
  EXPECT_EQ(Konstante::displayOrderMaske.back(), 20);
  EXPECT_EQ(Konstante::displayOrderOutfiti.size(), 32u);
  EXPECT_EQ(Konstante::displayOrderKostimi[10], 16);
  // The bathroom's size 4 faces the same way with another angle.
  EXPECT_EQ(Konstante::rotModelaKup4.y, 180.0f);
  for (auto* r : {&Konstante::rotModelaKup1, &Konstante::rotModelaKup3, &Konstante::rotModelaKup6})
    EXPECT_EQ(r->y, -180.0f);
  // Exact comparison of floats works here because the values are stored as written, with no
  // arithmetic on the way.
  EXPECT_EQ(Konstante::velSlusalicaZaVelicinu3.x, 0.7f);
  EXPECT_EQ(Konstante::pozSlusalicaZaVelicinu2.y, 0.0259f);
  EXPECT_EQ(Konstante::pozModelaSpav5.x, 0.0109024f);
  EXPECT_EQ(Konstante::velModelaDressUp.z, 1.6f);
}

// Moves a field off any start value; a field of a new type needs a line here.
template <class T>
void Disturb(T& v) {
  // The bool branch has to come first, since bool is an arithmetic type too and would otherwise be
  // handled by adding 1, which leaves true as true. The last branch depends on T, so it stops the
  // build only when a field of an unlisted type is really used.
  if constexpr (std::is_same_v<T, bool>) v = !v;
  else if constexpr (std::is_arithmetic_v<T>) v += 1;
  else if constexpr (std::is_enum_v<T>) v = static_cast<T>(static_cast<int>(v) + 1);
  else if constexpr (std::is_same_v<T, std::string>) v += "~";
  else if constexpr (std::is_same_v<T, engine::Vector3>) v.x += 1;
  else static_assert(sizeof(T) == 0, "teach Disturb the new field's type");
}
// One more default element makes the length differ, whatever the vector held.
template <class T>
void Disturb(std::vector<T>& v) { v.emplace_back(); }
// A fresh object differs from a null start and from any pointer held before.
template <class T>
void Disturb(std::shared_ptr<T>& v) { v = std::make_shared<T>(); }
// An event has no value to change, so it gets one listener that does nothing.
template <class... A>
void Disturb(engine::Event<A...>& e) { e.Add([](A...) {}); }

template <class T>
bool Same(const T& a, const T& b) { return a == b; }
// Events are compared by their number of listeners, which is what Disturb changes.
template <class... A>
bool Same(const engine::Event<A...>& a, const engine::Event<A...>& b) { return a.Count() == b.Count(); }

// One field of the table with its type hidden behind functions, so that fields of all types can be
// walked in a single loop.
struct TableRow {
  const char* name;
  bool readable;
  std::function<void()> disturb;
  std::function<bool()> atStart;
  std::function<engine::Json()> startAsRead;  // readable fields only
};

template <class T>
TableRow Row(const char* name, T* field, T start) {
  // The start value is shared between the functions that compare and write it, and they outlive
  // this call. The field is captured as a pointer, which stays good because it points to a static
  // member.
  auto held = std::make_shared<T>(std::move(start));
  TableRow r{name, engine::HasFieldCodec<T>, [field] { Disturb(*field); }, [field, held] { return Same(*field, *held); }, {}};
  // The writer is compiled only for types that have a codec. For the others startAsRead stays
  // empty and must not be called.
  if constexpr (engine::HasFieldCodec<T>) r.startAsRead = [held] {
      engine::Json out;
      engine::FieldCodec<T>::Write(*held, out);
      return out;
    };
  return r;
}

// Seen from inside the class, as the reset sees the table, so that start
// values name its enums the same way.
struct FieldTable : Konstante {
  static std::vector<TableRow> Rows() {
    std::vector<TableRow> rows;
// The included list calls this macro once for each field, so the rows come from the list itself
// and not from a copy. The trailing arguments let a start value contain commas, as a braced list
// does.
#define KONSTANTA(T, name, ...) rows.push_back(Row<T>(#name, &Konstante::name, __VA_ARGS__));
#include "core/KonstanteFields.inc"
    return rows;
  }
};

TEST(Konstante, EveryFieldOfTheTableIsReadAndComesBackOnAReset) {
  const engine::ClassInfo* info = engine::Classes::Find("Konstante");
  ASSERT_NE(info, nullptr);
  // Earlier tests in the same process may have changed the statics, so the start values are
  // restored before they are compared.
  engine::ProcessState::ResetAll();
  std::vector<TableRow> rows = FieldTable::Rows();
  size_t readable = 0;
  for (TableRow& r : rows) {
    const engine::StaticInfo* s = info->FindStatic(r.name);
    // This works both ways: a field with a codec must be known to the driver, and one without must
    // not be.
    ASSERT_EQ(s != nullptr, r.readable) << r.name;
    EXPECT_TRUE(r.atStart()) << r.name;
    if (s) {
      EXPECT_EQ(engine::ValueOf(*s), r.startAsRead()) << r.name;
    }
    r.disturb();
    // Proves that the disturbance took effect. Without it the check after the reset could pass on
    // a field that was never moved.
    EXPECT_FALSE(r.atStart()) << r.name;
    if (s) {
      ++readable;
      // The driver reads this very field, not a neighbour.
      EXPECT_NE(engine::ValueOf(*s), r.startAsRead()) << r.name;
    }
  }
  // The loop only finds table fields the driver lacks. Comparing the counts finds the opposite, a
  // static the driver knows but the table does not.
  EXPECT_EQ(info->statics.size(), readable) << "a field read by the driver is not in the table";

  engine::ProcessState::ResetAll();
  // The rows were built before the reset but point to the fields themselves, so they see the
  // restored values.
  for (TableRow& r : rows) EXPECT_TRUE(r.atStart()) << r.name << " kept its value across the reset";
}

TEST(Konstante, DriverReadsTheFields) {
  const engine::ClassInfo* info = engine::Classes::Find("Konstante");
  ASSERT_NE(info, nullptr);
  Konstante::level = 7;
  EXPECT_EQ(engine::ValueOf(*info->FindStatic("level")), 7);
  // This field and the next two are read at their start values. The tests above that change them
  // finish with a reset.
  EXPECT_EQ(engine::ValueOf(*info->FindStatic("defaultJezik")), "Engleski");
  // An enum is read as its number, and a vector, just below, as an array of three.
  EXPECT_EQ(engine::ValueOf(*info->FindStatic("tipStora")), 0);
  EXPECT_EQ(engine::ValueOf(*info->FindStatic("rotModelaKuh2")), (engine::Json{8.0, 180.0, 0.0}));
  // The driver can also write: set takes a Json value, reports success, and changes the static
  // itself.
  EXPECT_TRUE(info->FindStatic("blockAllClicks")->set(engine::Json(true)));
  EXPECT_TRUE(Konstante::blockAllClicks);
  EXPECT_EQ(info->FindStatic("sceneChangeStart"), nullptr);  // events are not values
}

}  // namespace
