#pragma once

#include "foundation/save/safe_values.h"
#include "foundation/save/serialization.h"
#include "platform/scene/component.h"

class ButtonBase;
class Text;

/// Shows how the tamper-evident values, the enciphered preferences and the play timer are used.
class SampleCodes final : public Component {
  using Codec = Tarsk::TarskLibs::Utils::SerializationExtensions;

 public:
  struct DataContainer {
    Json ToJson() const;
    void Populate(const Json& json);
    static constexpr bool isNullable = true;

    SafeInt int1, int2, int3;
    SafeBool bool1, bool2, bool3;
    SafeLong long1, long2, long3;
  };

  void Describe(Fields& fields) override;

  void UpdateTimeText();
  void IncreaseInts();

  static void SetLevelNo(const SafeInt& levelNo);
  static SafeInt GetLevelNo();
  static void SaveDataContainer();
  static void LoadDataContainer();

  /// Sends the level's event once, if the level was reached in good time.
  static void SendLevelNoEvent(int levelNo);
  static void SendEvent(std::string_view eventToken);

  /// Shows the two calls, and keeps neither text.
  static void Serialize(const std::string& key, const auto& value) {
    Codec::Serialize(key);
    Codec::Serialize(value);
  }
  template <class T>
  static Decoded<T> Deserialize(std::string_view encodedData) {
    return Codec::Deserialize<T>(encodedData);
  }

 private:
  void OnFirstFrame() override;
  void ShowInts();
  Routine KeepTimeShown();

  Ref<ButtonBase> buttonStartGame;
  Ref<ButtonBase> buttonStopGame;
  Ref<ButtonBase> buttonIncreaseInts;
  Ref<Text> textInt;
  Ref<Text> textSafeInt;
  Ref<Text> textTimer;
  SafeInt safeNum = 5;
  int normalNum = 5;
};
