// The About form: a few lines on the game and a picture, opened beside the title menu.
#pragma once

#include "office/game_form.h"

class Form5 : public GameForm {
    Q_OBJECT
public:
    static constexpr const char* aboutText =
        "Vadrik Gold\nVersion " VADRIK_VERSION "\n\n"
        "A boxing manager game. Name your boxer, train him, book his personal appearances and schedule his "
        "fights, then see him through up to twelve rounds to a knockout or the judges' verdict.\n\n"
        "Save his record to small text files to carry his career from one sitting to the next.";

    explicit Form5(Forms& game);

    platform::Picture& Picture1 = control<platform::Picture>("Picture1");
    platform::Label& Label1 = control<platform::Label>("Label1");

protected:
    // Closing the About form only puts it away; the game goes on.
    void closeEvent(QCloseEvent* event) override;
};
