/*
 * Adds to the generic field page what its table cannot express: two browse buttons, a font preview
 * and a button that opens a text file in the desktop's own program. The font's colour lives in a
 * hidden row and is used by both the preview and the font picker.
 */
#include "studio/main/ui/option2_frame.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

#include "platform/files/files.h"
#include "studio/main/rules/setting_pages.h"
#include "studio/main/ui/font_picker.h"
#include "studio/main/ui/qt_prompts.h"

using nivora::studio::FromQString;
using nivora::studio::ToQString;

TOption2Frame::TOption2Frame(nivora::studio::StudioServices& services, std::string app_dir, QWidget* parent)
    : TFieldFrame(services, "Video options", nivora::studio::DisplayOptionFields(), parent), app_dir_(std::move(app_dir)) {
    // Hidden, not removed: its edit still holds the colour that LoadFromConfig and FontClick read.
    HideRow("MISSINGMARQUEETEXTCOLOR");
    connect(AddBrowseButton("LOADINGSCREEN"), &QPushButton::clicked, this, &TOption2Frame::LoadingScreenBrowseClick);
    connect(AddBrowseButton("MISSINGMARQUEEFONT"), &QPushButton::clicked, this, &TOption2Frame::FontClick);
    ButtonVerticalList = new QPushButton("Vertical Game List");
    Rows()->addRow(ButtonVerticalList);
    connect(ButtonVerticalList, &QPushButton::clicked, this, &TOption2Frame::VerticalGameListClick);
}

void TOption2Frame::LoadFromConfig() {
    // The base must fill the edits first, as the preview below is made from their text.
    TFieldFrame::LoadFromConfig();
    nivora::studio::ShowFont(*Edit("MISSINGMARQUEEFONT"), "8", FromQString(Edit("MISSINGMARQUEETEXTCOLOR")->text()));
}

void TOption2Frame::LoadingScreenBrowseClick() {
    // A cancelled picker gives no file, and the edit keeps its text.
    if (auto file = services_.pickers.OpenFile("Custom Loading Screen", "image files|*.png;*.jpg;*.bmp"))
        Edit("LOADINGSCREEN")->setText(ToQString(*file));
}

void TOption2Frame::FontClick() {
    // The page has no size field: the picker starts at 8, and a size chosen there is dropped when
    // this local ends.
    std::string size = "8";
    std::string colour = FromQString(Edit("MISSINGMARQUEETEXTCOLOR")->text());
    if (nivora::studio::PickFont(services_, *Edit("MISSINGMARQUEEFONT"), size, colour))
        Edit("MISSINGMARQUEETEXTCOLOR")->setText(ToQString(colour));
}

void TOption2Frame::VerticalGameListClick() {
    // The desktop's opener stands in for the system text editor.
    nivora::process::StartRequest request;
    request.args = {"xdg-open", nivora::files::ToNative(app_dir_ + "\\metadata\\vertical_list.txt").string()};
    if (!services_.starter.Start(request)) services_.prompts.Message("Cannot open the list of vertical games.");
}
