#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace uitest {
namespace {

using PointerEvents = UiTest;

Probe* Target(RectTransform* r, bool raycastTarget = true) {
  r->gameObject().AddComponent<Image>()->raycastTarget = raycastTarget;
  return r->gameObject().AddComponent<Probe>();
}

TEST_F(PointerEvents, ClickReachesTheTopMostRaycastTargetOnly) {
  // A canvas sorted in front, made first, covers the right half.
  GameObject* front = MakeCanvas("Front", 5);
  Probe* cover = Target(MakeRect("Cover", front, {0.5f, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}));
  GameObject* canvas = MakeCanvas("Canvas");
  Probe* back = Target(MakeBox("Back", canvas, {300, 200}));
  Probe* card = Target(MakeBox("Card", &back->gameObject(), {100, 100}, {-50, 0}));
  Probe* later = Target(MakeBox("Later", canvas, {60, 60}, {-50, 0}));  // a later sibling, over the card
  Probe* glass = Target(MakeBox("Glass", canvas, {300, 200}), false);   // on top, but lets events through

  Tap(150, 150);  // the later sibling
  Tap(110, 110);  // the card, outside the later sibling
  Tap(80, 240);   // only the back
  Tap(300, 150);  // the cover of the front canvas
  EXPECT_EQ(later->events, (std::vector<std::string>{"down", "up", "click"}));
  EXPECT_EQ(card->events, (std::vector<std::string>{"down", "up", "click"}));
  EXPECT_EQ(back->events, (std::vector<std::string>{"down", "up", "click"}));
  EXPECT_EQ(cover->events, (std::vector<std::string>{"down", "up", "click"}));
  EXPECT_TRUE(glass->events.empty());

  // Hidden and switched-off things take nothing; what was behind them does.
  later->gameObject().SetActive(false);
  card->GetComponent<Image>()->setEnabled(false);
  Tap(150, 150);
  EXPECT_EQ(back->events.size(), 6u);

  Tap(399, 1);
  EXPECT_TRUE(EventSystem::IsPointerOverGameObject());  // the cover reaches the corner
  EXPECT_EQ(cover->events.size(), 6u);
  front->SetActive(false);
  Frames();
  EXPECT_FALSE(EventSystem::IsPointerOverGameObject());
}

TEST_F(PointerEvents, ACanvasWithItsTapsOffIsPassedOverWithTheCanvasesInIt) {
  GameObject* back = MakeCanvas("Back");
  Probe* floor = Target(MakeBox("Floor", back, {400, 300}));
  GameObject* front = MakeCanvas("Front", 5);
  Probe* board = Target(MakeBox("Board", front, {400, 300}));
  GameObject* inner = MakeCanvas("Inner");
  inner->transform().SetParent(&front->transform(), false);
  Probe* piece = Target(MakeBox("Piece", inner, {100, 100}));
  auto* frontCanvas = front->GetComponent<Canvas>();
  auto* innerCanvas = inner->GetComponent<Canvas>();
  auto last = [](Probe* p) { return p->events.empty() ? "" : p->events.back(); };

  struct Case {
    bool frontTaps, innerTaps, innerOn;
    Probe* centre;  // what a tap in the middle (over the piece) reaches
    Probe* corner;  // what a tap beside the piece reaches
  };
  const Case cases[] = {
      {true, true, true, piece, board},
      {true, false, true, board, board},  // the inner canvas only
      {true, true, false, board, board},  // a switched-off inner canvas is not shown: nothing of it
      {false, true, true, floor, floor},  // the whole front tree, nested canvas too
      {true, true, true, piece, board},   // and back on
  };
  for (const Case& c : cases) {
    frontCanvas->receivesTaps = c.frontTaps;
    innerCanvas->receivesTaps = c.innerTaps;
    innerCanvas->setEnabled(c.innerOn);
    for (auto [x, y, want] : {std::tuple{200.f, 150.f, c.centre}, std::tuple{20.f, 20.f, c.corner}}) {
      for (Probe* p : {floor, board, piece}) p->events.clear();
      Tap(x, y);
      EXPECT_EQ(EventSystem::RaycastTop({x, y}), &want->gameObject()) << x << "," << y;
      for (Probe* p : {floor, board, piece}) EXPECT_EQ(last(p), p == want ? "click" : "") << p->name();
    }
  }

  // Taps switched off during a press: the press is let go without a click.
  for (Probe* p : {floor, board, piece}) p->events.clear();
  Input::PointerDown(20, 20);
  Frames();
  frontCanvas->receivesTaps = false;
  Input::PointerUp(20, 20);
  Frames();
  EXPECT_EQ(board->events, (std::vector<std::string>{"down", "up"}));
  EXPECT_TRUE(floor->events.empty());
}

TEST_F(PointerEvents, ButtonClicksOnlyWhenReleasedOverItself) {
  GameObject* canvas = MakeCanvas("Canvas");
  RectTransform* okRect = MakeBox("Ok", canvas, {100, 50}, {-100, 0});
  okRect->gameObject().AddComponent<Image>();
  auto* ok = okRect->gameObject().AddComponent<Button>();
  RectTransform* noRect = MakeBox("No", canvas, {100, 50}, {100, 0});
  noRect->gameObject().AddComponent<Image>();
  noRect->gameObject().AddComponent<Button>();
  Probe* screen = GameObject::Create("Screen")->AddComponent<Probe>();

  std::vector<int> opened;
  int entry = 7;
  ok->onClick.AddListener([&opened, entry] { opened.push_back(entry); });
  ok->onClick.persistentCalls().push_back({Ref<GameObject>(&screen->gameObject()), "", "HitWith", Value(3), true});
  ok->onClick.persistentCalls().push_back({Ref<GameObject>(&screen->gameObject()), "Probe", "Hit", {}, false});

  // Pressed on one button, released on the other: neither clicks.
  Input::PointerDown(100, 150);
  Frames();
  EXPECT_TRUE(ok->isPressed());
  Input::PointerMove(300, 150);
  Frames();
  Input::PointerUp(300, 150);
  Frames();
  EXPECT_FALSE(ok->isPressed());
  EXPECT_TRUE(opened.empty());

  Tap(100, 150);
  EXPECT_EQ(opened, std::vector<int>{7});
  EXPECT_EQ(screen->events, (std::vector<std::string>{"hit 3", "hit"}));

  ok->interactable = false;
  Tap(100, 150);
  EXPECT_EQ(opened.size(), 1u);
}

struct ScrollScene {
  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
  Probe* drags = nullptr;    // gets the scroll view's drag start and end calls
  Button* row = nullptr;
  int rowClicks = 0;
};

ScrollScene MakeScroll(GameObject* canvas) {
  ScrollScene s;
  RectTransform* view = UiTest::MakeBox("List", canvas, {200, 200});
  view->gameObject().AddComponent<Image>();
  s.scroll = view->gameObject().AddComponent<ScrollRect>();
  s.content = UiTest::MakeRect("Content", &view->gameObject(), {0, 1}, {1, 1}, {0.5f, 1}, {0, 1000}, {0, 0});
  s.scroll->content = Ref<RectTransform>(s.content);
  s.scroll->horizontal = false;
  RectTransform* row = UiTest::MakeRect("Row", &s.content->gameObject(), {0, 1}, {1, 1}, {0.5f, 1}, {0, 100}, {0, 0});
  row->gameObject().AddComponent<Image>();
  s.row = row->gameObject().AddComponent<Button>();
  s.drags = GameObject::Create("Shop")->AddComponent<Probe>();
  auto* trigger = view->gameObject().AddComponent<EventTrigger>();
  trigger->beginDrag.persistentCalls().push_back({Ref<GameObject>(&s.drags->gameObject()), "", "HitWith", Value(1), true});
  trigger->endDrag.persistentCalls().push_back({Ref<GameObject>(&s.drags->gameObject()), "", "HitWith", Value(0), true});
  return s;
}

TEST_F(PointerEvents, DraggingAScrollListFromAButtonScrollsWithoutClicking) {
  Screen::Set(400, 800);  // the list spans screen y 300..500
  GameObject* canvas = MakeCanvas("Canvas");
  ScrollScene s = MakeScroll(canvas);
  s.row->onClick.AddListener([&s] { ++s.rowClicks; });
  std::vector<float> reported;
  s.scroll->onValueChanged.AddListener([&reported](Vector2 p) { reported.push_back(p.y); });
  Frames();
  EXPECT_FLOAT_EQ(s.scroll->verticalNormalizedPosition(), 1);  // the top of the list

  // The press lands on the row (screen y 400..500); the first 10 pixels
  // only start the drag, the next 300 move the list.
  Input::PointerDown(200, 420);
  Frames();
  for (float y : {430.0f, 530.0f, 630.0f, 730.0f}) {
    Input::PointerMove(200, y);
    Frames();
  }
  EXPECT_EQ(s.drags->events, std::vector<std::string>{"hit 1"});
  EXPECT_TRUE(s.scroll->isDragging());
  Input::PointerUp(200, 730);
  Frames();
  EXPECT_EQ(s.drags->events, (std::vector<std::string>{"hit 1", "hit 0"}));
  EXPECT_EQ(s.rowClicks, 0);
  EXPECT_GT(s.scroll->velocity.y, 0);
  ASSERT_FALSE(reported.empty());
  EXPECT_NEAR(reported.back(), s.scroll->verticalNormalizedPosition(), 1e-5);
  // After 300 of the 800 that can scroll, plus one frame of gliding.
  float afterRelease = s.content->anchoredPosition().y;
  EXPECT_GT(afterRelease, 300);
  EXPECT_NEAR(s.scroll->verticalNormalizedPosition(), 1 - afterRelease / 800, 1e-4);

  // It glides on, slower each frame, until stopped.
  Frames(5);
  float glided = s.content->anchoredPosition().y;
  EXPECT_GT(glided, afterRelease);
  s.scroll->StopMovement();
  Frames(5);
  EXPECT_FLOAT_EQ(s.content->anchoredPosition().y, glided);
  EXPECT_EQ(s.scroll->velocity, Vector2{});

  // A tap on the row is still a click.
  s.scroll->setVerticalNormalizedPosition(1);
  Tap(200, 450);
  EXPECT_EQ(s.rowClicks, 1);
}

TEST_F(PointerEvents, ScrollPositionIsReadAndSetAsFractions) {
  Screen::Set(400, 800);
  GameObject* canvas = MakeCanvas("Canvas");
  ScrollScene s = MakeScroll(canvas);
  s.scroll->movementType = ScrollRect::MovementType::Clamped;
  s.scroll->setVerticalNormalizedPosition(0);
  EXPECT_NEAR(s.content->anchoredPosition().y, 800, 1e-3);
  s.scroll->setNormalizedPosition({0.3f, 0.25f});
  EXPECT_NEAR(s.content->anchoredPosition().y, 600, 1e-3);
  EXPECT_NEAR(s.scroll->verticalNormalizedPosition(), 0.25f, 1e-5);
  // Clamped: a drag past the end stops at the end.
  Input::PointerDown(200, 350);
  Frames();
  Input::PointerMove(200, 370);
  Frames();
  Input::PointerMove(200, 770);
  Frames();
  Input::PointerUp(200, 770);
  Frames(3);
  EXPECT_NEAR(s.scroll->verticalNormalizedPosition(), 0, 1e-4);
}

TEST_F(PointerEvents, SliderClampsRoundsAndFollowsThePointer) {
  GameObject* canvas = MakeCanvas("Canvas");
  RectTransform* r = MakeBox("Volume", canvas, {200, 20});
  r->gameObject().AddComponent<Image>();
  auto* slider = r->gameObject().AddComponent<Slider>();
  std::vector<float> told;
  slider->onValueChanged.AddListener([&told](float v) { told.push_back(v); });
  slider->maxValue = 10;
  slider->wholeNumbers = true;
  struct Case {
    float set, value;
  } cases[] = {{3.6f, 4}, {12, 10}, {-1, 0}, {2.4f, 2}, {2.2f, 2}};
  for (const Case& c : cases) {
    slider->setValue(c.set);
    EXPECT_FLOAT_EQ(slider->value(), c.value) << c.set;
  }
  EXPECT_EQ(told, (std::vector<float>{4, 10, 0, 2}));  // no word when nothing changed
  EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.2f);

