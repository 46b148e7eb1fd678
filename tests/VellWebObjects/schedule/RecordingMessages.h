// RecordingMessages: a message-box service that keeps what it was asked to show.
#pragma once

#include <string>
#include <vector>

#include "VellWebObjects/schedule/MessageBoxService.h"

namespace vell::test {

class RecordingMessages : public MessageBoxService {
public:
    void ShowMessage(const std::string& text, const std::string& caption) override {
        texts.push_back(text);
        captions.push_back(caption);
    }

    std::vector<std::string> texts;
    std::vector<std::string> captions;
};

}  // namespace vell::test
