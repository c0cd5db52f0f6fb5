/*
 * Runs one save or load to its end: sets the filter, asks for a path, then moves text between
 * field and file.
 */
#include "office/stat_files.h"

#include "platform/text_file.h"

void runFileAction(platform::CommonDialog& dialog, FileAction action, platform::TextBox& field)
{
    dialog.setFilter(QString::fromLatin1(statFileFilter));
    if (action == FileAction::Save) {
        if (const std::optional<QString> path = dialog.showSave()) {
            // The added CR LF counts towards the limit: 1,114,110 bytes of text just fit.
            const QByteArray bytes = platform::toFileBytes(field.text()) + "\r\n";
            if (bytes.size() <= largestStatFile)
                platform::writeFile(*path, bytes);
        }
        return;
    }
    if (const std::optional<QString> path = dialog.showOpen())
        if (const std::optional<QByteArray> bytes = platform::readFile(*path, largestStatFile))
            field.setText(platform::fromFileBytes(*bytes));
}
