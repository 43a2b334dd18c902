/*
 * Holds typed ints and floats in numbered slots and passes changed ones to a saver, which can hand
 * failed rows back. A StoreKey caches its slot's number, address and a tag, which the slow paths
 * here refresh. A write that changes a value bumps the slot's version and lists it; snapshot turns
 * the list into rows, and pump puts failed ones back on it. Without a saver the flushes write
 * nothing.
 */
#include "platform/store/store.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>

#include "platform/store/store_impl.h"

namespace fh {
namespace {

constexpr uint8_t kClash = 1;
constexpr uint8_t kNaN = 2;

const char* typeName(StoreType t) {
    return t == StoreType::Int ? "an int" : "a float";
}

std::string clashLine(const std::string& key, StoreType held, StoreType asked, bool write) {
    return "store: key \"" + key + "\" holds " + typeName(held) + "; " + typeName(asked) +
           (write ? " write was ignored" : " read returned 0");
}

// Serials are multiples of typeBits + 1, leaving the low bits to a tag's type.
uintptr_t nextSerial(uintptr_t typeBits) {
    // Counting from 1 keeps the serial nonzero, so a fresh StoreKey, whose tag_ is 0, never
    // matches. With typeBits 3 the serials run 4, 8, 12, and an Int tag in the first store is 4 |
    // 1 = 5. Relaxed order is enough because only uniqueness matters.
    static std::atomic<uintptr_t> serial{0};
    return (serial.fetch_add(1, std::memory_order_relaxed) + 1) * (typeBits + 1);
}

}  // namespace

using store::Slot;

uint32_t Store::Impl::find(std::string_view name) const {
    auto it = index.find(name);
    return it == index.end() ? kNone : it->second;
}

uint32_t Store::Impl::findOrAdd(std::string_view name) {
    auto it = index.find(name);
    if (it != index.end()) return it->second;
    const auto slot = static_cast<uint32_t>(slots.size());
    slots.emplace_back();
    names.emplace_back(name);
    index.emplace(names.back(), slot);
    return slot;
}

void Store::Impl::load(const std::vector<StoreEntry>& rows, bool unsaved) {
    for (const StoreEntry& e : rows) {
        const uint32_t slot = findOrAdd(e.key);
        Slot& s = slots[slot];
        s.type = e.type;
        s.i = e.type == StoreType::Int ? e.i : 0;
        s.f = e.type == StoreType::Float ? e.f : 0.0f;
        if (unsaved) markChanged(slot);
    }
}

// The listed flag keeps a slot in the list once however often it changes: three writes to a new
// key before a flush give version 3 and one entry.
void Store::Impl::markChanged(uint32_t slot) {
    Slot& s = slots[slot];
    ++s.version;
    if (!s.listed) {
        s.listed = true;
        changed.push_back(slot);
    }
}

// Records which version is handed over, so a late failure can be matched to it. A slot at version
// 3 sends a row marked 3 and sets handed to 3; a later change makes version 4 and lists the slot
// again.
void Store::Impl::snapshot() {
    outbox.clear();
    for (uint32_t slot : changed) {
        Slot& s = slots[slot];
        s.listed = false;
        if (s.version == s.handed) continue;
        s.handed = s.version;
        outbox.push_back({slot, s.version, &names[slot], s.type, s.i, s.f});
    }
    changed.clear();
}

void Store::Impl::pump() {
    if (!saver || !saver->hasNews()) return;
    std::vector<store::StoreRow> failed;
    std::vector<std::string> messages;
    saver->takeNews(failed, messages);
    for (const store::StoreRow& row : failed) {
        Slot& s = slots[row.slot];
        // A later hand-off of this slot already carries a newer value.
        if (s.handed != row.version) continue;
        // If row 3 failed while handed is 3, handed drops to 2, so the next snapshot sees the slot
        // as dirty and sends its current value.
        s.handed = row.version - 1;
        if (!s.listed) {
            s.listed = true;
            changed.push_back(row.slot);
        }
    }
    for (const std::string& line : messages) say(line);
}

void Store::Impl::say(const std::string& line) const {
    if (report) report(line);
}

// The bit stays set, so a clash repeated every frame gives one line. Read and write clashes share
// a bit: whichever comes first is the one reported.
void Store::Impl::reportOnce(uint32_t slot, uint8_t problem, const std::string& line) {
    Slot& s = slots[slot];
    if (s.reported & problem) return;
    s.reported |= problem;
    say(line);
}

Store::Store() : serial_(nextSerial(kTypeBits)), impl_(std::make_unique<Impl>()) {}

Store::Store(StoreReporter report) : Store() {
    impl_->report = std::move(report);
}

Store::~Store() {
    if (!impl_->saver) return;
    flushNow();
    impl_->saver.reset();
}

// A fresh handle, or one from another store, fails the serial check and is looked up again. Even a
// read adds the name, since the handle needs a slot to point to; the string_view getters do not.
uint32_t Store::resolve(const StoreKey& key) const {
    if ((key.tag_ & ~kTypeBits) != serial_) {
        key.index_ = impl_->findOrAdd(key.name_);
        key.slot_ = &impl_->slots[key.index_];
        key.tag_ = serial_;
    }
    return key.index_;
}

// A None slot leaves the type bits 0, which matches no inline path, so calls keep coming here
// until a write gives the key a type.
void Store::retag(const StoreKey& key) const {
    key.tag_ = tagOf(key.slot_->type);
}

int32_t Store::getIntSlow(const StoreKey& key) const {
    const uint32_t slot = resolve(key);
    retag(key);
    return readInt(slot);
}

float Store::getFloatSlow(const StoreKey& key) const {
    const uint32_t slot = resolve(key);
    retag(key);
    return readFloat(slot);
}

void Store::setIntSlow(const StoreKey& key, int32_t value) {
    writeInt(resolve(key), value);
    retag(key);
}

void Store::setFloatSlow(const StoreKey& key, float value) {
    writeFloat(resolve(key), value);
    retag(key);
}

uint32_t Store::slotFor(std::string_view key) const {
    return impl_->find(key);
}

int32_t Store::readInt(uint32_t slot) const {
    Slot& s = impl_->slots[slot];
    if (s.type == StoreType::Int) return s.i;
    if (s.type == StoreType::Float) {
        impl_->reportOnce(slot, kClash,
                          clashLine(impl_->names[slot], s.type, StoreType::Int, false));
    }
    return 0;
}

float Store::readFloat(uint32_t slot) const {
    Slot& s = impl_->slots[slot];
    if (s.type == StoreType::Float) return s.f;
    if (s.type == StoreType::Int) {
        impl_->reportOnce(slot, kClash,
                          clashLine(impl_->names[slot], s.type, StoreType::Float, false));
    }
    return 0.0f;
}

void Store::writeInt(uint32_t slot, int32_t value) {
    Slot& s = impl_->slots[slot];
    if (s.type == StoreType::Int) {
        if (s.i == value) return;
    } else if (s.type == StoreType::None) {
        // A first write is stored even when the value is 0, so the key then exists with a type.
        s.type = StoreType::Int;
    } else {
        impl_->reportOnce(slot, kClash,
                          clashLine(impl_->names[slot], s.type, StoreType::Int, true));
        return;
    }
    s.i = value;
    impl_->markChanged(slot);
}

void Store::writeFloat(uint32_t slot, float value) {
    Slot& s = impl_->slots[slot];
    if (s.type == StoreType::Float) {
        // The sign counts, so -0 replacing 0 is kept.
        if (std::signbit(s.f) == std::signbit(value) && s.f == value) return;
    } else if (s.type == StoreType::Int) {
        impl_->reportOnce(slot, kClash,
                          clashLine(impl_->names[slot], s.type, StoreType::Float, true));
        return;
    }
    // Tested before the type is set, so a NaN written to a new key leaves it None.
    if (std::isnan(value)) {
        // SQLite stores NaN as NULL, which the table refuses; keep the old value.
        impl_->reportOnce(slot, kNaN,
                          "store: key \"" + impl_->names[slot] + "\": a NaN write was ignored");
        return;
    }
    s.type = StoreType::Float;
    s.f = value;
    impl_->markChanged(slot);
}

int32_t Store::getInt(std::string_view key) const {
    const uint32_t slot = slotFor(key);
    return slot == Impl::kNone ? 0 : readInt(slot);
}

float Store::getFloat(std::string_view key) const {
    const uint32_t slot = slotFor(key);
    return slot == Impl::kNone ? 0.0f : readFloat(slot);
}

void Store::setInt(std::string_view key, int32_t value) {
    writeInt(impl_->findOrAdd(key), value);
}

void Store::setFloat(std::string_view key, float value) {
    writeFloat(impl_->findOrAdd(key), value);
}

StoreType Store::typeOf(std::string_view key) const {
    const uint32_t slot = slotFor(key);
    return slot == Impl::kNone ? StoreType::None : impl_->slots[slot].type;
}

bool Store::hasUnsaved() const {
    // Rows already handed over have left the changed list, so the saver is asked as well.
    return !impl_->changed.empty() || (impl_->saver && !impl_->saver->idle());
}

void Store::flushAsync() {
    Impl& im = *impl_;
    im.sinceFlush = 0.0;
    if (!im.saver) return;
    im.pump();
    im.snapshot();
    if (!im.outbox.empty()) im.saver->post(im.outbox);
}

void Store::flushNow() {
    Impl& im = *impl_;
    im.sinceFlush = 0.0;
    if (!im.saver) return;
    // The order matters: the worker finishes its older rows before newer ones are written, or an
    // old value could land last. The first pump brings its failures into this snapshot; the final
    // one collects what writeNow left to tell.
    im.saver->drain();
    im.pump();
    im.snapshot();
    if (!im.outbox.empty()) im.saver->writeNow(im.outbox);
    im.pump();
}

void Store::tick(double unscaledSeconds) {
    Impl& im = *impl_;
    // Time also runs while nothing is changed: after 5 quiet seconds a write is posted on the next
    // tick, and a write after that waits until another second has built up.
    if (unscaledSeconds > 0.0) im.sinceFlush += unscaledSeconds;
    im.pump();
    if (im.sinceFlush >= 1.0 && !im.changed.empty()) flushAsync();
}

std::vector<StoreEntry> Store::entries() const {
    std::vector<StoreEntry> out;
    for (size_t n = 0; n < impl_->slots.size(); ++n) {
        const Slot& s = impl_->slots[n];
        if (s.type == StoreType::None) continue;
        out.push_back({impl_->names[n], s.type, s.i, s.f});
    }
    std::sort(out.begin(), out.end(),
              [](const StoreEntry& a, const StoreEntry& b) { return a.key < b.key; });
    return out;
}

const std::string& Store::path() const {
    return impl_->path;
}

StoreOpenNote Store::openNote() const {
    return impl_->openNote;
}

void Store::dismissOpenNote() {
    impl_->openNote = StoreOpenNote::None;
}

std::string Store::floatText(float v) {
    // 32 bytes are enough for the shortest form of a float, which uses an exponent where that is
    // shorter: 100000000 becomes "1e+08".
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

}  // namespace fh
