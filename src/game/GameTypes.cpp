/*
 * Binds the game's C++ types to string names in the platform's type registry. Value types nested
 * in components go through RegisterStruct, components through Register. The fields and methods of
 * a type are listed in its own static Describe, so a new field means a change in that class, while
 * a new class also needs an entry here.
 */
#include "game/GameTypes.h"

#include "game/EndPanelJazz.h"
#include "game/FitSceneView.h"
#include "game/GameIntroPanelController.h"
#include "game/GameManager.h"
#include "game/IntroText.h"
#include "game/Issue.h"
#include "game/IssueGenerator.h"
#include "game/IssuePart.h"
#include "game/LinkedIssue.h"
#include "game/LocalizedLabel.h"
#include "game/MathButton.h"
#include "game/OnStreamingLevelLoaded.h"
#include "game/OrderedButton.h"
#include "game/OrderedTapsMinigame.h"
#include "game/SetButtonLocation.h"
#include "game/ShownElements.h"
#include "game/WaitForButtonEnable.h"
#include "game/WaitForSceneLoadButton.h"
#include "platform/scene/TypeRegistry.h"

void RegisterGameTypes(platform::TypeRegistry& types) {
    types.RegisterStruct<GameManager::PhaseSceneList>("PhaseSceneList");
    types.RegisterStruct<GameManager::IssueTypeImage>("IssueTypeImage");
    types.RegisterStruct<IssueGenerator::SceneIssueInfo>("SceneIssueInfo");
    // The registered name differs from the C++ name for these two: Element is known as
    // "ShownElement" and Drawing as "ShownDrawing", so renaming the class does not rename what the
    // registry knows.
    types.RegisterStruct<ShownElements::Element>("ShownElement");
    types.RegisterStruct<ShownElements::Drawing>("ShownDrawing");
    types.Register<GameManager>("GameManager");
    types.Register<IssueGenerator>("IssueGenerator");
    types.Register<Issue>("Issue");
    types.Register<IssuePart>("IssuePart");
    types.Register<LinkedIssue>("LinkedIssue");
    types.Register<MiniGameBase>("MiniGameBase");
    types.Register<OrderedTapsMinigame>("OrderedTapsMinigame");
    types.Register<OrderedButtonBase>("OrderedButtonBase");
    types.Register<OrderedButton>("OrderedButton");
    types.Register<MathButton>("MathButton");
    types.Register<SetButtonLocation>("SetButtonLocation");
    types.Register<IntroText>("IntroText");
    types.Register<GameIntroPanelController>("GameIntroPanelController");
    types.Register<EndPanelJazz>("EndPanelJazz");
    types.Register<WaitForButtonEnable>("WaitForButtonEnable");
    types.Register<WaitForSceneLoadButton>("WaitForSceneLoadButton");
    types.Register<OnStreamingLevelLoaded>("OnStreamingLevelLoaded");
    types.Register<FitSceneView>("FitSceneView");
    types.Register<LocalizedLabel>("LocalizedLabel");
    types.Register<ShownElements>("ShownElements");
}
