// The one instance of a class, made on first use.
#pragma once

template <typename T>
class SingleInstance {
public:
    static T* getInstance()
    {
        static T instance;
        return &instance;
    }
};
