/*
 * Describes the widget components to the TypeRegistry, giving each one a type name and a list of
 * named properties. RegisterWidgetTypes fetches the shared registry, registers the types one after
 * another and passes the same registry to RegisterLayoutTypes for the layout types. Plain values
 * are bound through a getter and setter, some members directly through a member pointer, and enums
 * through a pair of functions from EnumProperty that maps names to values. The property names are
 * plain strings, so the compiler checks the accessors but not the spelling of a name.
 */
#include "engine/widgets/WidgetTypes.h"

#include "engine/render/EnumProperty.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SortingLayerField.h"
#include "engine/render/SpriteField.h"
#include "engine/serial/MessageCallField.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasScaler.h"
#include "engine/widgets/ContentSizeFitter.h"
#include "engine/widgets/GraphicRaycaster.h"
#include "engine/widgets/HorizontalLayoutGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/LanguageSwitch.h"
#include "engine/widgets/LayoutElement.h"
#include "engine/widgets/LocalizedText.h"
#include "engine/widgets/MaskedImage.h"
#include "engine/widgets/RectMask2D.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/ScrollRect.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/VerticalLayoutGroup.h"

namespace engine {

namespace {

// Adds the layout components to the registry it is given. It is called from the middle of
// RegisterWidgetTypes and keeps no state of its own.
void RegisterLayoutTypes(TypeRegistry& registry) {
    registry.Component<LayoutElement>("LayoutElement")
        .Property("minSize", &LayoutElement::GetMin, &LayoutElement::SetMin)
        .Property("preferredSize", &LayoutElement::GetPreferred, &LayoutElement::SetPreferred)
        .Property("flexibleSize", &LayoutElement::GetFlexible, &LayoutElement::SetFlexible)
        .Property("ignoreLayout", &LayoutElement::GetIgnoreLayout, &LayoutElement::SetIgnoreLayout);
    // Built from LayoutGroup's own accessors, because the alignment is declared on that base and
    // not on the horizontal or vertical group.
    const auto childAlignment =
        EnumProperty<LayoutGroup, TextAnchor>(&LayoutGroup::GetChildAlignment, &LayoutGroup::SetChildAlignment, TextAnchorNames());
    // Holds what the row and column groups share, so both get the same property names. LayoutGroup
    // is not registered as a type here, which is why its padding and childAlignment are listed on
    // this type. A property added here reaches both groups.
    registry.Abstract<HorizontalOrVerticalLayoutGroup>("HorizontalOrVerticalLayoutGroup")
        .Property("padding", &LayoutGroup::GetPadding, &LayoutGroup::SetPadding)
        .Custom("childAlignment", childAlignment.first, childAlignment.second)
        .Property("spacing", &HorizontalOrVerticalLayoutGroup::GetSpacing, &HorizontalOrVerticalLayoutGroup::SetSpacing)
        .Property("childControlWidth", &HorizontalOrVerticalLayoutGroup::GetChildControlWidth,
                  &HorizontalOrVerticalLayoutGroup::SetChildControlWidth)
        .Property("childControlHeight", &HorizontalOrVerticalLayoutGroup::GetChildControlHeight,
                  &HorizontalOrVerticalLayoutGroup::SetChildControlHeight)
        .Property("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::GetChildForceExpandWidth,
                  &HorizontalOrVerticalLayoutGroup::SetChildForceExpandWidth)
        .Property("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::GetChildForceExpandHeight,
                  &HorizontalOrVerticalLayoutGroup::SetChildForceExpandHeight);
    // Adds no properties of its own: the direction is not a property but comes with the type,
    // since the VerticalLayoutGroup constructor passes true to the base.
    registry.Component<VerticalLayoutGroup>("VerticalLayoutGroup").Extends<HorizontalOrVerticalLayoutGroup>();
    registry.Component<HorizontalLayoutGroup>("HorizontalLayoutGroup").Extends<HorizontalOrVerticalLayoutGroup>();
    // One name list serves both axes, so horizontalFit and verticalFit accept the same three
    // names. "MinSize", for example, stands for FitMode::MinSize.
    const std::vector<std::pair<std::string, FitMode>> fits{
        {"Unconstrained", FitMode::Unconstrained}, {"MinSize", FitMode::MinSize}, {"PreferredSize", FitMode::PreferredSize}};
    // Each axis needs its own pair, since the getter and setter are bound into it.
    const auto horizontalFit =
        EnumProperty<ContentSizeFitter, FitMode>(&ContentSizeFitter::GetHorizontalFit, &ContentSizeFitter::SetHorizontalFit, fits);
    const auto verticalFit =
        EnumProperty<ContentSizeFitter, FitMode>(&ContentSizeFitter::GetVerticalFit, &ContentSizeFitter::SetVerticalFit, fits);
    // Custom takes the two functions of the pair in order, first then second; swapping them would
    // exchange the reading and writing sides.
    registry.Component<ContentSizeFitter>("ContentSizeFitter")
        .Custom("horizontalFit", horizontalFit.first, horizontalFit.second)
        .Custom("verticalFit", verticalFit.first, verticalFit.second);
}

}  // namespace

// Type names and property names given here are the identifiers of the content, so renaming one
// cuts off content that uses the old name, even though the C++ code still builds.
void RegisterWidgetTypes() {
    TypeRegistry& registry = TypeRegistry::Get();
    // Extends names Transform as the base, so only what RectTransform adds is listed.
    registry.Component<RectTransform>("RectTransform")
        .Extends<Transform>()
        .Property("anchorMin", &RectTransform::GetAnchorMin, &RectTransform::SetAnchorMin)
        .Property("anchorMax", &RectTransform::GetAnchorMax, &RectTransform::SetAnchorMax)
        .Property("pivot", &RectTransform::GetPivot, &RectTransform::SetPivot)
        .Property("sizeDelta", &RectTransform::GetSizeDelta, &RectTransform::SetSizeDelta)
        .Property("anchoredPosition", &RectTransform::GetAnchoredPosition, &RectTransform::SetAnchoredPosition)
        .Property("offsetMin", &RectTransform::GetOffsetMin, &RectTransform::SetOffsetMin)
        .Property("offsetMax", &RectTransform::GetOffsetMax, &RectTransform::SetOffsetMax);

    // The text on the left is the name used in content and the value on the right is the
    // enumerator. They are paired by hand, so a new RenderMode needs its own entry here.
    const auto renderMode = EnumProperty<Canvas, RenderMode>(
        &Canvas::GetRenderMode, &Canvas::SetRenderMode,
        {{"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay}, {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera},
         {"WorldSpace", RenderMode::WorldSpace}});
    // worldCamera is bound to the member itself, with no setter in between. The sorting layer goes
    // by name here, while WidgetsModule sorts by GetSortingLayerValue. overrideSorting matters for
    // a nested canvas: without it, EmitObject leaves the layer and order of the surrounding canvas
    // in force. The scale factor that EmitCanvas reads from the canvas is not among these
    // properties.
    registry.Component<Canvas>("Canvas")
        .Custom("renderMode", renderMode.first, renderMode.second)
        .Field("worldCamera", &Canvas::m_WorldCamera)
        .Property("planeDistance", &Canvas::GetPlaneDistance, &Canvas::SetPlaneDistance)
        .Custom("sortingLayerName", ReadSortingLayerName<Canvas>, WriteSortingLayerName<Canvas>)
        .Property("sortingOrder", &Canvas::GetSortingOrder, &Canvas::SetSortingOrder)
        .Property("overrideSorting", &Canvas::GetOverrideSorting, &Canvas::SetOverrideSorting)
        .Property("referencePixelsPerUnit", &Canvas::GetReferencePixelsPerUnit, &Canvas::SetReferencePixelsPerUnit);

    // Both enums of the scaler are built before the registration below, which needs the finished
    // pairs.
    const auto scaleMode = EnumProperty<CanvasScaler, ScaleMode>(
        &CanvasScaler::GetUiScaleMode, &CanvasScaler::SetUiScaleMode,
        {{"ConstantPixelSize", ScaleMode::ConstantPixelSize}, {"ScaleWithScreenSize", ScaleMode::ScaleWithScreenSize}});
    // Maps three names, so "Expand" gives ScreenMatchMode::Expand. The name "MatchWidthOrHeight"
    // is a value of screenMatchMode; the property matchWidthOrHeight, with a small m, is a
    // separate setting.
    const auto matchMode = EnumProperty<CanvasScaler, ScreenMatchMode>(
        &CanvasScaler::GetScreenMatchMode, &CanvasScaler::SetScreenMatchMode,
        {{"MatchWidthOrHeight", ScreenMatchMode::MatchWidthOrHeight}, {"Expand", ScreenMatchMode::Expand},
         {"Shrink", ScreenMatchMode::Shrink}});
    // referencePixelsPerUnit is also a property of Canvas; the two are bound to different classes
    // and are set separately.
    registry.Component<CanvasScaler>("CanvasScaler")
        .Custom("uiScaleMode", scaleMode.first, scaleMode.second)
        .Property("referenceResolution", &CanvasScaler::GetReferenceResolution, &CanvasScaler::SetReferenceResolution)
        .Custom("screenMatchMode", matchMode.first, matchMode.second)
        .Property("matchWidthOrHeight", &CanvasScaler::GetMatchWidthOrHeight, &CanvasScaler::SetMatchWidthOrHeight)
        .Property("scaleFactor", &CanvasScaler::GetScaleFactor, &CanvasScaler::SetScaleFactor)
        .Property("referencePixelsPerUnit", &CanvasScaler::GetReferencePixelsPerUnit, &CanvasScaler::SetReferencePixelsPerUnit);

    // Registered without properties, so content can name the component but has nothing to set on
    // it.
    registry.Component<GraphicRaycaster>("GraphicRaycaster");
    // Also has no properties: the clip area comes from the object's RectTransform, whose corners
    // WidgetsModule::EmitObject reads when it draws.
    registry.Component<RectMask2D>("RectMask2D");

    // Abstract, so it serves as a base for Image and Text below and carries the properties they
    // share. The property called "material" holds the shader name, as its accessors show.
    registry.Abstract<Graphic>("Graphic")
        .Property("color", &Graphic::GetColor, &Graphic::SetColor)
        .Property("raycastTarget", &Graphic::GetRaycastTarget, &Graphic::SetRaycastTarget)
        .Property("material", &Graphic::GetShaderName, &Graphic::SetShaderName);
    // Only these two names are mapped for imageType.
    const auto imageType = EnumProperty<Image, ImageType>(&Image::GetImageType, &Image::SetImageType,
                                                          {{"Simple", ImageType::Simple}, {"Sliced", ImageType::Sliced}});
    // color, raycastTarget and material come from Graphic through Extends, so they are not
    // repeated here.
    registry.Component<Image>("Image")
        .Extends<Graphic>()
        .Property("sprite", &Image::GetSpriteRef, &Image::SetSpriteRef)
        .Property("preserveAspect", &Image::GetPreserveAspect, &Image::SetPreserveAspect)
        .Custom("imageType", imageType.first, imageType.second)
        .Property("fillCenter", &Image::GetFillCenter, &Image::SetFillCenter);
    // The chain goes MaskedImage, Image, Graphic, so this type adds only the hole, bound directly
    // to its member.
    registry.Component<MaskedImage>("MaskedImage").Extends<Image>().Field("hole", &MaskedImage::m_Hole);

    // Uses the same TextAnchorNames() as childAlignment of the layout groups, so a change to that
    // list affects both properties.
    const auto alignment = EnumProperty<Text, TextAnchor>(&Text::GetAlignment, &Text::SetAlignment, TextAnchorNames());
    // Text is a Graphic like Image, so both take part in the same drawing order in WidgetsModule.
    registry.Component<Text>("Text")
        .Extends<Graphic>()
        .Property("text", &Text::GetText, &Text::SetText)
        .Property("fontSize", &Text::GetFontSize, &Text::SetFontSize)
        .Custom("alignment", alignment.first, alignment.second)
        .Property("lineSpacing", &Text::GetLineSpacing, &Text::SetLineSpacing)
        .Property("supportRichText", &Text::GetSupportRichText, &Text::SetSupportRichText)
        .Property("visibleCharacters", &Text::GetVisibleCharacters, &Text::SetVisibleCharacters);
    // This is a component of its own and does not extend Text, so none of the text properties are
    // available under it.
    registry.Component<LocalizedText>("LocalizedText")
        .Property("textId", &LocalizedText::GetTextId, &LocalizedText::SetTextId)
        .Property("table", &LocalizedText::GetTable, &LocalizedText::SetTable);
    // Registered by name alone, with nothing to set.
    registry.Component<LanguageSwitch>("LanguageSwitch");

    RegisterLayoutTypes(registry);

    // targetGraphic and onClick are bound to the members directly, while interactable and the two
    // colors go through setters.
    registry.Component<Button>("Button")
        .Property("interactable", &Button::IsInteractable, &Button::SetInteractable)
        .Field("targetGraphic", &Button::m_TargetGraphic)
        .Property("pressedColor", &Button::GetPressedColor, &Button::SetPressedColor)
        .Property("disabledColor", &Button::GetDisabledColor, &Button::SetDisabledColor)
        .Field("onClick", &Button::m_OnClick);

    // Maps the three movement names to their enumerators, such as "Clamped" to
    // MovementType::Clamped.
    const auto movement = EnumProperty<ScrollRect, MovementType>(
        &ScrollRect::GetMovementType, &ScrollRect::SetMovementType,
        {{"Unrestricted", MovementType::Unrestricted}, {"Elastic", MovementType::Elastic}, {"Clamped", MovementType::Clamped}});
    // content and viewport are bound as members, the rest through accessors. elasticity and
    // decelerationRate are registered whatever movementType and inertia are set to.
    registry.Component<ScrollRect>("ScrollRect")
        .Field("content", &ScrollRect::m_Content)
        .Field("viewport", &ScrollRect::m_Viewport)
        .Property("horizontal", &ScrollRect::GetHorizontal, &ScrollRect::SetHorizontal)
        .Property("vertical", &ScrollRect::GetVertical, &ScrollRect::SetVertical)
        .Custom("movementType", movement.first, movement.second)
        .Property("elasticity", &ScrollRect::GetElasticity, &ScrollRect::SetElasticity)
        .Property("inertia", &ScrollRect::GetInertia, &ScrollRect::SetInertia)
        .Property("decelerationRate", &ScrollRect::GetDecelerationRate, &ScrollRect::SetDecelerationRate)
        .Property("scrollSensitivity", &ScrollRect::GetScrollSensitivity, &ScrollRect::SetScrollSensitivity);
}

}  // namespace engine
