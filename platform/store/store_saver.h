#pragma once
// The worker thread that writes changed keys so the frame thread never waits
// on the disk. Batches are written in order; a batch posted while another
// still waits is merged into it (newer values win), so a fast producer costs
// one transaction per write rather than a growing queue.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/store/store_db.h"

namespace fh::store {

class StoreSaver {
public:
    // Starts the worker; may throw std::system_error if no thread can be made.
    StoreSaver(StoreDb db, std::string path);
    // Writes what was posted, then stops the worker.
    ~StoreSaver();
    StoreSaver(const StoreSaver&) = delete;
    StoreSaver& operator=(const StoreSaver&) = delete;

    // The least time from the end of one transaction to the next one's start.
    static constexpr std::chrono::milliseconds kGap{250};

    // Takes the rows, leaving `rows` empty for the caller to fill again.
    void post(std::vector<StoreRow>& rows);
    // Writes what is waiting at once, without the gap, and returns once
    // everything posted has been written or has failed.
    void drain();
    // Writes on the calling thread; only valid after drain() with nothing
    // posted since, so the worker is not using the connection. Leaves
    // `rows` empty.
    void writeNow(std::vector<StoreRow>& rows);

    // Nothing waiting, nothing being written, no failed rows to collect.
    bool idle() const;
    // Transactions begun so far, on the worker and by writeNow.
    uint64_t transactions() const;
    // Failed rows or messages are waiting for takeNews().
    bool hasNews() const { return news_.load(std::memory_order_acquire); }
    void takeNews(std::vector<StoreRow>& failed, std::vector<std::string>& messages);

private:
    void run();
    void finishWrite(bool ok, std::vector<StoreRow>& rows, const std::string& error);

    StoreDb db_;
    std::string path_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable drained_;
    std::vector<StoreRow> pending_;
    std::vector<uint32_t> pendingAt_;  // by slot: 1 + its index in pending_, 0 if absent
    std::chrono::steady_clock::time_point lastWrite_{};
    bool writing_ = false;
    bool hurry_ = false;  // a drain waits: write without the gap
    bool stop_ = false;
    uint64_t transactions_ = 0;
    bool failing_ = false;  // report a run of failures once, not every second
    std::vector<StoreRow> failed_;
    std::vector<std::string> messages_;
    std::atomic<bool> news_{false};
    std::thread thread_;  // last, so it starts after everything above exists
};

}  // namespace fh::store
