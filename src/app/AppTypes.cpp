#include "app/AppTypes.h"

#include "account/AccountTypes.h"
#include "ads/AdsTypes.h"
#include "app/demo/Crate.h"
#include "app/demo/DemoDirector.h"
#include "app/gallery/GalleryTypes.h"
#include "app/shell/ShellOverRun.h"
#include "device/DeviceTypes.h"
#include "game/GameTypes.h"
#include "input/InputTypes.h"
#include "localization/LocalizationTypes.h"
#include "motion/MotionTypes.h"
#include "net/NetTypes.h"
#include "platform/animation/AnimationTypes.h"
#include "platform/mesh/MeshTypes.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/render/RenderTypes.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/toolkit/ToolkitTypes.h"
#include "platform/ui/UiTypes.h"
#include "record/RecordTypes.h"
#include "score/ScoreTypes.h"
#include "shell/ShellTypes.h"
#include "tasks/TasksTypes.h"

void RegisterAppTypes(platform::TypeRegistry& types) {
    platform::RegisterAnimationTypes(types);
    platform::RegisterMeshTypes(types);
    platform::RegisterPhysicsTypes(types);
    platform::RegisterUiTypes(types);
    platform::RegisterToolkitTypes(types);
    platform::RegisterRenderTypes(types);
    RegisterTasksTypes(types);
    RegisterNetTypes(types);
    RegisterAccountTypes(types);
    RegisterLocalizationTypes(types);
    RegisterShellTypes(types);
    RegisterAdsTypes(types);
    RegisterMotionTypes(types);
    RegisterInputTypes(types);
    RegisterDeviceTypes(types);
    RegisterScoreTypes(types);
    RegisterGameTypes(types);
    RegisterRecordTypes(types);
    RegisterGalleryTypes(types);
    types.Register<Crate>("Crate");
    types.Register<DemoDirector>("DemoDirector");
    types.Register<ShellOverRun>("ShellOverRun");
}
