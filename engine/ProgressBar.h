// A picture that fills from the left. Anchored at its bottom left, and empty at first.
#pragma once

#include "engine/Node.h"
#include "engine/Texture.h"

namespace engine {

class ProgressBar : public Node {
public:
    explicit ProgressBar(std::string_view path);

    float percent() const;
    void setPercent(float percent); // kept within 0 to 100

protected:
    void draw(Canvas& canvas) const override;
    void keepPixels() const override;

private:
    Handle<Texture> texture_;
    float percent_ = 0;
};

} // namespace engine
