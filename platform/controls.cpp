#include "platform/controls.h"

#include <QFileInfo>
#include <QImageReader>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>

namespace platform {

namespace {

// A focused control's mark, as the style draws round a focused text box: a ring in the
// selection colour just inside the control's edge.
void drawFocusRing(QPainter& painter, const QWidget& widget)
{
    painter.setPen(QPen(widget.palette().color(QPalette::Highlight), 0));
    painter.drawRect(widget.rect().adjusted(0, 0, -1, -1));
}

}  // namespace

CommandButton::CommandButton(QWidget* parent)
    : QPushButton(parent), m_surround(parent->palette().color(QPalette::Window))
{
    setMouseTracking(true);
    setAutoDefault(false);
}

bool CommandButton::event(QEvent* event)
{
    const bool handled = QPushButton::event(event);
    // The button paints its corners in its container's colour, so it covers its whole
    // rectangle and Qt need not paint the buttons stacked behind it. Polishing clears
    // the flag, so it is set once the style is done.
    if (event->type() == QEvent::Polish)
        setAttribute(Qt::WA_OpaquePaintEvent);
    return handled;
}

void CommandButton::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        painter.fillRect(rect(), m_surround);
    }
    QPushButton::paintEvent(event);
}

void CommandButton::mouseMoveEvent(QMouseEvent* event)
{
    emit mouseMoved();
    QPushButton::mouseMoveEvent(event);
}

void CommandButton::keyPressEvent(QKeyEvent* event)
{
    // The focused button is pressed by Enter as well as by the space bar.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
        animateClick();
        return;
    }
    QPushButton::keyPressEvent(event);
}

Label::Label(QWidget* parent) : QLabel(parent)
{
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextFormat(Qt::PlainText);
}

TextBox::TextBox(QWidget* parent, bool multiLine) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    QWidget* editor = nullptr;
    if (multiLine) {
        m_lines = new QPlainTextEdit(this);
        m_lines->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_lines->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_lines->setReadOnly(true);
        m_lines->document()->setDocumentMargin(1);
        editor = m_lines;
    } else {
        m_line = new QLineEdit(this);
        m_line->setTextMargins(1, 0, 1, 0);
        connect(m_line, &QLineEdit::textEdited, this, [this](const QString& typed) { m_text = typed; });
        editor = m_line;
    }
    layout->addWidget(editor);
    setFocusProxy(editor);
    setFocusPolicy(editor->focusPolicy());
}

namespace {

// A box or a list entry shows at most the first 100 lines of its text and the first 1000
// characters of each. The widest box on the forms holds under 450 characters across even at
// a pixel each, the two rows of the multi-line one under 450 of the default font's narrowest,
// and no box has room for 100 lines; so a box looks as it would with the whole text, while
// laying it out stays cheap however long the text (a line costs the square of its length).
constexpr qsizetype shownLineLength = 1000;
constexpr qsizetype shownLines = 100;

// The first count characters; a cut never splits a character made of two halves.
QStringView startOf(QStringView text, qsizetype count)
{
    if (text.size() <= count)
        return text;
    return text.first(text[count - 1].isHighSurrogate() ? count - 1 : count);
}

// The lines a multi-line box shows: CR LF, CR and LF each end a line and show as a break.
QString linesShown(QStringView text)
{
    QString shown;
    qsizetype start = 0;
    for (qsizetype line = 0; line < shownLines; ++line) {
        qsizetype end = start;
        while (end < text.size() && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        if (line > 0)
            shown += u'\n';
        shown += startOf(text.sliced(start, end - start), shownLineLength);
        if (end == text.size())
            break;
        start = end + (text.sliced(end).startsWith(u"\r\n") ? 2 : 1);
    }
    return shown;
}

}  // namespace

void TextBox::setText(const QString& text)
{
    m_text = text;
    if (m_line) {
        const QStringView shown = startOf(text, shownLineLength);
        m_line->setText(shown.toString());
        m_line->setCursorPosition(0);
        // Typing into a box that shows only the start of its text would lose the rest.
        m_line->setReadOnly(shown.size() < text.size());
    } else {
        m_lines->setPlainText(linesShown(text));
    }
}

void TextBox::setValidator(const QValidator* validator)
{
    if (m_line)
        m_line->setValidator(validator);
}

ListBox::ListBox(QWidget* parent) : QListWidget(parent)
{
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextElideMode(Qt::ElideNone);
}

bool ListBox::isOneLine() const
{
    return contentsRect().height() < 2 * fontMetrics().height();
}

void ListBox::fitLines()
{
    // A one-line list lays its entries out one inside's height apart, so the second starts
    // below the lower edge; the horizontal bar is always off, so that inside never changes.
    const bool oneLine = isOneLine();
    setVerticalScrollBarPolicy(oneLine ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    setGridSize(oneLine ? contentsRect().size() : QSize());
}

void ListBox::resizeEvent(QResizeEvent* event)
{
    QListWidget::resizeEvent(event);
    fitLines();
}

void ListBox::changeEvent(QEvent* event)
{
    QListWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitLines();
}

void ListBox::paintEvent(QPaintEvent* event)
{
    QListWidget::paintEvent(event);
    // The style marks the focus on an entry only, and only after a key press; an empty
    // list, or one whose entries lie out of sight, would not show that it holds the focus.
    if (hasFocus()) {
        QPainter painter(viewport());
        drawFocusRing(painter, *viewport());
    }
}

namespace {
// Where an entry keeps its exact text; what it shows may differ.
constexpr int exactTextRole = Qt::UserRole;
}  // namespace

void ListBox::addItem(const QString& text)
{
    // An entry shows on one line, its line ends as blanks, so a one-line list shows
    // the whole of its first entry (as far as a line can); the entry keeps every character.
    QString shown = startOf(text, shownLineLength).toString();
    shown.replace(QLatin1String("\r\n"), QLatin1String(" "));
    shown.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    auto* entry = new QListWidgetItem(shown, this);
    entry->setData(exactTextRole, text);
}

bool ListBox::removeItem(int index)
{
    if (index < 0 || index >= count())
        return false;
    // Qt would make the next entry current, select it and scroll to it; an entry going
    // selects nothing, and a one-line list goes on showing its first entry.
    if (currentRow() == index)
        selectionModel()->clearCurrentIndex();
    delete takeItem(index);
    if (isOneLine())
        scrollToTop();
    return true;
}

QString ListBox::itemText(int index) const
{
    const QListWidgetItem* entry = item(index);
    return entry ? entry->data(exactTextRole).toString() : QString();
}

QStringList ListBox::items() const
{
    QStringList texts;
    for (int i = 0; i < count(); ++i)
        texts << itemText(i);
    return texts;
}

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    // What the player types stays in the edit field; it never becomes an entry.
    setInsertPolicy(QComboBox::NoInsert);
}

void ComboBox::addItem(const QString& text)
{
    const QString shown = currentText();
    QComboBox::addItem(text);
    setEditText(shown);
}

CheckBox::CheckBox(QWidget* parent) : QCheckBox(parent)
{
    // Drawn like a label on its form, not like a button face.
    setBackgroundRole(QPalette::Window);
    setForegroundRole(QPalette::WindowText);
}

Frame::Frame(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);
}

