#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Node.h"

namespace engine {

// A node that shows a UTF-8 text, is as large as that text, and is anchored at its centre.
class Label : public Node {
public:
    void setString(std::string_view text) {
        if (text == text_) return;
        text_ = text;
        layOut();
    }
    const std::string& getString() const { return text_; }

protected:
    explicit Label(std::string_view text) : text_(text) { setAnchorPoint({0.5f, 0.5f}); }

    virtual void layOut() = 0;

private:
    std::string text_;
};

}  // namespace engine
