#include "minigames/MinigamesInstall.h"

#include "engine/serial/TypeRegistry.h"
#include "minigames/CutObjAnimCom.h"
#include "minigames/GamePlayAddtion_ShowHide.h"
#include "minigames/GamePlayAddtion_Trans.h"
#include "minigames/QGamePlayCell.h"
#include "minigames/QGamePlayContext.h"

namespace Qiro {
namespace {

void RegisterRulePuzzleTypes(engine::TypeRegistry& registry) {
    registry.Component<QGamePlayContext>("QGamePlayContext")
        .EnumField("playType", &QGamePlayContext::playType,
                   {{"GameAnge", PlayType::GameAnge},
                    {"GameMms", PlayType::GameMms},
                    {"GamePinTu", PlayType::GamePinTu},
                    {"GameOrderCount", PlayType::GameOrderCount}})
        .Field("mtIndex", &QGamePlayContext::mtIndex)
        .Field("audioName", &QGamePlayContext::audioName)
        .Message("UpdateItemFunc", &QGamePlayContext::UpdateItemFunc)
        .Message("JudgeFunc", [](QGamePlayContext& context) { context.JudgeFunc(); });
    registry.Abstract<QIGamePlayCell>("QIGamePlayCell")
        .Field("gamePlayAddtion", &QIGamePlayCell::gamePlayAddtion)
        .Field("index", &QIGamePlayCell::index);
    registry.Component<QGamePlayCell>("QGamePlayCell")
        .Extends<QIGamePlayCell>()
        .Field("isUp", &QGamePlayCell::isUp)
        .Field("isResponseClick", &QGamePlayCell::isResponseClick)
        .Message("UpdateItem", [](QGamePlayCell& cell, int value) { cell.UpdateItem(value); });

    registry.Abstract<IGamePlayAddtion>("IGamePlayAddtion");
    registry.Component<GamePlayAddtion_ShowHide>("GamePlayAddtion_ShowHide").Extends<IGamePlayAddtion>();
    registry.Component<GamePlayAddtion_Trans>("GamePlayAddtion_Trans")
        .Extends<IGamePlayAddtion>()
        .EnumField("GamePlaySelfType", &GamePlayAddtion_Trans::GamePlaySelfType,
                   {{"Rotate", QGamePlaySelfType::Rotate}, {"MoveY", QGamePlaySelfType::MoveY}, {"MoveX", QGamePlaySelfType::MoveX}})
        .Field("value", &GamePlayAddtion_Trans::value);
    registry.Component<CutObjAnimCom>("CutObjAnimCom")
        .Extends<IGamePlayAddtion>()
        .Field("isVertical", &CutObjAnimCom::isVertical)
        .Field("offsetDis", &CutObjAnimCom::offsetDis)
        .Field("showCount", &CutObjAnimCom::showCount)
        .Field("initIndex", &CutObjAnimCom::initIndex);
}

}  // namespace

void RegisterMinigamesTypes() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    RegisterRulePuzzleTypes(engine::TypeRegistry::Get());
}

void InstallMinigames(engine::Engine&) { RegisterMinigamesTypes(); }

}  // namespace Qiro
