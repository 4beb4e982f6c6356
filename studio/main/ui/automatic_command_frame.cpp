/*
 * Passes the rows of AutoCommandFields to TFieldFrame and adds no behaviour of its own.
 */
#include "studio/main/ui/automatic_command_frame.h"

#include "studio/main/rules/setting_pages.h"

TAutomaticCommandFrame::TAutomaticCommandFrame(nivora::studio::StudioServices& services, QWidget* parent)
    : TFieldFrame(services, "Automatic External Commands", nivora::studio::AutoCommandFields(), parent) {}
