/*
 * Flattens the trees under the registered canvases into one back-to-front list of graphics, which
 * drawing walks from the start and hit tests walk from the end. ProcessInput and Build each
 * rebuild the list before using it, so Raycast and IsInTree answer from the latest rebuild. The
 * list and the selection hold plain pointers and own none of the objects. Group alpha and raycast
 * blocking are worked out on the way down the tree and stored with each element.
 */
#include "engine/ui/UiSystem.h"

#include "engine/core/World.h"
#include "engine/input/InputState.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiDrawContext.h"

#include <algorithm>

namespace Engine {

namespace {

// Starting reservations, not limits: a 17th canvas or a 513th element just makes its vector grow.
constexpr std::size_t kCanvasCapacity = 16;
constexpr std::size_t kElementCapacity = 512;

} // namespace

UiSystem::UiSystem(World &world) : _world(world), _events(*this) {
    _canvases.reserve(kCanvasCapacity);
    _elements.reserve(kElementCapacity);
    _world.Own<Registration>().current = this;
    // canvases enabled before the system existed
    std::vector<Canvas *> existing;
    _world.FindObjectsOfType<Canvas>(existing);
    for (Canvas *canvas : existing)
        if (canvas->IsActiveAndEnabled()) RegisterInternal(*canvas);
}

UiSystem::~UiSystem() {
    if (!World::IsAlive(&_world)) return; // the world ended first and took its record along
    Registration &registration = _world.Own<Registration>();
    // A newer system for the same world may have replaced this one in the record, and then its
    // registration has to stay.
    if (registration.current == this) registration.current = nullptr;
}

UiSystem *UiSystem::CurrentOrNull() { return World::Local<Registration>().current; }

void UiSystem::RegisterInternal(Canvas &canvas) {
    // A second entry for the same canvas would collect its tree twice, and so draw it twice.
    if (std::find(_canvases.begin(), _canvases.end(), &canvas) != _canvases.end()) return;
    _canvases.push_back(&canvas);
}

void UiSystem::UnregisterInternal(Canvas &canvas) {
    // presses on its elements end quietly: targets are checked against the tree
    std::erase(_canvases, &canvas);
}

void UiSystem::SortCanvases() {
    // insertion sort: stable, so equal orders keep the order they were enabled
    // in, and it allocates nothing
    for (std::size_t i = 1; i < _canvases.size(); ++i) {
        Canvas *canvas = _canvases[i];
        std::size_t j = i;
        // With orders 0, 5, 2 the last pass shifts 5 right, stops at 0 and puts 2 between them.
        // The strict comparison is what leaves ties in place.
        for (; j > 0 && _canvases[j - 1]->SortingOrder() > canvas->SortingOrder(); --j) _canvases[j] = _canvases[j - 1];
        _canvases[j] = canvas;
    }
}

void UiSystem::RefreshLayout() {
    SortCanvases();
    _elements.clear();
    for (Canvas *canvas : _canvases) CollectCanvas(*canvas);
}

void UiSystem::CollectCanvas(Canvas &canvas) {
    GameObject &object = *canvas.GetGameObject();
    if (!canvas.IsActiveAndEnabled() || !object.ActiveInHierarchy()) return;
    // groups above a canvas placed inside another tree still reach it
    Inherited inherited;
    // Starts at the parent because CollectNode applies the canvas object's own group; starting at
    // the object would count that group twice, turning an alpha of 0.5 into 0.25.
    for (const Transform *t = object.GetTransform().Parent(); t; t = t->Parent()) {
        const auto *group = t->GetGameObject()->GetComponent<CanvasGroup>();
        if (!group || !group->IsActiveAndEnabled()) continue;
        inherited.alpha *= group->Alpha();
        inherited.blocksRaycasts = inherited.blocksRaycasts && group->BlocksRaycasts();
    }
    const float scale = canvas.ScaleFactor();
    const RectTransform *rect = object.GetComponent<RectTransform>();
    const RectTransform *parentRect = rect ? rect->ParentRect() : nullptr;
    const RectFrame parent = parentRect ? parentRect->Frame() : RectTransform::RootFrame(scale);
    CollectNode(object, parent, inherited, scale, true);
}

// `inherited` is passed by value, so a group changes its own subtree and leaves its siblings
// alone.
void UiSystem::CollectNode(GameObject &object, const RectFrame &parent, Inherited inherited, float scale, bool root) {
    if (!object.ActiveInHierarchy()) return;
    RectTransform *rect = nullptr;
    CanvasGroup *group = nullptr;
    for (const auto &component : object.Components()) {
        Behaviour *behaviour = component.get();
        if (!rect && (rect = dynamic_cast<RectTransform *>(behaviour))) continue;
        // The root skips this test, or a canvas would stop at itself. A nested canvas that is
        // disabled does not return here, so its subtree is drawn as part of the outer canvas.
        if (auto *canvas = root ? nullptr : dynamic_cast<Canvas *>(behaviour); canvas && canvas->IsActiveAndEnabled())
            return; // drawn as a root of its own, in its own order
        if (auto *g = group ? nullptr : dynamic_cast<CanvasGroup *>(behaviour); g && g->IsActiveAndEnabled()) group = g;
    }
    // Without a RectTransform the object adds no elements of its own, but hands the parent's frame
    // on to its children.
    const RectFrame frame = rect ? rect->ComputeFrame(parent) : parent;
    if (group) {
        // Alphas multiply, so 0.5 inside 0.5 gives 0.25. Once a group above has turned blocking
        // off, no group below can turn it on again.
        inherited.alpha *= group->Alpha();
        inherited.blocksRaycasts = inherited.blocksRaycasts && group->BlocksRaycasts();
    }
    if (rect) {
        for (const auto &component : object.Components()) {
            auto *graphic = dynamic_cast<Graphic *>(component.get());
            if (!graphic || !graphic->IsActiveAndEnabled()) continue;
            _elements.push_back({graphic, &object, frame, inherited.alpha, scale, inherited.blocksRaycasts});
        }
    }
    // Children come after their parent's graphics, so they are drawn over them and hit before
    // them.
    for (Transform *child : object.GetTransform().Children())
        CollectNode(*child->GetGameObject(), frame, inherited, scale, false);
}

GameObject *UiSystem::Raycast(glm::vec2 windowPoint) const {
    for (auto it = _elements.rbegin(); it != _elements.rend(); ++it) {
        // A skipped element does not end the search: whatever lies beneath it can still be hit.
        if (!it->blocksRaycasts || !it->graphic->RaycastTarget()) continue;
        if (RectTransform::FrameContains(it->frame, windowPoint)) return it->object;
    }
    return nullptr;
}

bool UiSystem::IsInTree(const GameObject *object) const {
    if (!object) return false;
    // Climbs from each element to its root, so a container without a graphic is found through its
    // descendants. `object` is only compared by address here, never dereferenced.
    for (const Element &element : _elements)
        for (const Transform *t = &element.object->GetTransform(); t; t = t->Parent())
            if (t->GetGameObject() == object) return true;
    return false;
}

void UiSystem::ProcessInput(const InputState &input) {
    RefreshLayout();
    // Read before the events and the update handler run, since either can change the selection. An
    // Escape that ends an edit during this call is then not taken as back too.
    const bool editing = EventSystem::FindHandler<IUpdateSelectedHandler>(_selected) != nullptr;
    _events.Process(input);
    if (auto *handler = EventSystem::FindHandler<IUpdateSelectedHandler>(_selected))
        handler->OnUpdateSelected(input, *this);
    bool back = input.KeyPressed(Key::Escape) && !editing;
    for (const Gamepad &pad : input.Pads()) back = back || pad.ButtonPressed(GamepadButton::B);
    // Raised at most once per call, even when Escape and several pads' B arrive together.
    if (back) _backPressed.Raise();
}

void UiSystem::Build(UiMesh &mesh) {
    RefreshLayout();
    _writer.Begin(mesh);
    for (const Element &element : _elements) {
        // an invisible touch area still takes presses but costs no pixels
        if (element.alpha <= 0.0f || element.graphic->Color().a * element.graphic->Tint().a <= 0.0f) continue;
        UiDrawContext context;
        context.frame = element.frame;
        context.alpha = element.alpha;
        context.scale = element.scale;
        context.system = this;
        element.graphic->Populate(_writer, context);
    }
}

void UiSystem::SetSelected(GameObject *object) {
    if (object == _selected) return;
    GameObject *before = _selected;
    // Stored before the handlers run, so Selected() already gives the new object inside them, and
    // selecting that object again returns at once.
    _selected = object;
    if (auto *handler = EventSystem::FindHandler<IDeselectHandler>(before)) handler->OnDeselect(*this);
    if (auto *handler = EventSystem::FindHandler<ISelectHandler>(object)) handler->OnSelect(*this);
}

void UiSystem::RequestTextInputInternal(bool on) {
    // Repeated requests for the same state are dropped, so the game's function hears only changes.
    // With no function set, just the flag moves.
    if (on == _textInputOn) return;
    _textInputOn = on;
    if (_textInputRequest) _textInputRequest(on);
}

Font &UiSystem::DefaultFont(bool bold) {
    // A reference to the member itself, so the font made on first use stays there and later calls
    // return the same one. The system owns it, and the returned reference must not outlive the
    // system.
    std::unique_ptr<Font> &font = bold ? _bold : _regular;
    if (!font) {
        font = std::make_unique<Font>(bold ? Font::kBoldPath : Font::kRegularPath);
        font->AddFallback(Font::kSymbolPath); // a nickname's emoji
    }
    return *font;
}

} // namespace Engine
