/*
 * Checks that each kind of singleton yields one shared object: the first component alive in the
 * scene, an asset loaded by its type's name, or the one console page that is open. The component
 * and the asset need the engine's fixture, while the console pages are tested without it.
 */
#include "foundation/unused/singletons.h"

#include "foundation/unused/console_options.h"
#include "platform/scene/content_files.h"
#include "platform/scene/fields.h"
#include "support/engine_test.h"

namespace {

using Singletons = EngineTest;

struct Sun : SingletonBehaviour<Sun> {};

struct TuningSO : SingletonDataAsset<TuningSO> {
  void Describe(Fields& fields) override { fields("speed", speed); }
  void OnInitialize() override { speed *= 2; }
  int speed = 0;
};

struct Cheats : ConsoleOptions_ContainerBaseGeneric<Cheats> {};
struct Sounds : ConsoleOptions_ContainerBaseGeneric<Sounds> {};

TEST_F(Singletons, KeepTheFirstComponentForAsLongAsItLives) {
  const auto make = [] { return Scenes::CreateObject("Sun")->AddComponent<Sun>(); };
  const Ref<Sun> first = make();
  const Ref<Sun> second = make();
  RunFrames();
  EXPECT_TRUE(first && !second && Sun::instance() == first);

  first->GetObject().Destroy();
  RunFrames();
  const Ref<Sun> third = make();
  RunFrames();
  EXPECT_TRUE(third && Sun::instance() == third);
}

TEST_F(Singletons, LoadTheAssetOfTheirNameOnce) {
  EXPECT_FALSE(TuningSO::Instance());
  folder.Write("assets/TuningSO.json", R"({"speed": 3})");
  ContentFiles::Overlay(folder.Path());
  // The first call loads the asset and doubles 3 to 6; a second initialization would make it 12.
  TuningSO::Instance();
  EXPECT_EQ(TuningSO::Instance()->speed, 6);
}

TEST(ConsoleOptions, ShowOnePageAtATime) {
  Cheats::Open();
  Sounds::Open();
  // Opening a page that is already open neither lists it twice nor closes it.
  Sounds::Open();
  EXPECT_THAT(DebugConsole::OptionContainers(), testing::ElementsAre(&Sounds::instance()));
  EXPECT_FALSE(Cheats::instance().isOpen());

  ConsoleOptions_ContainerBase::Close();
  EXPECT_THAT(DebugConsole::OptionContainers(), testing::IsEmpty());
  Sounds::Open();
  EXPECT_TRUE(Sounds::instance().isOpen());
}

}  // namespace
