// Stat files: one value of the record per small text file, saved from a field and
// loaded back into one, the file named by the player in the file dialog.
#pragma once

#include "platform/common_dialog.h"
#include "platform/controls.h"

enum class FileAction { Save, Load };

inline constexpr const char* statFileFilter = "Text Files|*.txt*|HTML Files|*.htm*";
// Anything larger is no stat file (a film picked by mistake) and is not read.
inline constexpr qint64 largestStatFile = 1 << 20;

// Save writes the field's text and CR LF; load puts the whole file into the field.
// A cancelled dialog or a file that fails ends the action silently, the field as it was.
void runFileAction(platform::CommonDialog& dialog, FileAction action, platform::TextBox& field);
