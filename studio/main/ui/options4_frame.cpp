/*
 * Adds a font picker and a font preview to the generic field page. Name, size and colour are three
 * separate keys, but only the name has a visible row, which shows the font itself.
 */
#include "studio/main/ui/options4_frame.h"

#include <QLineEdit>
#include <QPushButton>

#include "studio/main/rules/setting_pages.h"
#include "studio/main/ui/font_picker.h"
#include "studio/main/ui/qt_prompts.h"

using nivora::studio::FromQString;
using nivora::studio::ToQString;

TOptions4Frame::TOptions4Frame(nivora::studio::StudioServices& services, QWidget* parent)
    : TFieldFrame(services, "Smart Text", nivora::studio::SmartTextFields(), parent) {
    // The hidden edits still carry size and colour between loading, preview and picker.
    HideRow("SMARTTEXTFONTSIZE");
    HideRow("SMARTTEXTFONTCOLOR");
    connect(AddBrowseButton("SMARTTEXTFONTNAME"), &QPushButton::clicked, this, &TOptions4Frame::FontClick);
}

void TOptions4Frame::LoadFromConfig() {
    // Must run first: ShowFont reads the text that it puts into the edits.
    TFieldFrame::LoadFromConfig();
    nivora::studio::ShowFont(*Edit("SMARTTEXTFONTNAME"), FromQString(Edit("SMARTTEXTFONTSIZE")->text()),
                             FromQString(Edit("SMARTTEXTFONTCOLOR")->text()));
}

void TOptions4Frame::FontClick() {
    std::string size = FromQString(Edit("SMARTTEXTFONTSIZE")->text());
    std::string colour = FromQString(Edit("SMARTTEXTFONTCOLOR")->text());
    // Size and colour are copied back only after a confirmed choice.
    if (!nivora::studio::PickFont(services_, *Edit("SMARTTEXTFONTNAME"), size, colour)) return;
    Edit("SMARTTEXTFONTSIZE")->setText(ToQString(size));
    Edit("SMARTTEXTFONTCOLOR")->setText(ToQString(colour));
}
