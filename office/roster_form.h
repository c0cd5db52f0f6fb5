// The roster form: the boxer roster as suggestions and the box where the player
// types the name of the boxer to manage.
#pragma once

#include "office/game_form.h"
#include "platform/common_dialog.h"
#include "platform/text_file.h"

class Form2 : public GameForm {
    Q_OBJECT
public:
    explicit Form2(Forms& game);
    void formLoad() override;

    platform::CommandButton& Command1 = control<platform::CommandButton>("Command1");
    platform::TextBox& txtNotepad = control<platform::TextBox>("txtNotepad");
    platform::CommandButton& cmdSave = control<platform::CommandButton>("cmdSave");
    platform::ListBox& List1 = control<platform::ListBox>("List1");
    platform::Label& Label2 = control<platform::Label>("Label2");
    platform::CommonDialog& cdbOpenSave = control<platform::CommonDialog>("cdbOpenSave");
    platform::Label& Label1 = control<platform::Label>("Label1");

private:
    void command1Click();
    void cmdSaveClick();

    // A name is saved one byte per character, so the box takes only what a file can hold.
    platform::FileCharsValidator m_fileChars;
};
