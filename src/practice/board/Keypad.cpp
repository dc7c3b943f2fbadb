/*
 * Builds a keypad's buttons through the screen's factory and skins each from its layout entry.
 * Each click is routed to the key handler with that button's key, and the map lets a screen fetch
 * a key's button later.
 */
#include "practice/board/Keypad.h"

#include "controls/SkinButton.h"

namespace quizorb {

char16_t KeypadDigit(KeypadKey key)
{
    const int value = static_cast<int>(key) - static_cast<int>(KeypadKey::Digit0);
    // Works by offset from Digit0: Digit7 gives 7 and so u'7', while Left gives 10 and so 0.
    return value >= 0 && value <= 9 ? static_cast<char16_t>(u'0' + value) : char16_t{0};
}

Keypad::Keypad(std::span<const KeypadButton> layout, const ButtonFactory& makeButton, KeyHandler onKey,
               QObject* parent)
    : QObject(parent), onKey_(std::move(onKey))
{
    for (const KeypadButton& key : layout) {
        SkinButton* button = makeButton(key.controlId, key.x, key.y, key.width, key.height);
        button->ApplySkin(key.normal, key.pressed, key.hover, 0, key.mask);
        buttons_[key.key] = button;
        const KeypadKey which = key.key;
        connect(button, &SkinButton::clicked, this, [this, which] {
            if (onKey_) onKey_(which);
        });
    }
}

SkinButton* Keypad::Button(KeypadKey key) const
{
    const auto found = buttons_.find(key);
    return found == buttons_.end() ? nullptr : found->second;
}

}  // namespace quizorb
