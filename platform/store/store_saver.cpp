/*
 * Hands rows from the posting thread to one worker that writes them. post() merges rows into
 * pending_ under mutex_; run() takes the whole batch, writes it with the mutex released, and
 * finishWrite() files failures and messages for takeNews() to collect. Nothing here retries a
 * failed row: the caller has to post it again.
 */
#include "platform/store/store_saver.h"

#include <utility>

namespace fh::store {

StoreSaver::StoreSaver(StoreDb db, std::string path)
    : db_(std::move(db)), path_(std::move(path)), thread_([this] { run(); }) {}

// The worker leaves its loop only once pending_ is empty, so join() waits for the last batch.
// stop_ is set under the mutex, or the worker could test it, miss the wake-up and sleep on.
StoreSaver::~StoreSaver() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void StoreSaver::post(std::vector<StoreRow> rows) {
    {
        std::lock_guard lock(mutex_);
        for (StoreRow& row : rows) {
            auto [it, added] = pendingAt_.try_emplace(row.slot, pending_.size());
            if (added) {
                pending_.push_back(std::move(row));
            } else {
                // Posting slots 5, 9, 5 leaves two rows: the second 5 overwrites index 0.
                pending_[it->second] = std::move(row);
            }
        }
    }
    wake_.notify_one();
}

void StoreSaver::drain() {
    std::unique_lock lock(mutex_);
    drained_.wait(lock, [this] { return pending_.empty() && !writing_; });
}

void StoreSaver::writeNow(std::vector<StoreRow> rows) {
    std::string error;
    const bool ok = db_.write(rows, error);
    std::lock_guard lock(mutex_);
    finishWrite(ok, rows, error);
}

bool StoreSaver::idle() const {
    std::lock_guard lock(mutex_);
    return pending_.empty() && !writing_ && failed_.empty();
}

void StoreSaver::takeNews(std::vector<StoreRow>& failed, std::vector<std::string>& messages) {
    std::lock_guard lock(mutex_);
    // Whatever the caller's vectors held before is discarded, not added to.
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
        for (StoreRow& row : rows) failed_.push_back(std::move(row));
    }
    if (!messages_.empty() || !failed_.empty()) news_.store(true, std::memory_order_release);
}

void StoreSaver::run() {
    std::vector<StoreRow> batch;
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !pending_.empty(); });
        if (pending_.empty()) break;  // stopping with nothing left to write
        batch.clear();
        batch.swap(pending_);
        pendingAt_.clear();
        // Set before unlocking: pending_ is already empty, so drain() would otherwise return in
        // the middle of the write.
        writing_ = true;
        lock.unlock();
        std::string error;
        const bool ok = db_.write(batch, error);
        lock.lock();
        writing_ = false;
        finishWrite(ok, batch, error);
        drained_.notify_all();
    }
}

}  // namespace fh::store
