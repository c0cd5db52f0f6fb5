// The standard controls the forms are made of, each a thin Qt widget with the few
// behaviours the game relies on (button mouse moves, exact texts, one-pixel outlines).
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>

class QLineEdit;
class QPlainTextEdit;
class QValidator;

namespace platform {

class CommandButton : public QPushButton {
    Q_OBJECT
public:
    explicit CommandButton(QWidget* parent);

signals:
    // Raised for every movement of the pointer over the button.
    void mouseMoved();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    QColor m_surround;
};

class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget* parent);
};

// Holds its text exactly as set (any characters, line ends included); the editor
// inside only shows it, or takes the player's typing when the box is enabled. Of a
// text too long for the box it shows what the box can: the start of its first lines.
class TextBox : public QWidget {
    Q_OBJECT
public:
    TextBox(QWidget* parent, bool multiLine);

    QString text() const { return m_text; }
    void setText(const QString& text);
    void setValidator(const QValidator* validator);

private:
    QString m_text;
    QLineEdit* m_line = nullptr;
    QPlainTextEdit* m_lines = nullptr;
};

// A list too low for two lines of text is a one-line list: it shows its first entry whole,
// nothing of the next and no scroll bar. Only the player's own click or key selects an
// entry; neither the focus arriving nor an entry going selects one.
class ListBox : public QListWidget {
    Q_OBJECT
public:
    explicit ListBox(QWidget* parent);

    // Appends an entry; it shows on one line, as much as a line can, and is given back
    // exactly as added.
    void addItem(const QString& text);
    // Removes the entry at index; a list without that entry is left as it is.
    bool removeItem(int index);
    QString itemText(int index) const;
    QStringList items() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool isOneLine() const;
    void fitLines();
};

class ComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ComboBox(QWidget* parent);

    // Appends an entry; the edit field keeps what it showed.
    void addItem(const QString& text);
};

class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit CheckBox(QWidget* parent);
};

// A container with an etched border and its caption set into the top edge.
class Frame : public QWidget {
    Q_OBJECT
public:
    explicit Frame(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Rectangle outlines and lines: drawn one pixel wide and transparent to the mouse.
class Shape : public QWidget {
    Q_OBJECT
public:
    Shape(QWidget* parent, QColor colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_colour;
};

class Line : public QWidget {
    Q_OBJECT
public:
    // The ends are in the parent's pixels; the widget covers their bounding box.
    Line(QWidget* parent, QPoint from, QPoint to, QColor colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPoint m_from, m_to;
    QColor m_colour;
};

// Reads a picture in the format its name ends with. Naming the format, with no guessing,
// spares loading every image-format plugin to ask each whether it knows the file.
QPixmap readPicture(const QString& resource);

// Shows its picture at the picture's own size from the top left, clipped to the control.
// A screen at twice the scale gets the picture's double-size version ("name@2x.png") where
// there is one, pixel for pixel; any other scale above one gets that version scaled smoothly,
// since point sampling would draw some strokes a device pixel wider than others.
class Picture : public QWidget {
    Q_OBJECT
public:
    Picture(QWidget* parent, const QString& resource);

    // The picture at its own size, one device pixel per pixel.
    const QPixmap& pixmap() const { return m_pixmap; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QPixmap& drawnAt(qreal ratio);

    QString m_resource;
    QPixmap m_pixmap;
    QPixmap m_scaled;  // the picture for the last ratio other than 1 it was drawn at
};

}  // namespace platform
