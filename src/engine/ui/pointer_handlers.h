#pragma once
// The pointer events a component can take. A component derives from the
// interfaces of the events it wants; an event goes to the first object from
// the touched graphic upwards that has a component taking it, and to every
// such component on that object. So a caption over a button lets the button
// take the press, and a drag that starts on a list row goes to the scroll
// view around it.
//
// Enter and exit go to every object whose subtree the pointer enters or
// leaves. A click is a press and a release on the same object with no drag
// between. Once a drag begins, a press target other than the drag target is
// let go at once (it gets its up).
#include "engine/ui/pointer_event.h"

namespace engine {

class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void onPointerEnter(PointerEventData& event) = 0;
};

class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void onPointerExit(PointerEventData& event) = 0;
};

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void onPointerDown(PointerEventData& event) = 0;
};

class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void onPointerUp(PointerEventData& event) = 0;
};

class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void onPointerClick(PointerEventData& event) = 0;
};

// Told at the press, before any drag begins (a scroll view stops its glide here).
class InitializePotentialDragHandler {
public:
    virtual ~InitializePotentialDragHandler() = default;
    virtual void onInitializePotentialDrag(PointerEventData& event) = 0;
};

class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void onBeginDrag(PointerEventData& event) = 0;
};

// The object that takes drags is the first one upwards with a DragHandler.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void onDrag(PointerEventData& event) = 0;
};

class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void onEndDrag(PointerEventData& event) = 0;
};

// Told when the object becomes, or stops being, the selected one.
class SelectHandler {
public:
    virtual ~SelectHandler() = default;
    virtual void onSelect() = 0;
    virtual void onDeselect() = 0;
};

// The five events a tinted button needs, in one base.
class PointerHandler : public PointerEnterHandler,
                       public PointerExitHandler,
                       public PointerDownHandler,
                       public PointerUpHandler,
                       public PointerClickHandler {
public:
    void onPointerEnter(PointerEventData&) override {}
    void onPointerExit(PointerEventData&) override {}
    void onPointerDown(PointerEventData&) override {}
    void onPointerUp(PointerEventData&) override {}
    void onPointerClick(PointerEventData&) override {}
};

}  // namespace engine
