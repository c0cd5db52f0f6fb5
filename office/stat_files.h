// Stat files: one value of the record per small text file, saved from a field and
// loaded back into one, the file named by the player in the file dialog.
#pragma once

#include "platform/common_dialog.h"
#include "platform/controls.h"

enum class FileAction { Save, Load };

inline constexpr const char* statFileFilter = "Text Files|*.txt*|HTML Files|*.htm*";
// Anything larger is no stat file (a film picked by mistake) and is not read; no save writes
// more, so whatever the game saves it loads back. The 64 KiB above 1 MiB leave room for the
// CR LF each save adds: a 1 MiB value can be loaded and saved again 32,768 times.
inline constexpr qint64 largestStatFile = (1 << 20) + (1 << 16);

// Save writes the field's text and CR LF; load puts the whole file into the field.
// A cancelled dialog, a file that fails or would be too large to load back, or a path that
// names no regular file ends the action silently, the field and the path as they were.
void runFileAction(platform::CommonDialog& dialog, FileAction action, platform::TextBox& field);
