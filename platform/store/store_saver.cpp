/*
 * Hands rows from the posting thread to a worker thread that writes them to the database. post()
 * merges rows into pending_, run() swaps that batch out and writes it with mutex_ released, and
 * finishWrite() keeps the outcome until takeNews() collects it. mutex_ guards the shared state,
 * while news_ is atomic so that it can be polled without the lock. db_ is used outside the lock,
 * which is why writeNow() must follow a drain().
 */
#include "platform/store/store_saver.h"

#include <utility>

namespace fh::store {

StoreSaver::StoreSaver(StoreDb db, std::string path)
    : db_(std::move(db)), path_(std::move(path)), thread_([this] { run(); }) {}

StoreSaver::~StoreSaver() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void StoreSaver::post(std::vector<StoreRow>& rows) {
    bool wake = false;
    {
        std::lock_guard lock(mutex_);
        wake = pending_.empty();
        for (const StoreRow& row : rows) {
            if (row.slot >= pendingAt_.size()) pendingAt_.resize(row.slot + 1, 0);
            uint32_t& at = pendingAt_[row.slot];
            // The stored position is the index plus one, so 0 can mean absent. Posting slot 5
            // twice into an empty queue stores 1, then overwrites pending_[0], leaving one row for
            // that slot.
            if (at) {
                pending_[at - 1] = row;
            } else {
                pending_.push_back(row);
                at = static_cast<uint32_t>(pending_.size());
            }
        }
    }
    rows.clear();
    // A worker with rows already waiting sleeps until its gap ends; waking
    // it for nothing would cost the frame thread a switch.
    if (wake) wake_.notify_one();
}

void StoreSaver::drain() {
    std::unique_lock lock(mutex_);
    if (!pending_.empty()) {
        hurry_ = true;
        wake_.notify_one();
    }
    // pending_ is already empty once the worker has taken the batch, so writing_ must be tested
    // too or this would return during the write.
    drained_.wait(lock, [this] { return pending_.empty() && !writing_; });
}

void StoreSaver::writeNow(std::vector<StoreRow>& rows) {
    {
        std::lock_guard lock(mutex_);
        ++transactions_;
    }
    std::string error;
    const bool ok = db_.write(rows, error);
    std::lock_guard lock(mutex_);
    lastWrite_ = std::chrono::steady_clock::now();
    finishWrite(ok, rows, error);
    rows.clear();
}

bool StoreSaver::idle() const {
    std::lock_guard lock(mutex_);
    return pending_.empty() && !writing_ && failed_.empty();
}

uint64_t StoreSaver::transactions() const {
    std::lock_guard lock(mutex_);
    return transactions_;
}

void StoreSaver::takeNews(std::vector<StoreRow>& failed, std::vector<std::string>& messages) {
    std::lock_guard lock(mutex_);
    failed.swap(failed_);
    failed_.clear();
    messages.swap(messages_);
    messages_.clear();
    news_.store(false, std::memory_order_release);
}

// Called with mutex_ held.
void StoreSaver::finishWrite(bool ok, std::vector<StoreRow>& rows, const std::string& error) {
    if (ok) {
        if (failing_) {
            messages_.push_back("store: settings are being saved to \"" + path_ + "\" again");
        }
        failing_ = false;
    } else {
        if (!failing_) {
            messages_.push_back("store: could not save settings to \"" + path_ + "\" (" + error +
                                "); will keep trying");
        }
        failing_ = true;
        // Failed rows are not queued again here; they wait until takeNews() hands them back.
        failed_.insert(failed_.end(), rows.begin(), rows.end());
    }
    if (!messages_.empty() || !failed_.empty()) news_.store(true, std::memory_order_release);
}

void StoreSaver::run() {
    std::vector<StoreRow> batch;
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !pending_.empty(); });
        if (pending_.empty()) break;  // stopping with nothing left to write
        // The wait releases the lock, so rows posted during the gap join this batch. A write that
        // ended at 1000 ms lets the next begin at 1250 ms, unless stop_ or hurry_ ends the wait
        // sooner.
        wake_.wait_until(lock, lastWrite_ + kGap, [this] { return stop_ || hurry_; });
        hurry_ = false;
        // Reset the positions while pending_ still lists the slots. A stale one would send a later
        // post() to an index the new batch does not have.
        for (const StoreRow& row : pending_) pendingAt_[row.slot] = 0;
        batch.clear();
        batch.swap(pending_);
        writing_ = true;
        ++transactions_;
        lock.unlock();
        std::string error;
        const bool ok = db_.write(batch, error);
        lock.lock();
        writing_ = false;
        lastWrite_ = std::chrono::steady_clock::now();
        finishWrite(ok, batch, error);
        drained_.notify_all();
    }
}

}  // namespace fh::store
