#pragma once
// The worker thread that writes changed keys so the frame thread never waits
// on the disk. Batches are written in order; a batch posted while another
// still waits is merged into it (newer values win), so a fast producer costs
// one transaction per write rather than a growing queue.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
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

    void post(std::vector<StoreRow> rows);
    // Returns once everything posted has been written or has failed.
    void drain();
    // Writes on the calling thread; only valid after drain() with nothing
    // posted since, so the worker is not using the connection.
    void writeNow(std::vector<StoreRow> rows);

    // Nothing waiting, nothing being written, no failed rows to collect.
    bool idle() const;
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
    std::unordered_map<uint32_t, size_t> pendingAt_;  // slot -> index in pending_
    bool writing_ = false;
    bool stop_ = false;
    bool failing_ = false;  // report a run of failures once, not every second
    std::vector<StoreRow> failed_;
    std::vector<std::string> messages_;
    std::atomic<bool> news_{false};
    std::thread thread_;  // last, so it starts after everything above exists
};

}  // namespace fh::store
