/*
 * Tells the type registry the names under which content refers to the mini-games' components,
 * fields, enum values and messages, and the members those names stand for. RegisterMinigamesTypes
 * runs one function for each group of types and does so once per process; InstallMinigames only
 * calls it. Fields shared by several types are registered on their base, and a derived type names
 * that base with Extends. Bases come before the types that extend them. AfterRead ties a type to
 * its check in MinigamesChecks.
 */
#include "minigames/MinigamesInstall.h"

#include "engine/fsm/FsmFieldTraits.h"
#include "engine/render/SpriteField.h"
#include "engine/serial/MessageCallField.h"
#include "engine/serial/TypeRegistry.h"
#include "minigames/Camera_Move_Size.h"
#include "minigames/CutObjAnimCom.h"
#include "minigames/demo.h"
#include "minigames/ExternalBtn.h"
#include "minigames/GamePlayAddtion_ShowHide.h"
#include "minigames/GamePlayAddtion_Trans.h"
#include "minigames/HideObjectScript.h"
#include "minigames/Level6_LangHandle.h"
#include "minigames/Level7_MoveByAngle.h"
#include "minigames/Level7_MoveByMouse.h"
#include "minigames/LMInputPassword.h"
#include "minigames/LMnumToZM.h"
#include "minigames/MinigamesChecks.h"
#include "minigames/ObjectFloat.h"
#include "minigames/PasswordBtn.h"
#include "minigames/PasswordBtnFsm.h"
#include "minigames/PasswordCtrl.h"
#include "minigames/PasswordHuakuai.h"
#include "minigames/PintuItem.h"
#include "minigames/PintuManager.h"
#include "minigames/QExchangeCom.h"
#include "minigames/QGamePlayCell.h"
#include "minigames/QGamePlayContext.h"
#include "minigames/QHanoiManager.h"
#include "minigames/QLerpMove.h"
#include "minigames/QLoopColliderValid.h"
#include "minigames/QSlideRotateAngle.h"
#include "minigames/SetShaderTime.h"
#include "minigames/ShakeCom.h"

