// A form's layout as plain data: one row per control, in the order and units the
// forms are designed in. The builder in form.cpp turns rows into widgets.
#pragma once

#include <QString>

#include <cmath>
#include <vector>

namespace platform {

// Forms are designed in twips; 15 twips make one logical pixel at 96 DPI, and Qt's
// high-DPI scaling takes logical pixels on to any screen in proportion.
constexpr int twipsPerPixel = 15;
inline int px(int twips)
{
    return static_cast<int>(std::lround(twips / double(twipsPerPixel)));
}

enum class Kind {
    Button,
    Label,
    TextBox,
    ListBox,
    ComboBox,
    CheckBox,
    Frame,       // a container: rows naming it as their container lie inside it
    Shape,       // rectangle outline
    Line,        // left, top, width, height hold the two ends: x1, y1, x2, y2
    Image,       // caption holds the picture's resource path
    PictureBox,  // caption holds the picture's resource path
    FileDialog,  // the common file dialog control: no widget of its own
};

// Initial states; a row without one starts visible and enabled.
enum State : unsigned {
    Shown = 0,
    Hidden = 1u << 0,
    Disabled = 1u << 1,
    MultiLine = 1u << 2,
};

enum class Colours {
    Default,         // the platform's own colours for the kind
    GreyOnBlack,     // light grey text on black, or a light grey outline
    GreyBackground,  // light grey background, default text colour
    BlackOnGrey,     // black text on light grey
};

struct ControlSpec {
    QString name;
    Kind kind;
    QString caption = {};
    int left = 0, top = 0, width = 0, height = 0;  // twips, from the container's top left
    unsigned state = Shown;
    int tabIndex = -1;  // -1: not in the tab order
    Colours colours = Colours::Default;
    double fontPoints = 0;        // 0: the forms' default font
    QString accessibleName = {};  // what a screen reader calls a control whose kind shows no caption
    QString container = {};       // the Frame the control lies in, if any
};

enum class FormColours { Default, Black };

struct FormSpec {
    QString caption;
    int left, top, width, height;  // twips; width and height of the inner area
    FormColours colours;
    std::vector<ControlSpec> controls;  // front-most first
};

}  // namespace platform
