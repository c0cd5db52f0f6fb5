#include "platform/form.h"

#include "platform/common_dialog.h"
#include "platform/controls.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QStyleFactory>
#include <QWindow>

#include <algorithm>
#include <array>
#include <map>
#include <mutex>

namespace platform {

namespace {

const QColor lightGrey(224, 224, 224);

// Chosen so that every caption of every form fits its control at 96 DPI.
constexpr int defaultFontPixels = 9;

int fontPixels(double points)
{
    // Pixel sizes keep text in proportion to the forms whatever the font DPI setting.
    return static_cast<int>(std::lround(points * 96.0 / 72.0));
}

bool isGraphical(Kind kind)
{
    return kind == Kind::Label || kind == Kind::Image || kind == Kind::Shape || kind == Kind::Line;
}

bool takesFocus(Kind kind)
{
    switch (kind) {
    case Kind::Button:
    case Kind::TextBox:
    case Kind::ListBox:
    case Kind::ComboBox:
    case Kind::CheckBox:
    case Kind::PictureBox:
        return true;
    default:
        return false;
    }
}

// A palette that resolves every role itself, so nothing is inherited from the form.
QPalette ownPalette()
{
    QPalette palette = QApplication::palette();
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = static_cast<QPalette::ColorGroup>(group);
            const auto r = static_cast<QPalette::ColorRole>(role);
            palette.setColor(g, r, palette.color(g, r));
        }
    return palette;
}

QPalette paletteFor(Colours colours)
{
    QPalette palette = ownPalette();
    switch (colours) {
    case Colours::Default:
        break;
    case Colours::GreyOnBlack:
        palette.setColor(QPalette::Window, Qt::black);
        palette.setColor(QPalette::WindowText, lightGrey);
        break;
    case Colours::GreyBackground:
        palette.setColor(QPalette::Window, lightGrey);
        break;
    case Colours::BlackOnGrey:
        palette.setColor(QPalette::Window, lightGrey);
        palette.setColor(QPalette::WindowText, Qt::black);
        break;
    }
    return palette;
}

QColor penFor(Colours colours)
{
    return colours == Colours::GreyOnBlack ? lightGrey : ownPalette().color(QPalette::WindowText);
}

QWidget* makeWidget(const ControlSpec& row, QWidget* parent)
{
    const QString& caption = row.caption;
    switch (row.kind) {
    case Kind::Button: {
        auto* button = new CommandButton(parent);
        button->setText(caption);
        return button;
    }
    case Kind::Label: {
        auto* label = new Label(parent);
        label->setText(caption);
        label->setAutoFillBackground(true);
        return label;
    }
    case Kind::TextBox: {
        auto* box = new TextBox(parent, row.state & MultiLine);
        // The record's boxes are display-only but must stay easy to read.
        QPalette palette = paletteFor(row.colours);
        palette.setColor(QPalette::Disabled, QPalette::Text, QColor(64, 64, 64));
        box->setPalette(palette);
        box->setText(caption);
        return box;
    }
    case Kind::ListBox:
        return new ListBox(parent);
    case Kind::ComboBox:
        return new ComboBox(parent);
    case Kind::CheckBox: {
        auto* box = new CheckBox(parent);
        box->setText(caption);
        box->setAutoFillBackground(true);
        return box;
    }
    case Kind::Frame: {
        auto* frame = new Frame(parent);
        frame->setWindowTitle(caption);
        return frame;
    }
    case Kind::Shape:
        return new Shape(parent, penFor(row.colours));
    case Kind::Line:
        return new Line(parent, {px(row.left), px(row.top)}, {px(row.width), px(row.height)}, penFor(row.colours));
    case Kind::Image:
        return new Picture(parent, caption);
    case Kind::PictureBox: {
        auto* picture = new Picture(parent, caption);
        picture->setAutoFillBackground(true);
        return picture;
    }
    case Kind::FileDialog:
        break;
    }
    return nullptr;
}

// Fusion's light colours, every role of every group set: the style's own standard palette
// turns dark under a dark platform theme, and a role left unset would come from the theme.
QPalette lightPalette()
{
    const QColor grey(239, 239, 239);
    const QColor disabledText(190, 190, 190);
    const QColor highlight(48, 140, 198);
    QPalette palette;
    const auto set = [&palette](QPalette::ColorRole role, const QColor& colour) {
        palette.setColor(QPalette::All, role, colour);
    };
    set(QPalette::WindowText, Qt::black);
    set(QPalette::Button, grey);
    set(QPalette::Light, Qt::white);
    set(QPalette::Midlight, QColor(202, 202, 202));
    set(QPalette::Dark, QColor(159, 159, 159));
    set(QPalette::Mid, QColor(184, 184, 184));
    set(QPalette::Text, Qt::black);
    set(QPalette::BrightText, Qt::white);
    set(QPalette::ButtonText, Qt::black);
    set(QPalette::Base, Qt::white);
    set(QPalette::Window, grey);
    set(QPalette::Shadow, QColor(118, 118, 118));
    set(QPalette::Highlight, highlight);
    set(QPalette::HighlightedText, Qt::white);
    set(QPalette::Link, Qt::blue);
    set(QPalette::LinkVisited, Qt::magenta);
    set(QPalette::AlternateBase, QColor(247, 247, 247));
    set(QPalette::NoRole, Qt::black);
    set(QPalette::ToolTipBase, QColor(255, 255, 220));
    set(QPalette::ToolTipText, Qt::black);
    set(QPalette::PlaceholderText, QColor(0, 0, 0, 128));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, disabledText);
    palette.setColor(QPalette::Disabled, QPalette::Dark, disabledText);
    palette.setColor(QPalette::Disabled, QPalette::Base, grey);
    palette.setColor(QPalette::Disabled, QPalette::Shadow, QColor(177, 177, 177));
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(145, 145, 145));
    return palette;
}

