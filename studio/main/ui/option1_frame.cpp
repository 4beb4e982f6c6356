/*
 * Supplies only the title and the field table; TFieldFrame does the rest.
 */
#include "studio/main/ui/option1_frame.h"

#include "studio/main/rules/setting_pages.h"

TOption1Frame::TOption1Frame(nivora::studio::StudioServices& services, QWidget* parent)
    : TFieldFrame(services, "Miscellaneous", nivora::studio::MiscellaneousFields(), parent) {}
