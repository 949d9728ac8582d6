#include "app/game.h"
#include "platform/scene/content_files.h"
#include "platform/scene/object_builder.h"
#include "platform/scene/template_expansion.h"
#include "support/engine_test.h"

namespace {

using ShippedContent = EngineTest;

// A template is read only when it is first needed, which for some is a rare moment in a player's
// life.
TEST_F(ShippedContent, EveryTemplateThatStandsAloneBuilds) {
  Game::RegisterComponents();
  for (const auto& file : ContentFiles::All(ContentFiles::Kind::objectTemplate)) {
    // Parts, and whatever takes parameters, are built with the templates and levels that use them.
    if (file.path.parent_path().filename() == "parts" || file.Read().Find("parameters")) continue;
    EXPECT_NO_THROW(BuildObjects({&ExpandedTemplate(file.name), 1}, file.label)) << file.label;
  }
}

}  // namespace
