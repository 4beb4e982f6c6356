// Message boxes answered by the test: every text is recorded, questions take the queued answers
// (OK when none is queued).
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "studio/main/rules/prompts.h"

namespace nivora::studio::testing {

class FakePrompts final : public Prompts {
  public:
    void Message(std::string_view text) override { messages.emplace_back(text); }
    bool Confirm(std::string_view text) override {
        questions.emplace_back(text);
        if (answers.empty()) return true;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::vector<std::string> messages;
    std::vector<std::string> questions;
    std::deque<bool> answers;
};

} // namespace nivora::studio::testing
