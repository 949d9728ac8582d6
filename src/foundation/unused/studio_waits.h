/*
 * Lends the studio namespace the shared WaitAndDo, and adds a variant that passes DoAfter a wait
 * in real seconds.
 */
#pragma once

#include "foundation/lifecycle/wait_and_do_util.h"

namespace TarskStudio::TarskLibs::Utilities::WaitAndDoUtil {

using qRn_Utils::WaitAndDoUtil::WaitAndDo;

inline RoutineHandle WaitAndDoRealtime(Ref<Component> host, float waitTime, Action<> action) {
  return qRn_Utils::WaitAndDoUtil::DoAfter(host, Wait::RealSeconds{waitTime}, std::move(action));
}

}  // namespace TarskStudio::TarskLibs::Utilities::WaitAndDoUtil