// What a screen reader calls the control: the name its row gives, or a frame's caption.
// Buttons, check boxes and labels say their own captions, and a form its caption.
QString accessibleNameOf(const ControlSpec& row)
{
    return row.kind == Kind::Frame && row.accessibleName.isEmpty() ? row.caption : row.accessibleName;
}

// A text box speaks through the editor inside it, which takes its focus; a combo box
// through itself and its edit field alike.
void nameForScreenReaders(QWidget& control, const QString& name)
{
    (control.focusProxy() ? control.focusProxy() : &control)->setAccessibleName(name);
    for (QLineEdit* field : control.findChildren<QLineEdit*>())
        field->setAccessibleName(name);
}

// Qt exposes a widget of its own class as a nameless pane; a form is a window, a frame a
// group and a picture a graphic. The names come from the widgets.
QAccessibleInterface* accessibleInterface(const QString& className, QObject* object)
{
    static const std::array<std::pair<const QMetaObject*, QAccessible::Role>, 3> roles{{
        {&Form::staticMetaObject, QAccessible::Window},
        {&Frame::staticMetaObject, QAccessible::Grouping},
        {&Picture::staticMetaObject, QAccessible::Graphic},
    }};
    for (const auto& [meta, role] : roles)
        if (object->isWidgetType() && className == QLatin1String(meta->className()))
            return new QAccessibleWidget(static_cast<QWidget*>(object), role);
    return nullptr;
}

}  // namespace

void useStandardLook(QApplication& app)
{
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    app.setPalette(lightPalette());
}

QPoint placeWithin(const QRect& frame, const QRect& area)
{
    // The far edges first, so that a window larger than the area ends at its top left.
    const int x = std::max(std::min(frame.left(), area.right() + 1 - frame.width()), area.left());
    const int y = std::max(std::min(frame.top(), area.bottom() + 1 - frame.height()), area.top());
    return {x, y};
}

QFont defaultFont()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(defaultFontPixels);
    return font;
}

Form::Form(const FormSpec& spec, FilePicker& picker)
{
    // Before a screen reader can ask the first form for its interface.
    static std::once_flag rolesInstalled;
    std::call_once(rolesInstalled, [] { QAccessible::installFactory(accessibleInterface); });
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(spec.caption);
    setFont(defaultFont());
    setFixedSize(px(spec.width), px(spec.height));
    move(px(spec.left), px(spec.top));
    if (spec.colours == FormColours::Black) {
        QPalette palette = ownPalette();
        palette.setColor(QPalette::Window, Qt::black);
        palette.setColor(QPalette::WindowText, Qt::black);
        setPalette(palette);
    } else {
        setPalette(ownPalette());
    }
    setAutoFillBackground(true);
    build(spec.controls, picker);
    stack(spec.controls);
}

