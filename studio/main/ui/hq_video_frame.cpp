/*
 * Supplies only a title and the HQVideoFields table; TFieldFrame makes the page from them.
 */
#include "studio/main/ui/hq_video_frame.h"

#include "studio/main/rules/setting_pages.h"

THQVideoFrame::THQVideoFrame(nivora::studio::StudioServices& services, QWidget* parent)
    : TFieldFrame(services, "High Quality Video options (For video from Emumovies )", nivora::studio::HQVideoFields(), parent) {}
