// The smart handle by which nodes and textures are held.
#pragma once

#include <memory>
#include <utility>

namespace engine {

template <class T>
using Handle = std::shared_ptr<T>;

template <class T, class... Arguments>
Handle<T> make(Arguments&&... arguments)
{
    return std::make_shared<T>(std::forward<Arguments>(arguments)...);
}

} // namespace engine
