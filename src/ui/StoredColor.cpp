#include "StoredColor.h"

#include <QPalette>

namespace {

// The desktop colours by their index, and the palette role nearest to each.
constexpr QPalette::ColorRole SystemColourRoles[] = {
    QPalette::Button, // scroll bar
    QPalette::Dark, // desktop
    QPalette::Highlight, // active caption
    QPalette::Mid, // inactive caption
    QPalette::Window, // menu
    QPalette::Base, // window
    QPalette::Shadow, // window frame
    QPalette::WindowText, // menu text
    QPalette::Text, // window text
    QPalette::HighlightedText, // caption text
    QPalette::Button, // active border
    QPalette::Button, // inactive border
    QPalette::Dark, // application workspace
    QPalette::Highlight, // highlight
    QPalette::HighlightedText, // highlighted text
    QPalette::Button, // button face
    QPalette::Dark, // button shadow
    QPalette::PlaceholderText, // grey text
    QPalette::ButtonText, // button text
    QPalette::WindowText, // inactive caption text
    QPalette::Light, // button highlight
    QPalette::Shadow, // dark 3D shadow
    QPalette::Midlight, // light 3D
    QPalette::ToolTipText, // info text
    QPalette::ToolTipBase, // info background
    QPalette::Window, // (unused)
    QPalette::Link, // hot light
    QPalette::Highlight, // gradient active caption
    QPalette::Mid, // gradient inactive caption
    QPalette::Highlight, // menu highlight
    QPalette::Window, // menu bar
};

} // namespace

QColor colorFromStored(int value, const QPalette &palette)
{
    const auto bits = static_cast<quint32>(value);
    if (bits & 0x80000000u) {
        const quint32 index = bits & 0xFFu;
        const bool known = index < std::size(SystemColourRoles);
        return palette.color(known ? SystemColourRoles[index] : QPalette::Window);
    }
    return QColor(bits & 0xFF, (bits >> 8) & 0xFF, (bits >> 16) & 0xFF);
}

int storedFromColor(const QColor &colour)
{
    const QColor rgb = colour.toRgb();
    return rgb.red() + 256 * rgb.green() + 65536 * rgb.blue();
}
