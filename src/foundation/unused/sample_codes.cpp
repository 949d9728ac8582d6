/*
 * Wires three buttons and three texts to the play timer and to a pair of counters, one plain and
 * one tamper-evident. The timer's count is polled by a routine, while the counters are redrawn
 * when they change. The static methods store a level number and a sample container in the
 * enciphered preferences. SendLevelNoEvent joins both parts: it compares the timer's count with a
 * limit per level and remembers in the preferences what it has sent.
 */
#include "foundation/unused/sample_codes.h"

#include <algorithm>

#include "foundation/unused/play_timer.h"
#include "foundation/unused/prefs_extensions.h"
#include "platform/core/log.h"
#include "platform/scene/fields.h"
#include "platform/text/text.h"
#include "ui/controls/button_base.h"

namespace {

// These two stand where a game would put its attribution service.
struct ExampleEvent {
  explicit ExampleEvent(std::string_view /*token*/) {}
  void SetOrderId(std::string_view /*id*/) {}
};
struct ExampleTracker {
  static void Track(const ExampleEvent&) {}
};

struct TimedLevel {
  int level;
  int withinSeconds;
};
// Each row's position also picks its event token, so these rows and the tokens in BuildSettings
// must keep the same order.
constexpr std::array<TimedLevel, 3> timedLevels = {{{30, 150}, {50, 250}, {250, 1250}}};

constexpr std::string_view levelKey = "LevelNo";
constexpr std::string_view containerKey = "dataContainer";

// Writing and reading share this one list, so a member is stored and loaded under the same name. A
// new member has to be added here to be kept.
void ForEachMember(auto& data, const auto& visit) {
  visit("int1", data.int1);
  visit("int2", data.int2);
  visit("int3", data.int3);
  visit("bool1", data.bool1);
  visit("bool2", data.bool2);
  visit("bool3", data.bool3);
  visit("long1", data.long1);
  visit("long2", data.long2);
  visit("long3", data.long3);
}

}  // namespace

Json SampleCodes::DataContainer::ToJson() const {
  Json json;
  ForEachMember(*this, [&](auto name, const auto& member) { json.Set(name, member.ToJson()); });
  return json;
}

void SampleCodes::DataContainer::Populate(const Json& json) {
  ForEachMember(*this,
                [&](auto name, auto& member) { JsonMapping::FillMember(json, name, member); });
}

void SampleCodes::Describe(Fields& fields) {
  fields("buttonStartGame", buttonStartGame)("buttonStopGame", buttonStopGame);
  fields("buttonIncreaseInts", buttonIncreaseInts);
  fields("textInt", textInt)("textSafeInt", textSafeInt)("textTimer", textTimer);
}

void SampleCodes::OnFirstFrame() {
  // Instance makes the timer if there is none, so the listeners have an object to bind to.
  buttonStartGame->onClick.AddListener({TarskTimer::Instance(), &TarskTimer::StartTimer});
  buttonStopGame->onClick.AddListener({TarskTimer::Instance(), &TarskTimer::StopTimer});
  buttonIncreaseInts->onClick.AddListener({this, &SampleCodes::IncreaseInts});
  ShowInts();
  StartRoutine(KeepTimeShown());
}

Routine SampleCodes::KeepTimeShown() {
  constexpr Wait::Seconds oneSecond{1};
  for (;;) {
    // Written before the wait, so the text does not stay unset for the first second.
    UpdateTimeText();
    co_yield oneSecond;
  }
}

void SampleCodes::UpdateTimeText() {
  textTimer->SetText(TarskTimer::Instance()->SecondsPast.ToString());
}

void SampleCodes::IncreaseInts() {
  safeNum = safeNum + SafeInt(1);
  // Both counters start at 5 and grow by 1, so after one press both texts show 6.
  ++normalNum;
  ShowInts();
}

void SampleCodes::ShowInts() {
  textInt->SetText(std::to_string(normalNum));
  textSafeInt->SetText(safeNum.ToString());
}

void SampleCodes::SetLevelNo(const SafeInt& levelNo) {
  PrefsExtensions::SetToPrefs(levelNo, levelKey);
}

SafeInt SampleCodes::GetLevelNo() { return PrefsExtensions::GetFromPrefs<SafeInt>(levelKey); }

void SampleCodes::SaveDataContainer() {
  PrefsExtensions::SetToPrefs(DataContainer{5, 15, 25, false, true, false, 85, 95, 75},
                              containerKey);
}

void SampleCodes::LoadDataContainer() {
  PrefsExtensions::GetFromPrefs<DataContainer>(containerKey);
}

void SampleCodes::SendLevelNoEvent(int levelNo) {
  const auto row = std::ranges::find(timedLevels, levelNo, &TimedLevel::level);
  if (row == timedLevels.end()) return;
  const std::string sentKey = "AdjustSent_" + std::to_string(levelNo);
  if (PrefsExtensions::GetFromPrefs<bool>(sentKey)) return;
  // The limit itself still counts: level 30 is sent at 150 seconds and not at 151. A late call
  // leaves no mark in the preferences.
  if (TarskTimer::Instance()->SecondsPast > row->withinSeconds) return;

  Log::Info("SEND ADJUST EVENT : " + std::to_string(levelNo));
  // The mark is stored and flushed before sending, so a crash or a failure while sending cannot
  // lead to a second event. The price is that a failed event is not tried again.
  PrefsExtensions::SetToPrefs(true, sentKey);
  Preferences::Flush();
  SendEvent(BuildSettings::sampleEventTokens[row - timedLevels.begin()]);
}

void SampleCodes::SendEvent(std::string_view eventToken) {
  try {
    ExampleEvent event(eventToken);
    event.SetOrderId(eventToken);
    ExampleTracker::Track(event);
  } catch (...) {
    // A failure is logged and goes no further, so it cannot disturb the caller.
    Log::Error("Adjust EventLog Error.");
  }
}
