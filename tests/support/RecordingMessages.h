// RecordingMessages: a message-box service that keeps what it was asked to show, in order.
#pragma once

#include <string>
#include <vector>

#include "VellWebObjects/schedule/MessageBoxService.h"

namespace vell::test {

class RecordingMessages : public MessageBoxService {
public:
    struct Message {
        std::string text;
        std::string caption;
    };

    void ShowMessage(const std::string& text, const std::string& caption) override { shown.push_back({text, caption}); }

    /// The texts, or the captions, alone, in the order shown.
    std::vector<std::string> Texts() const { return Fields(&Message::text); }
    std::vector<std::string> Captions() const { return Fields(&Message::caption); }

    std::vector<Message> shown;

private:
    std::vector<std::string> Fields(std::string Message::*field) const {
        std::vector<std::string> out;
        for (const Message& message : shown) out.push_back(message.*field);
        return out;
    }
};

}  // namespace vell::test
