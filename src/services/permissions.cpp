#include "services/permissions.h"

#include "engine/application.h"
#include "engine/preferences.h"
#include "services/draw_order.h"
#include "services/interruption.h"
#include "widgets/widgets.h"

namespace pelora {
namespace {

class PermissionPrompt : public Interruption {
 public:
  using Interruption::Interruption;

  static inline Ref<PermissionPrompt> instance;
  Ref<Image> picture;

  void Ask(std::string_view wanted) {
    if (IsShowing()) return;
    permission = wanted;
    picture->sprite =
        LoadSprite(wanted == Permissions::kCamera ? "frame/prompts/camera" : "frame/prompts/microphone");
    Begin();
    Play("sounds/text_bubble_appear");
    Application::SendFocus(false);
  }

  void AllowPermission() {
    Preferences::SetInt(permission, 1);
    Close("sounds/ui_click");
  }
  void DenyPermission() { Close("sounds/ui_back"); }

 protected:
  void Awake() override {
    if (instance) return object.Destroy();
    instance = this;
    object.MakePersistent();
  }

 private:
  void Close(std::string_view sound) {
    End();
    Play(sound);
    Application::SendFocus(true);
  }

  std::string permission;
};

}  // namespace

bool Permissions::IsGranted(std::string_view permission) {
  return GetPlatform().permissionsGranted || Preferences::GetInt(permission) == 1;
}

void Permissions::Request(std::string_view permission) {
  if (!IsGranted(permission)) PermissionPrompt::instance->Ask(permission);
}

void AddPermissionPrompt(Object& parent, std::function<bool()> soundIsOn) {
  auto& prompt =
      parent.AddChild("PermissionPrompt").Add<PermissionPrompt>(DrawOrder::kPrompts, std::move(soundIsOn));
  AddDimmer(prompt.canvas.object);
  Object& window = AddWindow(prompt.canvas.object, "Window", {820, 980});
  PopsInWhenShown(window).unscaledTime = true;
  prompt.picture = AddDecoration(window, "Picture", "frame/prompts/microphone");
  prompt.picture->object.At(0, 140);
  Image& question = AddDecoration(window, "QuestionMark", "ui/icons/question", Vec2(180));
  question.color = Palette::kLilac;
  question.object.At(275, 345).Turned(-14);
  AddDecoration(window, "Pelora", "ui/pelora_face", Vec2(280))
      .object.Anchored(Anchor::kTopLeft, {90, -50})
      .Turned(12);
  AddRoundButton(window, "DenyPermission", Hue::Coral, "no", kMainButtonSize)
      .Calls(prompt, &PermissionPrompt::DenyPermission)
      .object.At(-180, -290);
  AddRoundButton(window, "AllowPermission", Hue::Leaf, "yes", kMainButtonSize)
      .Calls(prompt, &PermissionPrompt::AllowPermission)
      .object.At(180, -290);
}

}  // namespace pelora
