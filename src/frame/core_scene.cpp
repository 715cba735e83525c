/*
 * Builds the core scene by giving each manager a child object of its own and attaching helper
 * components to some of them. The ads and the permission prompt receive a function that reads the
 * sound switch, not its value, so they can ask again after the player has changed it.
 */
#include "frame/ads_manager.h"
#include "frame/age_consent_manager.h"
#include "frame/audio_manager.h"
#include "frame/frame_scenes.h"
#include "frame/log_manager.h"
#include "frame/remote_config_manager.h"
#include "frame/scene_manager.h"
#include "frame/transition_views.h"
#include "frame/translator.h"
#include "services/house_ads.h"
#include "services/permissions.h"

namespace pelora {
namespace {

// The object is named after the manager's type. A manager makes its whole object persistent on
// taking office, and an untolerated duplicate destroys its own, so two managers must not share
// one.
template <class T>
T& AddManager(Object& scene) {
  return scene.AddChild(TypeName(typeid(T))).Add<T>();
}

void AddSceneManager(Object& scene) {
  auto& scenes = AddManager<SceneManager>(scene);
  AddTransitions(scenes.object);
  scenes.dishActivity = LoadSprite("ui/activities/dish");
  scenes.wateringActivity = LoadSprite("ui/activities/watering");
  scenes.cakeActivity = LoadSprite("ui/activities/cake");
  scenes.sleepActivity = LoadSprite("ui/activities/sleep");
  scenes.cameraActivity = LoadSprite("ui/activities/camera");
  scenes.dressActivity = LoadSprite("ui/activities/dress");
  scenes.sheepActivity = LoadSprite("ui/activities/sheep");
  scenes.pompluActivity = LoadSprite("ui/activities/pomplu");
  scenes.cupcakesActivity = LoadSprite("ui/activities/cupcakes");
  scenes.tidyUpActivity = LoadSprite("ui/activities/tidy_up");
}

// The switch is static, so this works even with no `AudioManager` in office.
bool SoundIsOn() { return AudioManager::soundEnabled; }

}  // namespace

// They take office in this order, and the later ones read what the first has loaded.
void BuildCore(Object& scene) {
  AddManager<SaveManager>(scene);
  AddManager<LogManager>(scene);
  AddSceneManager(scene);
  AddManager<AudioManager>(scene);
  AddManager<Translator>(scene).traductionsScriptable = ScriptableTraductions::Load();
  AddManager<AnalyticsManager>(scene).object.Add<AnalyticsUploader>();
  // Its routine reports the outcome of the fetch through `AnalyticsManager`, which has been added
  // by then.
  AddManager<RemoteConfigManager>(scene);
  auto& ads = AddManager<AdsManager>(scene);
  ads.mediation = AddHouseAds(ads.object, &SoundIsOn);
  AddManager<AgeConsentManager>(scene);
  AddPermissionPrompt(scene, &SoundIsOn);
}

}  // namespace pelora
