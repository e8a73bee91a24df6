#pragma once

#include <cstdint>
#include <string>

namespace ventora {

constexpr int NoPicture = -1;
constexpr int CardBack = 0; // CardBitmaps entry 0; entries 1..40 are the faces

// What the game decides about one control of a window: shown or hidden, enabled or disabled, its
// caption and the card picture it shows (a CardBitmaps index, or NoPicture). The window draws it.
struct Control {
    bool visible = true;
    bool enabled = true;
    std::string caption;
    int picture = NoPicture;

    void show() { visible = true; }
    void hide() { visible = false; }
    void showPicture(int entry) {
        picture = entry;
        visible = true;
    }
    bool clickable() const { return visible && enabled; }
};

struct MenuItem {
    bool enabled = true;
    bool checked = false;
};

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

inline Control hiddenControl(std::string caption = {}) {
    Control c;
    c.visible = false;
    c.caption = std::move(caption);
    return c;
}

} // namespace ventora
