#pragma once

#include "engine/input/Raycaster.h"
#include "engine/ui/UiElement.h"

namespace Velquor {

VQ_ENUM(CanvasMode, Overlay, World);
VQ_ENUM(CanvasScaling, ScreenWidth, ConstantPixels);

/// Where an interface begins; it is also that interface's scaler and raycaster. A disabled canvas neither draws nor
/// takes hits, but its objects stay active.
///
/// An outermost overlay that scales with the screen lays out in a column of the reference's proportions: the whole
/// screen when that is as narrow as the reference or narrower, else a column of the screen's height in its middle. An
/// object that stretches over all of such a canvas, with no insets, and has an `Image` of its own is a backdrop (a
/// scrim, a fade, a screen's background): it covers the whole screen, and what it holds lays out there. One in the
/// world is the plane of its object's rectangle. A canvas inside another only switches, and perhaps reorders, its part
/// of the tree.
class Canvas : public UiElement {
public:
    /// The running outermost canvases of one mode, in the order of the scene.
    static std::vector<Ref<Canvas>> Roots(CanvasMode mode);

    /// The outermost canvas above this one, or this one. Mode and scaling are always its.
    Ref<Canvas> Root() const;
    CanvasMode Mode() const { return Root()->mode; }
    void SetMode(CanvasMode value);
    void SetScaling(CanvasScaling value);
    /// Screen pixels for one canvas unit; 1 in the world.
    float ScaleFactor() const;
    /// The part of the screen, in pixels, that the outermost canvas lays out in. The screen in the world.
    Rect Area() const;
    Vec2 ReferenceResolution() const { return Root()->referenceResolution; }

    /// Higher orders lie on top. An inner canvas that has one leaves its place in the tree, and the masks above it.
    int SortingOrder() const { return sortingOrder.value_or(0); }
    void SetSortingOrder(std::optional<int> order) { sortingOrder = order; }
    /// Whether things in the world can hide a world canvas.
    bool TestsDepth() const { return depthTest; }
    void SetDepthTest(bool test) { depthTest = test; }

    bool TakesHits() const { return raycast; }
    void SetTakesHits(bool takesHits) { raycast = takesHits; }
    /// The hits on this canvas alone, topmost first.
    std::vector<PointerHit> Raycast(Vec2 screenPosition) const;

    void Affect(UiState& state) const override;
    /// Both happen by themselves.
    void FitToScreen();
    void FitIfParentMoved();
    void FitBackdrops();

private:
    void Describe(Fields& fields) override;
    void Created() override;
    void ParentChanged() override { FitToScreen(); }

    bool IsRoot() const { return Root().Get() == this; }

    CanvasMode mode = CanvasMode::Overlay;
    CanvasScaling scaling = CanvasScaling::ScreenWidth;
    Vec2 referenceResolution{720, 1280};
    std::optional<int> sortingOrder;
    bool raycast = true;
    bool depthTest = true;

    uint32_t _parentVersion = 0;
    /// Once stretched beyond the canvas, they are known by this.
    std::vector<Ref<Object>> _backdrops;
};

}  // namespace Velquor
