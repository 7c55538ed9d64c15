// What the bridge services share: one instance each, and one stored callback for each kind of
// answer.
#pragma once

#include <functional>
#include <utility>

template <class T>
class Service {
public:
    // Made on first use and never destroyed: its callbacks may hold nodes, which must not be
    // released after the engine has gone.
    static T& getInstance()
    {
        union Immortal {
            Immortal() : instance() {}
            ~Immortal() {} // NOLINT(modernize-use-equals-default): a defaulted one is deleted
            T instance;
        };
        static Immortal immortal;
        return immortal.instance;
    }

protected:
    // Calls a stored callback if it is set. It calls a copy, since a callback may well make the
    // next request and so replace itself.
    template <class Signature, class... Arguments>
    static void deliver(const std::function<Signature>& stored, Arguments&&... arguments)
    {
        if (const auto callback = stored)
            callback(std::forward<Arguments>(arguments)...);
    }
};
