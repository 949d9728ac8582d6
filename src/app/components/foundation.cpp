/*
 * Registers the foundation components under their content names. The using declaration shortens
 * the calls; the class itself is still given as the template argument, since a string alone could
 * not select a type.
 */
#include "app/components.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/particle_auto_destroyer.h"
#include "foundation/unused/experiments.h"
#include "foundation/unused/routine_manager.h"
#include "foundation/unused/sample_codes.h"
#include "platform/scene/component_types.h"

void RegisterFoundationComponents() {
  using ComponentTypes::Register;
  Register<AudioManager>("AudioManager");
  Register<ParticleAutoDestroyer>("ParticleAutoDestroyer");

  // No content uses these.
  Register<TarskStudio::TarskLibs::Utilities::RoutineManager>("RoutineManager");
  Register<SampleCodes>("SampleCodes");
  Register<test>("test");
}
