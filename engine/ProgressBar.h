// A picture that fills from the left. Anchored at its bottom left, and empty at first.
#pragma once

#include "engine/Node.h"

namespace engine {

class ProgressBar : public Node {
public:
    explicit ProgressBar(std::string_view path);

    float percent() const;
    void setPercent(float percent); // kept within 0 to 100
};

} // namespace engine
