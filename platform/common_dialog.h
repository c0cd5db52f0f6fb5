// The common file dialog control: no window of its own on the form, it opens the
// platform's open and save dialogs and remembers the file name last chosen with it.
#pragma once

#include <QObject>
#include <QString>

#include <optional>

class QWidget;

namespace platform {

struct FileRequest {
    enum class Mode { Open, Save };
    Mode mode;
    QString fileName;  // offered in the dialog
    QString filter;    // in Qt's form: "Text Files (*.txt*);;HTML Files (*.htm*)"
    QWidget* parent;
};

// Asks the player for a file; nothing when the dialog is cancelled.
class FilePicker {
public:
    virtual ~FilePicker() = default;
    virtual std::optional<QString> pick(const FileRequest& request) = 0;
};

class QtFilePicker final : public FilePicker {
public:
    std::optional<QString> pick(const FileRequest& request) override;
};

class CommonDialog : public QObject {
    Q_OBJECT
public:
    CommonDialog(QWidget* form, FilePicker& picker);

    // Takes the filter in its stored form, "Text Files|*.txt*|HTML Files|*.htm*".
    void setFilter(const QString& filter);
    QString filter() const { return m_filter; }
    QString fileName() const { return m_fileName; }

    // The chosen file's full path, or nothing when the player cancelled.
    std::optional<QString> showOpen();
    std::optional<QString> showSave();

private:
    std::optional<QString> show(FileRequest::Mode mode);

    FilePicker& m_picker;
    QString m_filter;
    QString m_fileName;
};

}  // namespace platform
