/*
 * Splits a reward's amount over a few icons and flies them to a target. CreateFxUI plays the
 * opening sound and the number, then schedules one CreateFxSingle per icon, each a little later
 * than the last, and returns a task that waits for them all. An icon grows, moves, pulses the
 * target and reports its share, and a failure in its show does not hold that report back.
 */
#include "data/rewards/reward_move_data.h"

#include <algorithm>

#include "foundation/audio/audio_manager_extension.h"
#include "foundation/lifecycle/lifecycle_emitter.h"
#include "foundation/lifecycle/wait_and_do_util.h"
#include "foundation/services.h"
#include "foundation/tween/tween_utils.h"
#include "platform/core/random.h"
#include "platform/scene/fields.h"
#include "ui/effects/floating_number_ui.h"
#include "ui/popups/popup_manager.h"

namespace {

Ref<SceneObject> PopupCanvas() { return Services::popupManager()->Canvas()->GetObject(); }

}  // namespace

void RewardMoveDataSO::Describe(Fields& fields) {
  fields("scaleUpTD", scaleUpTD)("moveTD", moveTD)("targetPanelScaleTD", targetPanelScaleTD);
  fields("maxInstanceCount", maxInstanceCount)("delayBetweenInstances", delayBetweenInstances);
  fields("instanceRandomStartPosDiff", instanceRandomStartPosDiff);
  fields("reachTargetFxTemplates", reachTargetFxTemplates)("textTemplate", textTemplate);
  fields("appearAudio", appearAudio)("reachTargetAudio", reachTargetAudio);
}

Task<> RewardMoveDataSO::CreateFxUI(int count, Vec2 startPos, Vec2 endPos,
                                    Template<Transform> rewardTemplate, Ref<Transform> targetPanel,
                                    Action<int> OnSingleInstanceReach) {
  AudioManagerExtension::Play(appearAudio);
  if (textTemplate) Instantiate(textTemplate, {PopupCanvas(), Vec3(startPos, 0)})->Init(count);

  // Never more icons than units, so each share is at least 1. A count of zero makes no icons, and
  // the division below is not reached.
  const int iconCount = std::min(count, maxInstanceCount);
  std::vector<AnyTask> icons;
  for (int i = 0; i < iconCount; ++i) {
    // The last icon takes the remainder: 13 over five icons gives 2, 2, 2, 2 and 5.
    const int amount = count / iconCount + (i == iconCount - 1 ? count % iconCount : 0);
    // Captures copies, since it runs after CreateFxUI has returned. The canvas is looked up only
    // when the icon starts, so a late icon gets the one in use then.
    const auto start = [=, this] {
      const Vec2 offset = Random::Shared().InsideUnitCircle() * instanceRandomStartPosDiff;
      return CreateFxSingle(amount, rewardTemplate, startPos, offset, endPos, targetPanel,
                            PopupCanvas(), OnSingleInstanceReach);
    };
    icons.emplace_back(qRn_Utils::WaitAndDoUtil::WaitAndDoAsync(
        LifecycleEmitter::instance, delayBetweenInstances * static_cast<float>(i), start));
  }
  return WhenAll(icons);
}

Task<> RewardMoveDataSO::CreateFxSingle(int amountIn, Template<Transform> iconTemplate,
                                        Vec2 startPos, Vec2 anchoredPos, Vec2 endPos,
                                        Ref<Transform> targetPanel, Ref<SceneObject> parent,
                                        Action<int> OnReach) {
  Ref<Transform> icon;
  try {
    icon = Instantiate(iconTemplate, {parent, Vec3(startPos, 0)});
    icon->GetComponent<RectElement>()->SetAnchoredPosition(anchoredPos);
    co_await TweenUtils::DOScale(icon, scaleUpTD).Ended();
    // moveTD is shared by all icons, so the target is written right before the move is started,
    // with no wait in between for another icon to overwrite it.
    moveTD.valueV3 = Vec3(endPos, 0);
    co_await TweenUtils::DOMove(icon, moveTD).Ended();
    if (targetPanel) Pulse(targetPanel);
    for (const Template<>& effect : reachTargetFxTemplates) {
      Instantiate(effect, {parent, Vec3(endPos, 0)});
    }
  } catch (const std::exception&) {
    // The icon is only for show: its amount is reported all the same.
  }
  if (icon) icon->GetObject().Destroy();
  OnReach(amountIn);
}

void RewardMoveDataSO::Pulse(Ref<Transform> targetPanel) const {
  // Landings can come faster than a pulse lasts. The id set below lets this call find the earlier
  // pulse and end it, so that two never scale the panel together.
  Tweens::Kill(targetPanel);
  TweenUtils::DOScale(targetPanel, targetPanelScaleTD).SetId(targetPanel);
  AudioManagerExtension::Play(reachTargetAudio);
}
