// An engine with one object in it, and a text in which to note what happens.
#pragma once

#include "support/play.h"

namespace pelora {

struct BareSceneTest : PlayTest {
  BareSceneTest() {
    StartWith([&](Object& scene) {
      thing = scene.AddChild("Thing");
      host = thing->Add<Component>();
    });
  }

  std::function<void()> Noting(const char* note) {
    return [this, note] { trace += note; };
  }
  void ChangeScene() {
    Scenes::Register("Other", [](Object&) {});
    Scenes::Load("Other");
    game->Frame();
  }

  Ref<Object> thing;
  Ref<Component> host;
  std::string trace;
};

}  // namespace pelora
