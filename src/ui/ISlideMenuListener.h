#pragma once

namespace aiora {

// The screen behind one or more carousels, which it tells apart by their menu ids.
class ISlideMenuListener {
public:
    virtual ~ISlideMenuListener() = default;

    // The position counts slides, from 0; the pixel position is the same in points.
    virtual void slideMenuScrolled(int menuId, float position, float pixelPosition) = 0;
    virtual void slideMenuSelectionChanged(int menuId, int index) = 0;
    // The slide that was already in the centre was tapped.
    virtual void slideMenuItemSelected(int /*menuId*/, int /*index*/) {}
};

}  // namespace aiora