void Frame::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    const int top = metrics.height() / 2;
    const QRect box(0, top, width() - 2, height() - top - 2);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(box);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(box.translated(1, 1));

    const QString caption = windowTitle();
    if (caption.isEmpty())
        return;
    const QRect captionRect(8, 0, metrics.horizontalAdvance(caption) + 4, metrics.height());
    // A box inside that changes repaints the frame around it; the caption is laid out
    // anew on every draw, so it is drawn only when its own area needs it.
    if (!event->rect().intersects(captionRect))
        return;
    painter.fillRect(captionRect, palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(captionRect, Qt::AlignCenter, caption);
}

Shape::Shape(QWidget* parent, QColor colour) : QWidget(parent), m_colour(colour)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QPen(m_colour, 0));
    painter.drawRect(0, 0, width() - 1, height() - 1);
}

Line::Line(QWidget* parent, QPoint from, QPoint to, QColor colour) : QWidget(parent), m_colour(colour)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const QPoint corner(std::min(from.x(), to.x()), std::min(from.y(), to.y()));
    setGeometry(corner.x(), corner.y(), std::abs(to.x() - from.x()) + 1, std::abs(to.y() - from.y()) + 1);
    m_from = from - corner;
    m_to = to - corner;
}

void Line::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QPen(m_colour, 0));
    painter.drawLine(m_from, m_to);
}

QPixmap readPicture(const QString& resource)
{
    QImageReader reader(resource, QFileInfo(resource).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

Picture::Picture(QWidget* parent, const QString& resource)
    : QWidget(parent), m_resource(resource), m_pixmap(readPicture(resource))
{
}

const QPixmap& Picture::drawnAt(qreal ratio)
{
    if (qFuzzyCompare(ratio, 1.0) || m_pixmap.isNull())
        return m_pixmap;
    if (!m_scaled.isNull() && qFuzzyCompare(m_scaled.devicePixelRatio(), ratio))
        return m_scaled;
    QPixmap source = m_pixmap;
    if (ratio > 1.0) {
        const QFileInfo file(m_resource);
        QPixmap larger = readPicture(file.path() + QLatin1Char('/') + file.completeBaseName() + QLatin1String("@2x.") +
                                     file.suffix());
        if (!larger.isNull()) {
            larger.setDevicePixelRatio(2.0);
            source = larger;
        }
    }
    if (qFuzzyCompare(source.devicePixelRatio(), ratio)) {
        m_scaled = source;
    } else {
        const QSize size(qRound(m_pixmap.width() * ratio), qRound(m_pixmap.height() * ratio));
        m_scaled = source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        m_scaled.setDevicePixelRatio(ratio);
    }
    return m_scaled;
}

void Picture::paintEvent(QPaintEvent*)
{
    // Drawn in bands of device rows: through a clip that is not one rectangle (a control lying
    // over the picture makes one), Qt hands a drawing of more than about a hundred rows to its
    // thread pool, and starting those threads takes longer than drawing a picture this size.
    // The picture is already at the screen's scale, so each band is a plain copy.
    constexpr int band = 32;
    const QPixmap& picture = drawnAt(devicePixelRatioF());
    const qreal ratio = picture.devicePixelRatio();
    QPainter painter(this);
    for (int top = 0; top < picture.height(); top += band) {
        const int rows = std::min(band, picture.height() - top);
        painter.drawPixmap(QPointF(0, top / ratio), picture, QRectF(0, top, picture.width(), rows));
    }
    if (hasFocus())
        drawFocusRing(painter, *this);
}

}  // namespace platform