namespace Qiro {
namespace {

// The strings are what content is matched by, and the member pointers are what the code uses. A
// member can be renamed without touching content, but changing a string cuts off content that uses
// the old one. This holds for enum names and messages too.
void RegisterRulePuzzleTypes(engine::TypeRegistry& registry) {
    // JudgeFunc is wrapped in a lambda, which makes the message one without arguments or result,
    // whatever the member itself declares. mtIndex picks the answer row that Puzzle looks up once
    // the content is read.
    registry.Component<QGamePlayContext>("QGamePlayContext")
        .EnumField("playType", &QGamePlayContext::playType,
                   {{"GameAnge", PlayType::GameAnge},
                    {"GameMms", PlayType::GameMms},
                    {"GamePinTu", PlayType::GamePinTu},
                    {"GameOrderCount", PlayType::GameOrderCount}})
        .Field("mtIndex", &QGamePlayContext::mtIndex)
        .Field("audioName", &QGamePlayContext::audioName)
        .Message("UpdateItemFunc", &QGamePlayContext::UpdateItemFunc)
        .Message("JudgeFunc", [](QGamePlayContext& context) { context.JudgeFunc(); })
        .AfterRead(&MinigamesChecks::Puzzle);
    // index is registered on the base and reaches QGamePlayCell through Extends. It must lie
    // inside the row's InitIntArray, which the Puzzle check tests for most play types.
    registry.Abstract<QIGamePlayCell>("QIGamePlayCell")
        .Field("gamePlayAddtion", &QIGamePlayCell::gamePlayAddtion)
        .Field("index", &QIGamePlayCell::index);
    // The lambda fixes the UpdateItem message at a single int argument.
    registry.Component<QGamePlayCell>("QGamePlayCell")
        .Extends<QIGamePlayCell>()
        .Field("isUp", &QGamePlayCell::isUp)
        .Field("isResponseClick", &QGamePlayCell::isResponseClick)
        .Message("UpdateItem", [](QGamePlayCell& cell, int value) { cell.UpdateItem(value); });

    // Has no fields of its own; it gives the three components below a common base to name.
    registry.Abstract<IGamePlayAddtion>("IGamePlayAddtion");
    registry.Component<GamePlayAddtion_ShowHide>("GamePlayAddtion_ShowHide").Extends<IGamePlayAddtion>();
    registry.Component<GamePlayAddtion_Trans>("GamePlayAddtion_Trans")
        .Extends<IGamePlayAddtion>()
        .EnumField("GamePlaySelfType", &GamePlayAddtion_Trans::GamePlaySelfType,
                   {{"Rotate", QGamePlaySelfType::Rotate}, {"MoveY", QGamePlaySelfType::MoveY}, {"MoveX", QGamePlaySelfType::MoveX}})
        .Field("value", &GamePlayAddtion_Trans::value);
    // The reel's faces and frame are not fields but children of its object, so the Reel check
    // counts children rather than reading a list.
    registry.Component<CutObjAnimCom>("CutObjAnimCom")
        .Extends<IGamePlayAddtion>()
        .Field("isVertical", &CutObjAnimCom::isVertical)
        .Field("offsetDis", &CutObjAnimCom::offsetDis)
        .Field("showCount", &CutObjAnimCom::showCount)
        .Field("initIndex", &CutObjAnimCom::initIndex)
        .AfterRead(&MinigamesChecks::Reel);
}

// BtnClickTypeScript is the root of this group. PasswordBtnBase adds index to it for buttons with
// a place in the code, while ExternalBtn extends the root directly and so gets no index field.
void RegisterLockButtonTypes(engine::TypeRegistry& registry) {
    using Btn = BtnClickTypeScript;
    // The content name m_type is bound to the member type; the two differ, so neither can be
    // derived from the other. The value Toogle of cType is what makes LockDescription describe a
    // PasswordBtn as a two-way switch.
    registry.Component<Btn>("BtnClickTypeScript")
        .Field("m_OnClick", &Btn::m_OnClick)
        .Field("isToggle", &Btn::isToggle)
        .EnumField("m_type", &Btn::type,
                   {{"Color", Btn::Type::Color}, {"Sprite", Btn::Type::Sprite}, {"Size", Btn::Type::Size}, {"Animation", Btn::Type::Animation}})
        .EnumField("cType", &Btn::cType, {{"Toogle", Btn::ClickType::Toogle}, {"Button", Btn::ClickType::Button}})
        .Field("color", &Btn::color)
        .Field("size", &Btn::size)
        .Field("sprite", &Btn::sprite)
        .Field("anim", &Btn::anim)
        .Field("animName", &Btn::animName)
        .Field("spriterenderer", &Btn::spriterenderer);
    // The place in the code that a button sends its pieces to; 0 marks a key. It is registered
    // once here for PasswordBtn, PasswordBtnFsm and PasswordHuakuai.
    registry.Abstract<PasswordBtnBase>("PasswordBtnBase").Extends<Btn>().Field("index", &PasswordBtnBase::index);
    // inputType decides which of the other fields count. As LockDescription reads them, Default
    // sends inputCode, Number counts up to MaxNum, and IsAddOrSub gives the direction of taps for
    // everything but Default.
    registry.Component<PasswordBtn>("PasswordBtn")
        .Extends<PasswordBtnBase>()
        .Field("textures", &PasswordBtn::textures)
        .Field("strings", &PasswordBtn::strings)
        .EnumField("renderType", &PasswordBtn::renderType,
                   {{"Texture", PasswordBtn::RenderType::Texture}, {"Text", PasswordBtn::RenderType::Text}})
        .Field("text", &PasswordBtn::text)
        .EnumField("inputType", &PasswordBtn::inputType,
                   {{"Default", PasswordBtn::InputType::Default},
                    {"Number", PasswordBtn::InputType::Number},
                    {"ULetter", PasswordBtn::InputType::ULetter},
                    {"LLetter", PasswordBtn::InputType::LLetter},
                    {"FixNum", PasswordBtn::InputType::FixNum}})
        .Field("inputCode", &PasswordBtn::inputCode)
        .Field("IsAddOrSub", &PasswordBtn::IsAddOrSub)
        .Field("MaxNum", &PasswordBtn::MaxNum)
        .Message("Click", &PasswordBtn::Click)
        .AfterRead(&MinigamesChecks::LockButton);
    // MaxNum is the last position, not the number of them: LockDescription builds four positions
    // for MaxNum 3.
    registry.Component<PasswordBtnFsm>("PasswordBtnFsm")
        .Extends<PasswordBtnBase>()
        .Field("MaxNum", &PasswordBtnFsm::MaxNum)
        .Field("fsm", &PasswordBtnFsm::fsm)
        .Field("DefaultState", &PasswordBtnFsm::DefaultState)
        .Field("ChangeState", &PasswordBtnFsm::ChangeState)
        .AfterRead(&MinigamesChecks::LockButton);
    using Slider = PasswordHuakuai;
    // Each entry of HKpoint is a stop. The type has its own check instead of LockButton because it
    // also needs stops and a btn; that check repeats the test for a lock on the parent.
    registry.Component<Slider>("PasswordHuakuai")
        .Extends<PasswordBtnBase>()
        .EnumField("axisType", &Slider::axisType, {{"X", Slider::AxisType::X}, {"Y", Slider::AxisType::Y}, {"Z", Slider::AxisType::Z}})
        .Field("btn", &Slider::btn)
        .Field("Huakuai", &Slider::Huakuai)
        .Field("HKpoint", &Slider::HKpoint)
        .AfterRead(&MinigamesChecks::Slider);
    using Extra = ExternalBtn::InputType;
    // InputCode is both a value of inputType and a field. LockDescription reads the field only
    // when inputType has that value.
    registry.Component<ExternalBtn>("ExternalBtn")
        .Extends<Btn>()
        .EnumField("inputType", &ExternalBtn::inputType,
                   {{"IsOK", Extra::IsOK},
                    {"Clear", Extra::Clear},
                    {"Delete", Extra::Delete},
                    {"InputCode", Extra::InputCode},
                    {"Add", Extra::Add},
                    {"Sub", Extra::Sub}})
        .Field("InputCode", &ExternalBtn::InputCode)
        .AfterRead(&MinigamesChecks::ExtraButton);
}

void RegisterLockTypes(engine::TypeRegistry& registry) {
    // The type that the lock buttons' checks look for on the parent object.
    registry.Abstract<PasswordCtrlBase>("PasswordCtrlBase");
    using Pass = PasswordEntry::PassType;
    // The settings are bound through PasswordEntry, the base that LockDescription copies whole. A
    // setting added there still needs its own line here before content can fill it. The Lock check
    // reads rightPassword straight away, since it depends on no other object.
    registry.Component<PasswordCtrl>("PasswordCtrl")
        .Field("displayLength", &PasswordEntry::displayLength)
        .EnumField("passType", &PasswordEntry::passType,
                   {{"Display", Pass::Display}, {"OrderInput", Pass::OrderInput}, {"FixedPositionInput", Pass::FixedPositionInput}})
        .Field("rightPassword", &PasswordEntry::rightPassword)
        .Field("initPassword", &PasswordEntry::initPassword)
        .Field("displayPassword", &PasswordCtrl::displayPassword)
        .Field("IsDirect", &PasswordEntry::IsDirect)
        .Field("IsInit", &PasswordCtrl::IsInit)
        .Field("obj", &PasswordCtrl::obj)
        .Field("Fuc", &PasswordCtrl::Fuc)
        .Field("Fpar", &PasswordCtrl::Fpar)
        .AfterRead(&MinigamesChecks::Lock);
    // Registered as Plain rather than Component, and under a name that leaves out the Lumo
    // namespace.
    registry.Plain<Lumo::LMInputPassword>("LMInputPassword")
        .Field("isFixedLength", &Lumo::LMInputPassword::isFixedLength)
        .Field("isYzmm", &Lumo::LMInputPassword::isYzmm)
        .Field("maxLength", &Lumo::LMInputPassword::maxLength)
        .Field("inputPassword", &Lumo::LMInputPassword::inputPassword)
        .Field("text", &Lumo::LMInputPassword::text)
        .Field("yzmm", &Lumo::LMInputPassword::yzmm);
    registry.Plain<Lumo::LMnumToZM>("LMnumToZM")
        .Field("inputNum", &Lumo::LMnumToZM::inputNum)
        .Field("outPutString", &Lumo::LMnumToZM::outPutString);
}

void RegisterHanoiTypes(engine::TypeRegistry& registry) {
    // mColumnCount is not registered here, so content does not set it through this table; the
    // Hanoi check measures initColumnIndex and pillarRootPos against it. initColumnIndex counts
    // from 0.
    registry.Component<QHanoiManager>("QHanoiManager")
        .Field("itemOffset", &QHanoiManager::itemOffset)
        .Field("initColumnIndex", &QHanoiManager::initColumnIndex)
        .Field("itemArray", &QHanoiManager::itemArray)
        .Field("pillarRootPos", &QHanoiManager::pillarRootPos)
        .Field("audioName", &QHanoiManager::audioName)
        .AfterRead(&MinigamesChecks::Hanoi);
}

void RegisterJigsawTypes(engine::TypeRegistry& registry) {
    // Slots come either from lineNum times colNum or, once it has entries, from mCustomPosArray,
    // and their number must equal the number of pieces. mtIndex has to match that of a GamePinTu
    // controller on the object or above it.
    registry.Component<PintuManager>("PintuManager")
        .Field("mtIndex", &PintuManager::mtIndex)
        .Field("lineNum", &PintuManager::lineNum)
        .Field("colNum", &PintuManager::colNum)
        .Field("cellWide", &PintuManager::cellWide)
        .Field("cellHigh", &PintuManager::cellHigh)
        .Field("cutLineNumArr", &PintuManager::cutLineNumArr)
        .Field("offsetX", &PintuManager::offsetX)
        .Field("cutColNumArr", &PintuManager::cutColNumArr)
        .Field("offsetY", &PintuManager::offsetY)
        .Field("mCustomPosArray", &PintuManager::mCustomPosArray)
        .AfterRead(&MinigamesChecks::Jigsaw);
    // ItemID must be a row of the item table, since a piece is dragged as that item.
    registry.Component<PintuItem>("PintuItem").Field("ItemID", &PintuItem::ItemID).AfterRead(&MinigamesChecks::JigsawPiece);
    // Registered by name alone: it has no fields, messages or check here.
    registry.Component<QExchangeCom>("QExchangeCom");
}

void RegisterMechanismTypes(engine::TypeRegistry& registry) {
    // The base that lets a wheel's rotateCom refer to whatever it drives, such as
    // Level7_MoveByAngle below.
    registry.Abstract<QIRotateAngle>("QIRotateAngle");
    // rotateCom may hold another kind of QIRotateAngle. MechanismSolver::Crank then finds no screw
    // to judge and calls the wheel solvable.
    registry.Component<QSlideRotateAngle>("QSlideRotateAngle")
        .Field("rotateCom", &QSlideRotateAngle::rotateCom)
        .Message("ResetFunc", [](QSlideRotateAngle& wheel) { wheel.ResetFunc(); });
    // factor is local units per degree: at 0.2, a screw 3 units above minY needs 15 degrees
    // anticlockwise to get down to it. MechanismSolver::Crank works from these same three values.
    registry.Component<Level7_MoveByAngle>("Level7_MoveByAngle")
        .Extends<QIRotateAngle>()
        .Field("minY", &Level7_MoveByAngle::minY)
        .Field("maxY", &Level7_MoveByAngle::maxY)
        .Field("factor", &Level7_MoveByAngle::factor);
    // A component in its own right as well as the base of Level7_MoveByMouse, which takes isX and
    // isY from here.
    registry.Component<MoveFixedDir>("MoveFixedDir").Field("isX", &MoveFixedDir::isX).Field("isY", &MoveFixedDir::isY);
    // minX and maxX are world positions, and the Rail check wants them in order. There is no such
    // pair for y, because UpdatePos clamps x alone.
    registry.Component<Level7_MoveByMouse>("Level7_MoveByMouse")
        .Extends<MoveFixedDir>()
        .Field("minX", &Level7_MoveByMouse::minX)
        .Field("maxX", &Level7_MoveByMouse::maxX)
        .Field("jLerpMove", &Level7_MoveByMouse::jLerpMove)
        .AfterRead(&MinigamesChecks::Rail);
    // isX and isY here are the follower's own and separate from the slider's. A follower with only
    // isX set keeps its own y, so its mark must lie at about that y to be reached. targetPos is
    // the mark that MechanismSolver::Slider measures against.
    registry.Component<QLerpMove>("QLerpMove")
        .Field("isX", &QLerpMove::isX)
        .Field("isY", &QLerpMove::isY)
        .Field("speed", &QLerpMove::speed)
        .Field("targetPos", &QLerpMove::targetPos)
        .Message("JudgeFunc", [](QLerpMove& follower) { follower.JudgeFunc(); });
    // A chain of three in which each type names only its direct base.
    registry.Component<QLangHandle>("QLangHandle");
    registry.Component<QLangHandleTime1>("QLangHandleTime1").Extends<QLangHandle>();
    registry.Component<Level6_LangHandle>("Level6_LangHandle").Extends<QLangHandleTime1>();
    registry.Component<QLoopColliderValid>("QLoopColliderValid")
        .Field("invalidRadius", &QLoopColliderValid::invalidRadius)
        .Field("offset", &QLoopColliderValid::offset);
}

void RegisterEffectTypes(engine::TypeRegistry& registry) {
    // The three messages go through lambdas, so each can be sent without an argument.
    registry.Component<ShakeCom>("ShakeCom")
        .Field("shakeTime", &ShakeCom::shakeTime)
        .Field("isHorizontal", &ShakeCom::isHorizontal)
        .Field("isVertical", &ShakeCom::isVertical)
        .Field("shakeAmount", &ShakeCom::shakeAmount)
        .Field("isAmountLess", &ShakeCom::isAmountLess)
        .Message("RunFunc", [](ShakeCom& shake) { shake.RunFunc(); })
        .Message("ReRunFunc", [](ShakeCom& shake) { shake.ReRunFunc(); })
        .Message("InitFunc", [](ShakeCom& shake) { shake.InitFunc(); });
    // mDelayTime sits on the base and reaches ObjectFloat through Extends.
    registry.Abstract<ObjectFloatBase>("ObjectFloatBase").Field("mDelayTime", &ObjectFloatBase::mDelayTime);
    registry.Component<ObjectFloat>("ObjectFloat")
        .Extends<ObjectFloatBase>()
        .Field("mRange", &ObjectFloat::mRange)
        .Field("mPerRadian", &ObjectFloat::mPerRadian);
    registry.Component<Camera_Move_Size>("Camera_Move_Size")
        .Field("cameraSize", &Camera_Move_Size::cameraSize)
        .Field("pos", &Camera_Move_Size::pos)
        .Field("time", &Camera_Move_Size::time)
        .Message("AnimFunc", [](Camera_Move_Size& zoom) { zoom.AnimFunc(); })
        .Message("ReAnimFunc", [](Camera_Move_Size& zoom) { zoom.ReAnimFunc(); });
    registry.Component<SetShaderTime>("SetShaderTime").Message("RunFunc", [](SetShaderTime& clock) { clock.RunFunc(); });
    registry.Component<HideObjectScript>("HideObjectScript");
    // ChageValue is passed as a member pointer without a lambda, so the message has the member's
    // own signature.
    registry.Component<demo>("demo").Field("gas", &demo::gas).Message("ChageValue", &demo::ChageValue);
}

}  // namespace

void RegisterMinigamesTypes() {
    // Set before the groups run, so a second call returns at once instead of registering every
    // type again. The flag is a plain bool, so calls must not overlap on different threads.
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::TypeRegistry& registry = engine::TypeRegistry::Get();
    RegisterRulePuzzleTypes(registry);
    RegisterLockButtonTypes(registry);
    RegisterLockTypes(registry);
    RegisterHanoiTypes(registry);
    RegisterJigsawTypes(registry);
    RegisterMechanismTypes(registry);
    RegisterEffectTypes(registry);
}

// The engine is not used: the types go into the registry that TypeRegistry::Get returns, so
// installing for a second engine adds nothing.
void InstallMinigames(engine::Engine&) { RegisterMinigamesTypes(); }

}  // namespace Qiro
