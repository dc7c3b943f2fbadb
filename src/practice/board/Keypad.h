// An on-screen keypad of skinned buttons. Each screen gives its own layout
// (control ids, template positions, pictures) and reacts to the keys.
#pragma once

#include <QObject>
#include <functional>
#include <map>
#include <span>

namespace quizorb {

class SkinButton;

enum class KeypadKey {
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    Left,
    Right,
    Up,
    Down,
    Point,
    Backspace,
    Clear,
};

// The digit of a digit key ('0'..'9'), or 0 for the other keys.
char16_t KeypadDigit(KeypadKey key);

// One key: its control id, its position and size in dialog units and its
// pictures (normal, pressed, hover, mask).
struct KeypadButton {
    int controlId;
    KeypadKey key;
    int x;
    int y;
    int width;
    int height;
    int normal;
    int pressed;
    int hover;
    int mask;
};

class Keypad : public QObject {
    Q_OBJECT
public:
    // Makes a skinned button at a template position (the screen's own
    // button factory, so the keys are controls of the screen).
    using ButtonFactory = std::function<SkinButton*(int controlId, int x, int y, int width, int height)>;
    using KeyHandler = std::function<void(KeypadKey key)>;

    // Creates and skins every key of `layout`; a click calls `onKey`.
    Keypad(std::span<const KeypadButton> layout, const ButtonFactory& makeButton, KeyHandler onKey,
           QObject* parent = nullptr);

    SkinButton* Button(KeypadKey key) const;

private:
    KeyHandler onKey_;
    std::map<KeypadKey, SkinButton*> buttons_;
};

}  // namespace quizorb
