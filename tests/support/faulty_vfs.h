#pragma once
// A SQLite VFS over the default one that fails the Nth read, write, sync or lock, once or
// from then on, for tests of the preferences under I/O faults. Open a store with
// PrefsOpenOptions::vfs = FaultyVfs::kName.
#include <atomic>

namespace vexo::test {

enum class FaultOp { Read, Write, Sync, Lock };

class FaultyVfs {
public:
    static constexpr const char* kName = "vexo-faulty";

    // Registers the VFS on first use; it stays registered for the process.
    static FaultyVfs& instance();

    // Counts operations of `op` from now on and fails the `nth` (from 1) with `code`, then
    // every later one too when `persistent`.
    void failAt(FaultOp op, int nth, bool persistent, int code);
    // Only counts: nothing fails.
    void count(FaultOp op);
    void clear() { count(m_op.load()); }

    int seen() const { return m_seen.load(); }
    int failed() const { return m_failed.load(); }

    // For the VFS's file methods: the result for one operation of `op`, 0 to go on.
    int check(FaultOp op);

private:
    FaultyVfs() = default;
    std::atomic<FaultOp> m_op{FaultOp::Read};
    std::atomic<int> m_nth{0}; // 0: never fails
    std::atomic<bool> m_persistent{false};
    std::atomic<int> m_code{0};
    std::atomic<int> m_seen{0};
    std::atomic<int> m_failed{0};
};

} // namespace vexo::test
