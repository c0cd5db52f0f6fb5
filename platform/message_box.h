// The modal message box: a text, one OK button, no icon, the program's title as caption.
#pragma once

#include <QString>

namespace platform {

class MessageBox {
public:
    virtual ~MessageBox() = default;
    // Returns once the player has pressed OK.
    virtual void show(const QString& text) = 0;
};

class QtMessageBox final : public MessageBox {
public:
    void show(const QString& text) override;
};

}  // namespace platform