void Form::build(const std::vector<ControlSpec>& rows, FilePicker& picker)
{
    std::vector<std::pair<int, QWidget*>> focusable;
    for (const ControlSpec& row : rows) {
        const QString& name = row.name;
        if (row.kind == Kind::FileDialog) {
            (new CommonDialog(this, picker))->setObjectName(name);
            continue;
        }
        QWidget* parent = row.container.isEmpty() ? this : &control<QWidget>(row.container);
        QWidget* widget = makeWidget(row, parent);
        widget->setObjectName(name);
        if (const QString spoken = accessibleNameOf(row); !spoken.isEmpty())
            nameForScreenReaders(*widget, spoken);
        if (row.kind != Kind::Line)
            widget->setGeometry(px(row.left), px(row.top), px(row.width), px(row.height));
        if (row.kind != Kind::TextBox)
            widget->setPalette(paletteFor(row.colours));
        if (row.fontPoints > 0) {
            QFont font = widget->font();
            font.setPixelSize(fontPixels(row.fontPoints));
            widget->setFont(font);
        }
        if (takesFocus(row.kind)) {
            widget->setFocusPolicy(Qt::StrongFocus);
            focusable.emplace_back(row.tabIndex, widget);
        } else {
            widget->setFocusPolicy(Qt::NoFocus);
        }
        if (row.state & Hidden)
            widget->setVisible(false);
        if (row.state & Disabled)
            widget->setEnabled(false);
    }

    std::stable_sort(focusable.begin(), focusable.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [index, widget] : focusable)
        m_tabOrder.push_back(widget);
    for (size_t i = 1; i < m_tabOrder.size(); ++i)
        QWidget::setTabOrder(m_tabOrder[i - 1], m_tabOrder[i]);
}

void Form::stack(const std::vector<ControlSpec>& rows)
{
    // Front-most first within each container: every windowed control in stored
    // order, then every label, image, shape and line in stored order.
    std::map<QString, std::vector<QWidget*>> fronts;
    for (bool graphical : {false, true})
        for (const ControlSpec& row : rows)
            if (row.kind != Kind::FileDialog && isGraphical(row.kind) == graphical)
                fronts[row.container].push_back(&control<QWidget>(row.name));
    for (auto& [container, widgets] : fronts)
        for (auto it = widgets.rbegin(); it != widgets.rend(); ++it)
            (*it)->raise();
}

void Form::setVisible(bool visible)
{
    // A form shown again while it is up comes to the front; a newly shown one is there already.
    const bool wasVisible = isVisible();
    QWidget::setVisible(visible);
    if (visible && wasVisible) {
        raise();
        activateWindow();
    }
}

void Form::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_shownBefore)
        return;
    fitOnScreen();
    m_shownBefore = true;
    // The first showing focuses the first control in tab order that can take it, and
    // marks it as the style marks a control that Tab has reached.
    setAttribute(Qt::WA_KeyboardFocusChange);
    const auto first = std::find_if(m_tabOrder.begin(), m_tabOrder.end(), [this](QWidget* widget) {
        return widget->isVisibleTo(this) && widget->isEnabled();
    });
    if (first != m_tabOrder.end())
        (*first)->setFocus(Qt::TabFocusReason);
}

void Form::fitOnScreen()
{
    // Placed once, at the first showing: later the form stays where it was, or where the
    // player moved it. A window manager frames a window only once it is up, and frames
    // every form alike, so a form on screen tells this one's frame.
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto framed = std::find_if(windows.begin(), windows.end(), [this](QWidget* window) {
        return window != this && window->isVisible() && qobject_cast<Form*>(window);
    });
    const QMargins frame = (framed != windows.end() ? *framed : this)->windowHandle()->frameMargins();
    const QRect stored(pos(), size().grownBy(frame));
    const QPoint place = placeWithin(stored, screen()->availableGeometry());
    // The window exists by now, and Qt takes a position given to it as that of the inner area.
    if (place != stored.topLeft())
        setGeometry(QRect(place + QPoint(frame.left(), frame.top()), size()));
}

}  // namespace platform
