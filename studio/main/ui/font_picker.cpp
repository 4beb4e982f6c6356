/*
 * Converts between stored colour numbers and QColor, and lets the user pick a font and a colour
 * for a text field. PickFont works on the caller's strings and ends with ShowFont, so the field
 * previews the new choice at once.
 */
#include "studio/main/ui/font_picker.h"

#include <QColorDialog>
#include <QFontDialog>
#include <QLineEdit>

#include "studio/main/rules/setting_fields.h"
#include "studio/main/ui/qt_prompts.h"

namespace nivora::studio {

QColor ColourOfValue(const std::string& value) {
    const long long n = ReadNumber(value).value_or(-1);
    // Text that is not a number becomes -1 and, like anything above 0xFFFFFF, gives black.
    if (n < 0 || n > 0xFFFFFF) return QColor(Qt::black);
    return QColor(static_cast<int>(n & 0xFF), static_cast<int>((n >> 8) & 0xFF), static_cast<int>((n >> 16) & 0xFF));
}

// Red 255, green 128 and blue 0 give 255 + 128 * 256 = 33023.
std::string ValueOfColour(const QColor& c) { return std::to_string(c.red() | (c.green() << 8) | (c.blue() << 16)); }

void ShowFont(QLineEdit& field, const std::string& size, const std::string& colour) {
    QFont font = field.font();
    font.setFamily(field.text());
    const long long points = ReadNumber(size).value_or(8);
    // A size outside 1 to 199 keeps the field's present size.
    if (points > 0 && points < 200) font.setPointSize(static_cast<int>(points));
    field.setFont(font);
    QPalette palette = field.palette();
    palette.setColor(QPalette::Text, ColourOfValue(colour));
    field.setPalette(palette);
}

bool PickFont(StudioServices& services, QLineEdit& field, std::string& size, std::string& colour) {
    QFontDialog fonts(field.font(), &field);
    if (services.run_dialog(fonts) != QDialog::Accepted) return false;
    const QFont chosen = fonts.currentFont();
    field.setText(chosen.family());
    size = std::to_string(chosen.pointSize());
    QColorDialog colours(ColourOfValue(colour), &field);
    if (services.run_dialog(colours) == QDialog::Accepted) colour = ValueOfColour(colours.currentColor());
    ShowFont(field, size, colour);
    return true;
}

} // namespace nivora::studio
