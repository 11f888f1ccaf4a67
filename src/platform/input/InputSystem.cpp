/*
 * Turns queued events into the state and actions that the game reads, frame by frame. `BeginFrame`
 * clears what lasts one frame, handles the queue in order and then sends mouse movement to the
 * actions. `Handle` passes an event to its method, which offers it to the UI listener where that
 * applies and gives the rest to the game. Key changes go through `SetHeld`, which keeps the held,
 * pressed and released bits in step with the actions. While `m_Blocks` is above 0 the UI still
 * gets events, but the game gets no new presses, text or wheel turns.
 */
#include "platform/input/InputSystem.h"

#include "platform/assets/Assets.h"
#include "platform/core/Application.h"
#include "platform/core/Guard.h"

namespace tb {
namespace {

using Binding = InputAction::Binding;
using Kind = InputEvent::Kind;
using Phase = PointerEvent::Phase;

bool IsMouseButton(Key key) { return key >= Key::Mouse1; }

std::optional<Key> KeyOfPath(std::string_view path) {
    constexpr std::string_view kKeyboard = "<Keyboard>/";
    if (path.starts_with(kKeyboard))
        return KeyFromName(path.substr(kKeyboard.size()));
    if (path == "<Mouse>/leftButton")
        return Key::Mouse1;
    if (path == "<Mouse>/rightButton")
        return Key::Mouse2;
    if (path == "<Mouse>/middleButton")
        return Key::Mouse3;
    return {};
}

Binding ReadBinding(const AssetNode& node) {
    Binding binding{node.IsString() ? node.String() : node["path"].String()};
    if (node.Has("value"))
        binding.value = node["value"].Vec2();
    // These return with `key` still at `Key::Count`, so `SetHeld` does not match them to a key.
    if (binding.path == "<Mouse>/delta" || binding.path == "<Mouse>/scroll") {
        binding.source = binding.path == "<Mouse>/delta" ? Binding::Source::MouseDelta : Binding::Source::Wheel;
        return binding;
    }
    const std::optional<Key> key = KeyOfPath(binding.path);
    // The dereference below relies on this not returning when there is no key.
    node.Require(key.has_value(), "names no key or button");
    node.Require(key != Key::Space && key != Key::T && key != Key::Y && key != Key::X, "is one of the game's own keys");
    binding.key = *key;
    return binding;
}

bool HasSource(const InputAction& action, Binding::Source source) {
    return std::ranges::find(action.Bindings(), source, &Binding::source) != action.Bindings().end();
}

} // namespace

InputSystem::InputSystem() {
    for (const auto& [name, node] : Assets::Load("input/actions.json").Members()) {
        std::vector<Binding> bindings;
        for (const AssetNode& item : node.Items())
            bindings.push_back(ReadBinding(item));
        m_Actions.emplace_back(name, std::move(bindings));
    }
    m_State.pointer = m_Mouse = Application::Current().screenSize * 0.5f;
}

InputAction& InputSystem::Action(std::string_view name) {
    const auto found = std::ranges::find(m_Actions, name, &InputAction::Name);
    if (found == m_Actions.end())
        throw FatalError("input/actions.json: " + std::string(name) + " is missing");
    return *found;
}

// The wish to lock survives touches and free pointers, so capture comes back by itself once they
// end and the mouse or keyboard is used.
bool InputSystem::IsCaptured() const {
    return m_State.locked && m_State.freePointers == 0 && m_State.device == InputDevice::KeyboardMouse;
}

// Blocks are counted, so nested ones must each be lifted; a surplus lift stops at 0.
void InputSystem::BlockGameInput(bool block) { m_Blocks = std::max(m_Blocks + (block ? 1 : -1), 0); }

void InputSystem::BeginFrame() {
    m_State.pressed.reset();
    m_State.released.reset();
    m_State.typed.clear();
    m_State.worldPressed = false;
    m_MouseDelta = {};
    for (Finger& finger : m_Fingers)
        finger.previous = finger.position;
    // Comes after the resets, so that these releases count for this frame.
    if (m_Blocks > 0 || HasTextFocus())
        ReleaseKeys();
    FollowCapture();

    // An event that must wait for the next frame holds back all that came after it.
    m_Handling.swap(m_Queue);
    auto next = m_Handling.begin();
    while (next != m_Handling.end() && Handle(*next))
        ++next;
    // What is left goes in front of events queued in the meantime, which keeps the order.
    m_Queue.insert(m_Queue.begin(), next, m_Handling.end());
    m_Handling.clear();
    UpdateMouseActions();
}

// False means that the event must come again next frame.
bool InputSystem::Handle(const InputEvent& event) {
    switch (event.kind) {
    case Kind::KeyDown: HandleKeyDown(event.key); break;
    case Kind::KeyRepeat:
        if (HasTextFocus())
            Guard([&] { m_Listener->OnEditKey(event.key); });
        break;
    case Kind::KeyUp:
        // However quick the tap, the game sees the key held for one frame.
        if (m_State.pressed.test(std::size_t(event.key)))
            return false;
        HandleKeyUp(event.key);
        break;
    case Kind::Text:
        if (HasTextFocus())
            Guard([&] { m_Listener->OnText(event.text); });
        else if (m_Blocks == 0)
            m_State.typed += event.text;
        break;
    case Kind::MouseMove:
        if (m_State.worldPressed) // the press is read at the pointer's position later in this frame
            return false;
        HandleMouseMove(event);
        break;
    case Kind::Wheel: HandleWheel(event.delta.y); break;
    case Kind::FingerDown:
    case Kind::FingerMove:
    case Kind::FingerUp: return HandleFinger(event);
    case Kind::FocusLost:
        // Key-up events no longer arrive without the focus, so nothing may stay held.
        ReleaseKeys();
        CancelPointers();
        break;
    }
    return true;
}

bool InputSystem::HandleFinger(const InputEvent& event) {
    if (m_State.worldPressed)
        return false;
    const auto finger = std::ranges::find(m_Fingers, event.finger, &Finger::id);
    const bool known = finger != m_Fingers.end();
    // A cancelled finger is no longer listed: its later moves and lift are ignored until it goes
    // down anew.
    if (!known && event.kind != Kind::FingerDown)
        return true;
    UseDevice(InputDevice::Touch);
    m_State.pointer = event.position;
    if (!known) {
        m_Fingers.push_back({event.finger, event.position, event.position});
        SendPointer(Phase::Move, event.finger, event.position);
        // The same event returns next frame, when the finger is known, and then sends `Down`. A
        // quick tap on the world takes frame 1 for the move, frame 2 for the press and frame 3 for
        // the lift.
        return false;
    }

    finger->position = event.position;
    if (event.kind == Kind::FingerMove) {
        SendPointer(Phase::Move, event.finger, event.position);
    } else if (event.kind == Kind::FingerUp) {
        m_Fingers.erase(finger);
        SendPointer(Phase::Up, event.finger, event.position);
    } else if (!SendPointer(Phase::Down, event.finger, event.position)) {
        PressWorld(event.position);
    }
    return true;
}

void InputSystem::HandleKeyDown(Key key) {
    if (IsMouseButton(key)) {
        if (!MouseButtonReachesGame(key))
            return;
    } else if (HasTextFocus()) { // typing does not put the touch controls away
        Guard([&] { m_Listener->OnEditKey(key); });
        return;
    } else {
        UseDevice(InputDevice::KeyboardMouse);
    }
    // Checked after the UI and the device change, which a block does not stop.
    if (m_Blocks > 0)
        return;

    if (key == Key::Backspace)
        m_State.typed += '\b';
    if (key == Key::Return || key == Key::KeypadEnter)
        m_State.typed += '\n';
    // Raised before the button counts as held, so its listeners run ahead of actions bound to it.
    if (key == Key::Mouse1)
        PressWorld(Input::PointerPosition());
    SetHeld(key, true);
}

bool InputSystem::MouseButtonReachesGame(Key key) {
    // The device comes first because `IsCaptured` depends on it.
    UseDevice(InputDevice::KeyboardMouse);
    m_State.pointer = m_Mouse;
    if (IsCaptured() || !m_Listener)
        return true;
    if (key != Key::Mouse1)
        return !m_Listener->IsOver(m_Mouse);
    // Set even if the UI declines the press, so that it also hears of the release.
    m_MouseDownOnUi = true;
    return !SendPointer(Phase::Down, PointerEvent::kMouse, m_Mouse);
}

void InputSystem::HandleKeyUp(Key key) {
    if (key == Key::Mouse1 && std::exchange(m_MouseDownOnUi, false))
        SendPointer(Phase::Up, PointerEvent::kMouse, m_Mouse);
    SetHeld(key, false);
}

void InputSystem::HandleMouseMove(const InputEvent& event) {
    UseDevice(InputDevice::KeyboardMouse);
    if (IsCaptured()) {
        // Screen y grows downwards and actions take y up: (3, -2) adds (3, 2).
        m_MouseDelta += Vec2(event.delta.x, -event.delta.y);
        return;
    }
    m_State.pointer = m_Mouse = event.position;
    SendPointer(Phase::Move, PointerEvent::kMouse, m_Mouse);
}

void InputSystem::HandleWheel(float notches) {
    bool taken = false;
    if (!IsCaptured() && m_Listener)
        Guard([&] { taken = m_Listener->OnWheel(m_Mouse, notches); });
    if (taken || m_Blocks > 0)
        return;
    for (InputAction& action : m_Actions) {
        if (HasSource(action, Binding::Source::Wheel)) {
            // The wheel has no release, so the action is ended at once and can start again with
            // the next event.
            action.Change({notches, 0}, true);
            action.Change({}, false);
        }
    }
}

bool InputSystem::SendPointer(Phase phase, int pointer, Vec2 position) {
    bool taken = m_Listener != nullptr; // also when a control's action throws
    if (m_Listener)
        Guard([&] { taken = m_Listener->OnPointer({phase, pointer, position}); });
    return taken;
}

void InputSystem::PressWorld(Vec2 position) {
    if (m_Blocks > 0)
        return;
    // Set before listeners run. It also holds back later mouse moves and finger events until the
    // next frame.
    m_State.worldPressed = true;
    Guard([&] { onWorldPressed.Raise(position); });
}

void InputSystem::SetHeld(Key key, bool held) {
    const std::size_t index = std::size_t(key);
    // Only real changes go on: the key-up of a press that the UI took, or of a key already let go
    // by `ReleaseKeys`, does nothing.
    if (m_State.held.test(index) == held)
        return;
    m_State.held.set(index, held);
    (held ? m_State.pressed : m_State.released).set(index);

    for (InputAction& action : m_Actions) {
        if (std::ranges::find(action.Bindings(), key, &Binding::key) == action.Bindings().end())
            continue;
        // Adds up the action's held keys: (0, 1) and (1, 0) make (1, 1), shortened to about (0.71,
        // 0.71), so a diagonal is no stronger. Opposite keys cancel out.
        Vec2 sum;
        for (const Binding& binding : action.Bindings()) {
            if (binding.source == Binding::Source::Key && m_State.held.test(std::size_t(binding.key)))
                sum += binding.value;
        }
        action.Change(Normalized(sum), false);
    }
}

void InputSystem::ReleaseKeys() {
    // Going through `SetHeld` also marks the keys as released and updates their actions.
    for (std::size_t key = 0; m_State.held.any() && key < m_State.held.size(); ++key)
        SetHeld(Key(key), false);
}

void InputSystem::CancelPointers() {
    if (std::exchange(m_MouseDownOnUi, false))
        SendPointer(Phase::Cancel, PointerEvent::kMouse, m_Mouse);
    for (const Finger& finger : std::exchange(m_Fingers, {}))
        SendPointer(Phase::Cancel, finger.id, finger.position);
}

void InputSystem::UseDevice(InputDevice device) {
    // Stored first, so listeners already see the new device; using the same one again raises
    // nothing.
    if (std::exchange(m_State.device, device) != device)
        Guard([&] { onDeviceChanged.Raise(device); });
}

void InputSystem::UpdateMouseActions() {
    for (InputAction& action : m_Actions) {
        if (HasSource(action, Binding::Source::MouseDelta))
            action.Change(m_Blocks > 0 ? Vec2(0) : m_MouseDelta, true);
    }
}

void InputSystem::FollowCapture() {
    // Goes on only in the frame where capture begins: `m_WasCaptured` has its new value by the
    // second test.
    if (std::exchange(m_WasCaptured, IsCaptured()) || !m_WasCaptured)
        return;
    m_MouseDownOnUi = false;
    SendPointer(Phase::Cancel, PointerEvent::kMouse, m_Mouse);
    m_State.pointer = m_Mouse = Application::Current().screenSize * 0.5f; // where it reappears
}

} // namespace tb