  // A press at three quarters of the track.
  Tap(250, 150);
  EXPECT_FLOAT_EQ(slider->value(), 8);
  slider->wholeNumbers = false;
  slider->SetValueWithoutNotify(6.25f);
  EXPECT_FLOAT_EQ(slider->value(), 6.25f);
  EXPECT_EQ(told.size(), 5u);
}

TEST_F(PointerEvents, TextFieldTakesFocusOnTapAndKeepsItsLimit) {
  GameObject* canvas = MakeCanvas("Canvas");
  RectTransform* r = MakeBox("Name", canvas, {200, 40});
  r->gameObject().AddComponent<Image>();
  auto* field = r->gameObject().AddComponent<InputField>();
  auto* shown = MakeBox("Label", &r->gameObject(), {200, 40})->gameObject().AddComponent<Text>();
  shown->raycastTarget = false;
  field->textComponent = Ref<Text>(shown);
  field->characterLimit = 5;
  std::vector<std::string> ended;
  field->onEndEdit.AddListener([&ended](std::string t) { ended.push_back(t); });

  EXPECT_FALSE(InputField::Type("x"));  // nothing has focus yet
  Tap(200, 150);
  EXPECT_TRUE(field->isFocused());
  EXPECT_TRUE(InputField::keyboardVisible());
  EXPECT_EQ(InputField::keyboardRequests(), 1);
  InputField::Type("Mačkica");
  EXPECT_EQ(field->text(), "Mački");
  InputField::Type("\b\bx");
  EXPECT_EQ(shown->text, "Mačx");
  InputField::Submit();
  EXPECT_FALSE(field->isFocused());
  EXPECT_FALSE(InputField::keyboardVisible());
  EXPECT_EQ(ended, std::vector<std::string>{"Mačx"});
  field->setText("Tigrica");
  EXPECT_EQ(field->text(), "Tigri");
}

}  // namespace
}  // namespace uitest
