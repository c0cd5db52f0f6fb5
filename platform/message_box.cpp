#include "platform/message_box.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace platform {

void QtMessageBox::show(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(), text, QMessageBox::Ok);
    box.exec();
}

}  // namespace platform
