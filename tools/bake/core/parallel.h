#pragma once

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace bake {

// Calls `work` for every item, on all cores. If any call throws, so does this.
template <class Item, class Work>
void ForEachInParallel(const std::vector<Item>& items, Work work) {
    std::atomic<size_t> next = 0;
    const auto drain = [&] {
        for (size_t index = next++; index < items.size(); index = next++) {
            work(items[index]);
        }
    };

    const size_t cores = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::future<void>> workers(std::min(cores, items.size()));
    std::ranges::generate(workers, [&] { return std::async(std::launch::async, drain); });
    for (auto& worker : workers) {
        worker.get();
    }
}

} // namespace bake
