/*
 * Waits for a single key press, turns it into a virtual-key code and ends the dialog as accepted,
 * with the code left in PressedKey for the caller.
 */
#include "studio/main/ui/press_key_dlg.h"

#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "studio/main/ui/qt_prompts.h"
#include "studio/main/ui/qt_virtual_keys.h"

TPressKeyDlg::TPressKeyDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Nivora Keys");
    auto* layout = new QVBoxLayout(this);
    LabelText = new QLabel("Press the key you want affect to this function ");
    LabelDescription = new QLabel;
    layout->addWidget(LabelText);
    layout->addWidget(LabelDescription);
}

void TPressKeyDlg::SetDescription(const std::string& description) {
    LabelDescription->setText(nivora::studio::ToQString(description));
}

void TPressKeyDlg::keyPressEvent(QKeyEvent* event) {
    // Accepted before the checks, so that an ignored key does not travel on to a parent widget.
    event->accept();
    if (event->isAutoRepeat()) return;
    const std::uint16_t vk = nivora::studio::VirtualKeyOf(*event);
    // 0 means that the key has no code; the dialog stays open for another try.
    if (vk == 0) return;
    PressedKey = vk;
    accept();
}
