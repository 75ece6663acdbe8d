// SPDX-License-Identifier: GPL-3.0-or-later
// What the deep-key tests share: a chain of keys "d" and the value at its bottom, and a thread with a small stack.
#pragma once

#include "store/KeyStore.h"

#include <exception>
#include <functional>
#include <memory>
#include <pthread.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace runbolt::test {

// levels names "d\d\…\d", levels deep.
inline std::string Chain(std::size_t levels) {
    std::string path;
    for (std::size_t i = 0; i < levels; ++i)
        path += i ? "\\d" : "d";
    return path;
}

// The value "bottom" at the end of the chain of levels keys "d" below the group, or "" when the chain is not whole.
inline std::string Bottom(KeyStore& hive, const std::string& group, int levels) {
    std::unique_ptr<Key> key = hive.createKey("Software\\PLW\\" + group);
    for (int level = 0; level < levels; ++level) {
        if (key->subkeyNames() != std::vector<std::string>{"d"})
            return "";
        key = key->openKey("d");
    }
    const auto value = key->readValue("bottom");
    return value ? value->text() : "";
}

// Runs work on a thread with a small stack, as a window's handler might have, and hands back what it threw.
inline std::exception_ptr OnSmallStack(const std::function<void()>& work) {
    struct Job {
        const std::function<void()>& work;
        std::exception_ptr failure;
    } job{work, nullptr};
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, 512 * 1024);
    pthread_t thread;
    const auto run = [](void* argument) -> void* {
        auto& job = *static_cast<Job*>(argument);
        try {
            job.work();
        } catch (...) {
            job.failure = std::current_exception();
        }
        return nullptr;
    };
    const int started = pthread_create(&thread, &attributes, run, &job);
    pthread_attr_destroy(&attributes);
    if (started != 0)
        return std::make_exception_ptr(std::runtime_error("pthread_create failed"));
    pthread_join(thread, nullptr);
    return job.failure;
}

} // namespace runbolt::test
