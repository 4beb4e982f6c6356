// The font buttons of the setting pages: a font dialog, then a colour dialog, each shown through the
// studio's dialog runner, preset with the field's font. Colours are Windows colour values (red in the
// lowest byte); a system colour (the high bit set) stands for the window text colour.
#pragma once

#include <QColor>
#include <string>

#include "studio/main/ui/studio_services.h"

class QLineEdit;

namespace nivora::studio {

QColor ColourOfValue(const std::string& value);
std::string ValueOfColour(const QColor& colour);

// Shows the font's name in FIELD's text and the font itself (SIZE points, COLOUR) on FIELD.
void ShowFont(QLineEdit& field, const std::string& size, const std::string& colour);

// Runs the two dialogs; when the font dialog is confirmed, FIELD takes the font's name and SIZE its
// point size, and when the colour dialog is confirmed too, COLOUR the colour. False when cancelled.
bool PickFont(StudioServices& services, QLineEdit& field, std::string& size, std::string& colour);

} // namespace nivora::studio
