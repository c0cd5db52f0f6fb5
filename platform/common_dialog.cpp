/*
 * Turns showOpen and showSave into one request for the picker and keeps the chosen path for the
 * next one. QtFilePicker answers with Qt's own file dialogs.
 */
#include "platform/common_dialog.h"

#include <QFileDialog>
#include <QStringList>
#include <QWidget>

namespace platform {

std::optional<QString> QtFilePicker::pick(const FileRequest& request)
{
    const QString path = request.mode == FileRequest::Mode::Open
                             ? QFileDialog::getOpenFileName(request.parent, {}, request.fileName, request.filter)
                             : QFileDialog::getSaveFileName(request.parent, {}, request.fileName, request.filter);
    // Qt reports a cancelled dialog as an empty path.
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

CommonDialog::CommonDialog(QWidget* form, FilePicker& picker) : QObject(form), m_picker(picker) {}

void CommonDialog::setFilter(const QString& filter)
{
    // Pairs of description and pattern, separated by bars.
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList entries;
    // "Text Files|*.txt*|HTML Files|*.htm*" splits into four parts, so i takes 0 and 2 and makes
    // two entries. A last description with no pattern is dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        entries << QStringLiteral("%1 (%2)").arg(parts[i], parts[i + 1]);
    m_filter = entries.join(QLatin1String(";;"));
}

std::optional<QString> CommonDialog::showOpen()
{
    return show(FileRequest::Mode::Open);
}

std::optional<QString> CommonDialog::showSave()
{
    return show(FileRequest::Mode::Save);
}

std::optional<QString> CommonDialog::show(FileRequest::Mode mode)
{
    std::optional<QString> path = m_picker.pick({mode, m_fileName, m_filter, qobject_cast<QWidget*>(parent())});
    // A cancel leaves the remembered name alone, so the next dialog still offers it.
    if (path)
        m_fileName = *path;
    return path;
}

}  // namespace platform
