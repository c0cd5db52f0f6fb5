// A form: one top-level window built from its layout table. It is loaded once,
// then only shown and hidden; its controls keep their states while it is hidden.
#pragma once

#include "platform/layout.h"

#include <QApplication>
#include <QWidget>

#include <vector>

namespace platform {

class FilePicker;

// The look every form is drawn in, whatever the desktop: Qt's Fusion style with
// its standard light palette.
void useStandardLook(QApplication& app);

// The forms' default font: "MS Sans Serif", falling back to the system's sans.
QFont defaultFont();

// Where a window whose frame is `frame` goes to lie within `area`: where it is if it fits,
// else moved just enough; one larger than the area keeps its top left corner inside it.
QPoint placeWithin(const QRect& frame, const QRect& area);

class Form : public QWidget {
    Q_OBJECT
public:
    Form(const FormSpec& spec, FilePicker& picker);

    // The control the layout names; a name the layout lacks is a fault in the program.
    template <class T>
    T& control(const QString& name) const
    {
        T* found = findChild<T*>(name);
        if (!found)
            qFatal("%s has no control %s", metaObject()->className(), qPrintable(name));
        return *found;
    }

    // The form's load action, run once, right after its controls are made.
    virtual void formLoad() {}

    // Showing also brings the form to the front.
    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void build(const std::vector<ControlSpec>& rows, FilePicker& picker);
    void stack(const std::vector<ControlSpec>& rows);
    void fitOnScreen();

    std::vector<QWidget*> m_tabOrder;
    bool m_shownBefore = false;
};

}  // namespace platform
