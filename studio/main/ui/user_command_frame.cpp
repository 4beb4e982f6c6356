#include "studio/main/ui/user_command_frame.h"

#include "studio/main/rules/setting_pages.h"

TUserCommandFrame::TUserCommandFrame(nivora::studio::StudioServices& services, QWidget* parent)
    : TFieldFrame(services, "User Action Commands", nivora::studio::UserCommandFields(), parent) {}
