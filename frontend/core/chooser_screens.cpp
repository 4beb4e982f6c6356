// The chooser and information-list keys.
#include "frontend/core/chooser_screens.h"

#include "frontend/core/front_end_config.h"
#include "frontend/core/startup.h"
#include "frontend/lists/text_list.h"

namespace {

constexpr std::int32_t kReturn = 13;


void RowDown(CTextList& list, int visible_rows) {
    const int row = list.GetSelection();
    if (row == visible_rows - 1) list.ScrollDown();
    else if (row < list.GetCount() - 1) list.SetSelection(row + 1);
}

void RowUp(CTextList& list) {
    const int row = list.GetSelection();
    if (row > 0) list.SetSelection(row - 1);
    else list.ScrollUp();
}

std::string CutBeforeLastDot(const std::string& key) {
    const auto dot = key.rfind('.');
    return dot == std::string::npos ? key : key.substr(0, dot);
}

}  // namespace

EChooserStep ChooserKeyStep(CTextList& list, int kind, std::int32_t vk, const UiSoundFn& play) {
    const std::int32_t opener = Code(kind == 1 ? KEY_PLAYER2_BT1 : KEY_PLAYER2_BT3);
    if (vk == opener) return EChooserStep::Close;
    if (vk == Code(KEY_PLAYER1_BT2) || vk == Code(KEY_PLAYER1_BT1)) return EChooserStep::Nothing;
    if (vk == Code(KEY_ESCAPE)) return EChooserStep::Close;
    if (vk == Code(KEY_DOWN)) {
        RowDown(list, kChooserRows);
        play("navigate.wav");
        return EChooserStep::Moved;
    }
    if (vk == Code(KEY_UP)) {
        RowUp(list);
        play("navigate.wav");
        return EChooserStep::Moved;
    }
    if (vk == kReturn || vk == Code(KEY_PLAYER1_START)) {
        return kind == 1 ? EChooserStep::PickConfiguration : EChooserStep::PickInformation;
    }
    return EChooserStep::Nothing;
}

EGameInfoStep GameInfoKeyStep(CTextList& list, std::int32_t vk, const UiSoundFn& play) {
    if (vk == Code(KEY_ESCAPE) || vk == Code(KEY_PLAYER1_START) || vk == Code(KEY_PLAYER2_BT3)) {
        return EGameInfoStep::Close;
    }
    if (vk == Code(KEY_DOWN)) {
        RowDown(list, kGameInfoRows);
        play("navigate.wav");
        return EGameInfoStep::Moved;
    }
    if (vk == Code(KEY_UP)) {
        RowUp(list);
        play("navigate.wav");
        return EGameInfoStep::Moved;
    }
    if (vk == Code(KEY_RIGHT)) {
        play("navigatepage.wav");
        if (list.GetCount() - 1 > kGameInfoRows) {
            for (int i = 0; i < kGameInfoRows; ++i) list.ScrollDown();
        }
        return EGameInfoStep::Moved;
    }
    if (vk == Code(KEY_LEFT)) {
        play("navigatepage.wav");
        for (int i = 0; i < kGameInfoRows; ++i) list.ScrollUp();
        return EGameInfoStep::Moved;
    }
    return EGameInfoStep::Nothing;
}

std::string ChooserPickedFile(const std::string& key, int kind) {
    return CutBeforeLastDot(key) + (kind == 1 ? ".cfg" : ".dat");
}

std::string GameNameOfKey(const std::string& key) { return CutBeforeLastDot(key); }
