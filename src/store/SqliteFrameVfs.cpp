// SPDX-License-Identifier: GPL-3.0-or-later
// Two jobs, one VFS over the platform's own.
//
// Checksums: a store keeps kChecksumBytes free at the end of every page (SQLite's reserved bytes). Each page of the
// database written through here gets a checksum of the rest of the page there, and each page read, from the file
// or from the write-ahead log, must match its checksum or the read fails with SQLITE_IOERR_DATA. SQLite checks a
// page's structure as it loads it, not its content, so without this a damaged page can read as fewer groups or
// other bytes with no failure at all. Whether a file carries checksums is read from its first page, as SQLite
// reads it: the reserved bytes it gives are kChecksumBytes. A log frame sums its header and page (SQLite's own
// checksum, which a crash's recovery checks); setting the page's checksum changes the page, so the frame's sum is
// made again, from the sum of the frame before it as it lies in the log.
//
// Frames: SQLite writes a log frame as two calls, its 24-byte header and then the page right after it. The header
// is held back until the next call on the file: when that is the page, both go out in one write, which saves a
// system call per frame; anything else writes the header first, so every call sees the file as SQLite left it.
#include "store/SqliteFrameVfs.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

namespace runbolt {

namespace {

constexpr int kFrameHeaderSize = 24;
constexpr int kLogHeaderSize = 32;
constexpr int kDatabaseHeaderSize = 100;
// Asked of xFileControl by this program alone, through sqlite3_file_control: far above SQLite's own numbers.
constexpr int kWriteChecksumsOp = 0x52420001;
constexpr int kChecksPagesOp = 0x52420002;

thread_local int lastWriteError = 0;
thread_local std::optional<ChecksumMismatch> lastMismatch;

std::uint32_t Big32(const unsigned char* at) {
    return (static_cast<std::uint32_t>(at[0]) << 24) | (static_cast<std::uint32_t>(at[1]) << 16) |
           (static_cast<std::uint32_t>(at[2]) << 8) | static_cast<std::uint32_t>(at[3]);
}
std::uint32_t Little32(const unsigned char* at) {
    return (static_cast<std::uint32_t>(at[3]) << 24) | (static_cast<std::uint32_t>(at[2]) << 16) |
           (static_cast<std::uint32_t>(at[1]) << 8) | static_cast<std::uint32_t>(at[0]);
}
void PutBig32(unsigned char* at, std::uint32_t value) {
    for (int i = 3; i >= 0; --i, value >>= 8)
        at[i] = static_cast<unsigned char>(value & 0xFF);
}
void PutLittle32(unsigned char* at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i, value >>= 8)
        at[i] = static_cast<unsigned char>(value & 0xFF);
}

// The page's checksum, of all but its last kChecksumBytes: two running sums of its 32-bit words in four lanes (so
// that the loop runs four words at once), the second weighting each word by how far it lies from the end. One
// flipped bit changes the first; words moved about change the second. The sums start from a mark, not zero, so a
// page of zeros does not match.
void PageChecksum(const unsigned char* page, std::size_t size, unsigned char out[kChecksumBytes]) {
    const std::size_t end = size - kChecksumBytes;
    std::uint32_t a[4] = {0x52424C54, 0x52424C54, 0x52424C54, 0x52424C54};
    std::uint32_t b[4] = {0, 0, 0, 0};
    std::size_t at = 0;
    for (; at + 16 <= end; at += 16)
        for (int lane = 0; lane < 4; ++lane) {
            a[lane] += Little32(page + at + 4 * lane);
            b[lane] += a[lane];
        }
    for (; at + 4 <= end; at += 4) {
        a[0] += Little32(page + at);
        b[0] += a[0];
    }
    PutLittle32(out, a[0] + a[1] + a[2] + a[3]);
    PutLittle32(out + 4, b[0] + 3 * b[1] + 5 * b[2] + 7 * b[3]);
}

bool MatchesChecksum(const unsigned char* page, std::size_t size) {
    unsigned char sum[kChecksumBytes];
    PageChecksum(page, size, sum);
    return std::memcmp(sum, page + size - kChecksumBytes, kChecksumBytes) == 0;
}

void SetChecksum(unsigned char* page, std::size_t size) {
    PageChecksum(page, size, page + size - kChecksumBytes);
}

// SQLite's log checksum over size bytes (a multiple of 8), carried on from sums: its words in the byte order the
// log's header names.
void LogSum(bool bigEndian, const unsigned char* data, std::size_t size, std::uint32_t sums[2]) {
    for (std::size_t at = 0; at < size; at += 8) {
        sums[0] += (bigEndian ? Big32(data + at) : Little32(data + at)) + sums[1];
        sums[1] += (bigEndian ? Big32(data + at + 4) : Little32(data + at + 4)) + sums[0];
    }
}

// What this VFS knows of a log's frames: its header as last written or read here, and the last frame written here.
struct LogChain {
    bool headerKnown = false;
    bool bigEndian = false;
    unsigned char salts[8] = {};
    std::uint32_t headerSums[2] = {};
    // The last frame written here through a whole frame: where, its sums, and whether it ended a commit. Frames of
    // a commit are never written again under the same salts, so its sums stay true after the write lock is given
    // up; any other frame's only while this connection holds the lock.
    bool lastKnown = false;
    bool lastCommitted = false;
    sqlite3_int64 lastOffset = 0;
    std::uint32_t lastSums[2] = {};
    // The last frame a recovery read whole, to carry its sums on to the next.
    sqlite3_int64 recoveredOffset = -1;
    std::uint32_t recoveredSums[2] = {};
};

// Of a main database file, shared with its log's file.
struct PageChecks {
    bool write = false;  // pages written get their checksum
    bool verify = false; // pages read must match theirs
    int pageSize = 0;
    bool recovering = false; // holding the log index's recovery lock: a whole frame read is a recovery's
    LogChain chain;
};

// One open file: the base SQLite sees, the platform's own file after it, and a frame header held back.
struct FrameFile {
    sqlite3_file base;
    sqlite3_file* real;
    bool isLog;
    bool held;
    sqlite3_int64 heldOffset;
    unsigned char heldHeader[kFrameHeaderSize];
    sqlite3_int64 wholeFrameReadAt;    // of a log: where the last call read more than a frame's header, or -1
    std::vector<unsigned char>* frame; // a frame or a page with its checksum set, reused from write to write
    void volatile* logIndex;           // of a database file: the first region of its log's index, once SQLite maps it
    PageChecks* checks;                // a main database's own, or its log's; null for every other file
    PageChecks* own;                   // made for a main database
};

sqlite3_vfs* Platform(sqlite3_vfs* vfs) {
    return static_cast<sqlite3_vfs*>(vfs->pAppData);
}

FrameFile* Of(sqlite3_file* file) {
    return reinterpret_cast<FrameFile*>(file);
}

// Writes through the platform's file, noting the system's error number when the write fails.
int RealWrite(sqlite3_file* real, const void* data, int amount, sqlite3_int64 offset) {
    errno = 0;
    const int written = real->pMethods->xWrite(real, data, amount, offset);
    lastWriteError = written == SQLITE_OK ? 0 : errno;
    return written;
}

int RealRead(FrameFile* file, void* buffer, int amount, sqlite3_int64 offset) {
    return file->real->pMethods->xRead(file->real, buffer, amount, offset);
}

int Mismatch(std::uint32_t page, bool inLog) {
    lastMismatch = ChecksumMismatch{page, inLog};
    return SQLITE_IOERR_DATA;
}

// A database's first page, read or written: its page size, and whether it keeps room for checksums. Once a file
// carries them it keeps them: a page that only looks like a first page never turns the checks off. Only a first
// page read turns the reads' checks on: one being written (by a rewrite that may yet fail and be undone) is not
// yet what the file holds.
void NoteFirstPage(PageChecks& checks, const unsigned char* page, int amount, bool read) {
    if (amount < kDatabaseHeaderSize || std::memcmp(page, "SQLite format 3", 16) != 0)
        return;
    const int size = (page[16] << 8) | page[17];
    checks.pageSize = size == 1 ? 65536 : size;
    if (page[20] == kChecksumBytes) {
        checks.write = true;
        checks.verify = checks.verify || read;
    }
}

void NoteLogHeader(LogChain& chain, const unsigned char* header) {
    if (chain.headerKnown && std::memcmp(chain.salts, header + 16, 8) != 0)
        chain.lastKnown = false;
    chain.headerKnown = true;
    chain.bigEndian = (Big32(header) & 1) != 0;
    std::memcpy(chain.salts, header + 16, 8);
    chain.headerSums[0] = Big32(header + 24);
    chain.headerSums[1] = Big32(header + 28);
}

// The log's header as it lies in the file, when the one known here is not of the frame's salts.
int KnowLogHeader(FrameFile* file, const unsigned char* salts) {
    LogChain& chain = file->checks->chain;
    if (chain.headerKnown && std::memcmp(chain.salts, salts, 8) == 0)
        return SQLITE_OK;
    unsigned char header[kLogHeaderSize];
    const int read = RealRead(file, header, kLogHeaderSize, 0);
    if (read != SQLITE_OK)
        return read;
    NoteLogHeader(chain, header);
    return SQLITE_OK;
}

// The sums a frame at offset carries on from: the log header's for the first frame, else the frame's before it.
int SumsBefore(FrameFile* file, sqlite3_int64 offset, std::uint32_t sums[2]) {
    const LogChain& chain = file->checks->chain;
    const sqlite3_int64 frameSize = file->checks->pageSize + kFrameHeaderSize;
    if (offset == kLogHeaderSize) {
        sums[0] = chain.headerSums[0];
        sums[1] = chain.headerSums[1];
        return SQLITE_OK;
    }
    if (chain.lastKnown && chain.lastOffset == offset - frameSize) {
        sums[0] = chain.lastSums[0];
        sums[1] = chain.lastSums[1];
        return SQLITE_OK;
    }
    unsigned char stored[8];
    const int read = RealRead(file, stored, 8, offset - frameSize + 16);
    sums[0] = Big32(stored);
    sums[1] = Big32(stored + 4);
    return read;
}

// Whether a whole frame at offset sums up on from sums, as SQLite's recovery checks it.
bool FrameSums(const LogChain& chain, const unsigned char* frame, int pageSize, std::uint32_t sums[2]) {
    LogSum(chain.bigEndian, frame, 8, sums);
    LogSum(chain.bigEndian, frame + kFrameHeaderSize, static_cast<std::size_t>(pageSize), sums);
    return sums[0] == Big32(frame + 16) && sums[1] == Big32(frame + 20);
}

int WriteHeld(FrameFile* file) {
    if (!file->held)
        return SQLITE_OK;
    file->held = false;
    if (file->checks)
        file->checks->chain.lastKnown = false; // a header written again on its own: SQLite sums the frames anew
    return RealWrite(file->real, file->heldHeader, kFrameHeaderSize, file->heldOffset);
}

// Every call but a write first puts out what is held back, so that it acts on the file as SQLite wrote it.
template <typename Call> int AfterHeld(sqlite3_file* file, Call call) {
    const int written = WriteHeld(Of(file));
    return written != SQLITE_OK ? written : call(Of(file)->real);
}

int Close(sqlite3_file* file) {
    const int written = WriteHeld(Of(file));
    const int closed = Of(file)->real->pMethods->xClose(Of(file)->real);
    delete Of(file)->frame;
    Of(file)->frame = nullptr;
    delete Of(file)->own;
    Of(file)->own = nullptr;
    Of(file)->checks = nullptr;
    return written != SQLITE_OK ? written : closed;
}

// A recovery reads the log a whole frame at a time and ends it at the first frame that does not sum up or is not of
// the log's salts, as a write cut short at its end leaves it. A frame whose page does not match its checksum, which
// does not sum up or carries other salts, with a sound commit of the log after it, was not cut short: the log is
// damaged there, and the recovery fails instead of dropping every commit after it. (A commit whose frames were summed
// anew by SQLite is left unfinished only by a crash in the middle of it, and then no commit follows.)
int CheckRecoveredFrame(FrameFile* file, const unsigned char* frame, sqlite3_int64 offset) {
    PageChecks& checks = *file->checks;
    LogChain& chain = checks.chain;
    if (const int known = KnowLogHeader(file, frame + 8); known != SQLITE_OK)
        return known;
    const auto pageSize = static_cast<std::size_t>(checks.pageSize);
    const sqlite3_int64 frameSize = checks.pageSize + kFrameHeaderSize;
    std::uint32_t sums[2];
    if (chain.recoveredOffset == offset - frameSize && offset != kLogHeaderSize) {
        sums[0] = chain.recoveredSums[0];
        sums[1] = chain.recoveredSums[1];
    } else if (const int read = SumsBefore(file, offset, sums); read != SQLITE_OK) {
        return read;
    }
    // A frame of an earlier log (its salts) is where SQLite ends this one, unless a commit of this log follows.
    const bool sound = std::memcmp(frame + 8, chain.salts, 8) == 0 && FrameSums(chain, frame, checks.pageSize, sums) &&
                       MatchesChecksum(frame + kFrameHeaderSize, pageSize);
    chain.recoveredOffset = offset;
    chain.recoveredSums[0] = Big32(frame + 16);
    chain.recoveredSums[1] = Big32(frame + 20);
    if (sound)
        return SQLITE_OK;
    std::vector<unsigned char> later(static_cast<std::size_t>(frameSize));
    std::uint32_t before[2] = {chain.recoveredSums[0], chain.recoveredSums[1]};
    for (sqlite3_int64 at = offset + frameSize;; at += frameSize) {
        if (RealRead(file, later.data(), static_cast<int>(frameSize), at) != SQLITE_OK ||
            std::memcmp(later.data() + 8, chain.salts, 8) != 0)
            return SQLITE_OK;
        if (Big32(later.data() + 4) != 0 && FrameSums(chain, later.data(), checks.pageSize, before) &&
            MatchesChecksum(later.data() + kFrameHeaderSize, pageSize))
            return Mismatch(Big32(frame), true);
        before[0] = Big32(later.data() + 16);
        before[1] = Big32(later.data() + 20);
    }
}

int Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
    FrameFile* frameFile = Of(file);
    const int read =
        AfterHeld(file, [&](sqlite3_file* real) { return real->pMethods->xRead(real, buffer, amount, offset); });
    frameFile->wholeFrameReadAt = amount > kFrameHeaderSize ? offset : -1;
    if (read != SQLITE_OK || !frameFile->checks)
        return read;
    PageChecks& checks = *frameFile->checks;
    const auto* bytes = static_cast<const unsigned char*>(buffer);
    if (!frameFile->isLog) {
        if (offset == 0)
            NoteFirstPage(checks, bytes, amount, true);
        if (checks.verify && amount == checks.pageSize && offset % amount == 0 &&
            !MatchesChecksum(bytes, static_cast<std::size_t>(amount)))
            return Mismatch(static_cast<std::uint32_t>(offset / amount + 1), false);
        return SQLITE_OK;
    }
    if (offset == 0 && amount >= kLogHeaderSize)
        NoteLogHeader(checks.chain, bytes);
    if (checks.pageSize == 0 || offset < kLogHeaderSize)
        return SQLITE_OK;
    const sqlite3_int64 frameSize = checks.pageSize + kFrameHeaderSize;
    if (amount == checks.pageSize && (offset - kLogHeaderSize - kFrameHeaderSize) % frameSize == 0) {
        NoteFirstPage(checks, bytes, amount, true); // when it is the first page, as the log holds it
        if (checks.verify && !MatchesChecksum(bytes, static_cast<std::size_t>(amount))) {
            unsigned char number[4] = {};
            RealRead(frameFile, number, 4, offset - kFrameHeaderSize);
            return Mismatch(Big32(number), true);
        }
    } else if (checks.verify && checks.recovering && amount == frameSize &&
               (offset - kLogHeaderSize) % frameSize == 0) {
        return CheckRecoveredFrame(frameFile, bytes, offset);
    }
    return SQLITE_OK;
}

// A page of the database about to be written: in a copy with its checksum set, when the file carries them.
const void* WithChecksum(FrameFile* file, const void* data, int amount) {
    std::vector<unsigned char>& copy = *file->frame;
    copy.assign(static_cast<const unsigned char*>(data), static_cast<const unsigned char*>(data) + amount);
    SetChecksum(copy.data(), copy.size());
    return copy.data();
}

// A frame's header held back and its page: both in one write, the page with its checksum and the frame summed
// again over it.
int WriteFrame(FrameFile* file, const void* data, int amount) {
    std::vector<unsigned char>& frame = *file->frame;
    frame.resize(kFrameHeaderSize + static_cast<std::size_t>(amount));
    std::memcpy(frame.data(), file->heldHeader, kFrameHeaderSize);
    std::memcpy(frame.data() + kFrameHeaderSize, data, static_cast<std::size_t>(amount));
    file->held = false;
    const sqlite3_int64 offset = file->heldOffset;
    PageChecks* checks = file->checks;
    if (checks && Big32(frame.data()) == 1)
        NoteFirstPage(*checks, frame.data() + kFrameHeaderSize, amount, false);
    const bool stamped = checks && checks->write && amount == checks->pageSize;
    if (stamped)
        SetChecksum(frame.data() + kFrameHeaderSize, static_cast<std::size_t>(amount));
    // A frame of a commit that wrote a page again in a frame of its own carries no salts and no sums yet: SQLite
    // sums all of them from the log as the commit ends.
    static constexpr unsigned char kUnsummed[16] = {};
    const bool summed = stamped && std::memcmp(frame.data() + 8, kUnsummed, sizeof kUnsummed) != 0;
    if (summed) {
        std::uint32_t sums[2];
        int known = KnowLogHeader(file, frame.data() + 8);
        if (known == SQLITE_OK && std::memcmp(checks->chain.salts, frame.data() + 8, 8) != 0)
            known = SQLITE_IOERR_WRITE; // a frame of no log the file holds: SQLite writes the header first
        if (known == SQLITE_OK)
            known = SumsBefore(file, offset, sums);
        if (known != SQLITE_OK) {
            checks->chain.lastKnown = false;
            return known;
        }
        FrameSums(checks->chain, frame.data(), amount, sums);
        PutBig32(frame.data() + 16, sums[0]);
        PutBig32(frame.data() + 20, sums[1]);
    }
    const int written = RealWrite(file->real, frame.data(), static_cast<int>(frame.size()), offset);
    if (checks) {
        LogChain& chain = checks->chain;
        chain.lastKnown = summed && written == SQLITE_OK;
        chain.lastCommitted = Big32(frame.data() + 4) != 0;
        chain.lastOffset = offset;
        chain.lastSums[0] = Big32(frame.data() + 16);
        chain.lastSums[1] = Big32(frame.data() + 20);
    }
    return written;
}

int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    FrameFile* frameFile = Of(file);
    sqlite3_file* real = frameFile->real;
    PageChecks* checks = frameFile->checks;
    const auto* bytes = static_cast<const unsigned char*>(data);
    if (!frameFile->isLog) {
        if (checks && offset == 0)
            NoteFirstPage(*checks, bytes, amount, false);
        if (checks && checks->write && amount == checks->pageSize && offset % amount == 0)
            return RealWrite(real, WithChecksum(frameFile, data, amount), amount, offset);
        return RealWrite(real, data, amount, offset);
    }
    const bool summingAnew = frameFile->wholeFrameReadAt == offset;
    frameFile->wholeFrameReadAt = -1;
    if (frameFile->held && offset == frameFile->heldOffset + kFrameHeaderSize)
        return WriteFrame(frameFile, data, amount);
    const int written = WriteHeld(frameFile);
    if (written != SQLITE_OK)
        return written;
    // A header written over the frame just read whole is SQLite summing a commit's frames anew: no page follows it,
    // and the last of them ends the commit, so it goes out at once.
    if (amount == kFrameHeaderSize && !summingAnew) {
        std::memcpy(frameFile->heldHeader, data, kFrameHeaderSize);
        frameFile->heldOffset = offset;
        frameFile->held = true;
        return SQLITE_OK;
    }
    if (checks) {
        checks->chain.lastKnown = false;
        if (offset == 0 && amount >= kLogHeaderSize)
            NoteLogHeader(checks->chain, bytes);
        // A page written again into a frame of the commit being written: SQLite sums those frames anew from the
        // log before the commit ends.
        const sqlite3_int64 frameSize = checks->pageSize + kFrameHeaderSize;
        if (checks->write && amount == checks->pageSize && offset >= kLogHeaderSize + kFrameHeaderSize &&
            (offset - kLogHeaderSize - kFrameHeaderSize) % frameSize == 0)
            return RealWrite(real, WithChecksum(frameFile, data, amount), amount, offset);
    }
    return RealWrite(real, data, amount, offset);
}

int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    if (Of(file)->isLog && Of(file)->checks)
        Of(file)->checks->chain = LogChain{};
    return AfterHeld(file, [&](sqlite3_file* real) { return real->pMethods->xTruncate(real, size); });
}
int Sync(sqlite3_file* file, int flags) {
    return AfterHeld(file, [&](sqlite3_file* real) { return real->pMethods->xSync(real, flags); });
}
int FileSize(sqlite3_file* file, sqlite3_int64* size) {
    return AfterHeld(file, [&](sqlite3_file* real) { return real->pMethods->xFileSize(real, size); });
}
int Lock(sqlite3_file* file, int level) {
    return AfterHeld(file, [&](sqlite3_file* real) { return real->pMethods->xLock(real, level); });
}
int Unlock(sqlite3_file* file, int level) {
    return AfterHeld(file, [&](sqlite3_file* real) { return real->pMethods->xUnlock(real, level); });
}
int CheckReservedLock(sqlite3_file* file, int* reserved) {
    return AfterHeld(file, [&](sqlite3_file* real) { return real->pMethods->xCheckReservedLock(real, reserved); });
}
int FileControl(sqlite3_file* file, int op, void* argument) {
    PageChecks* checks = Of(file)->isLog ? nullptr : Of(file)->checks;
    if (op == kWriteChecksumsOp || op == kChecksPagesOp) {
        if (!checks)
            return SQLITE_NOTFOUND;
        if (op == kWriteChecksumsOp)
            checks->write = *static_cast<int*>(argument) != 0;
        else
            *static_cast<int*>(argument) = checks->verify ? 1 : 0;
        return SQLITE_OK;
    }
    return AfterHeld(file, [&](sqlite3_file* real) { return real->pMethods->xFileControl(real, op, argument); });
}
int SectorSize(sqlite3_file* file) {
    return Of(file)->real->pMethods->xSectorSize(Of(file)->real);
}
int DeviceCharacteristics(sqlite3_file* file) {
    return Of(file)->real->pMethods->xDeviceCharacteristics(Of(file)->real);
}
int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** memory) {
    const int mapped = Of(file)->real->pMethods->xShmMap(Of(file)->real, region, size, extend, memory);
    if (region == 0 && mapped == SQLITE_OK && *memory)
        Of(file)->logIndex = *memory;
    return mapped;
}
int ShmLock(sqlite3_file* file, int offset, int n, int flags) {
    // Giving up the log's write lock (its first lock): another program may write frames after this, so only the
    // sums of a frame that ended a commit stay true.
    constexpr int kRecoverLock = 2;
    PageChecks* checks = Of(file)->checks;
    if (checks && (flags & SQLITE_SHM_EXCLUSIVE)) {
        if (offset == 0 && (flags & SQLITE_SHM_UNLOCK) && !checks->chain.lastCommitted)
            checks->chain.lastKnown = false;
        if (offset <= kRecoverLock && kRecoverLock < offset + n)
            checks->recovering = (flags & SQLITE_SHM_LOCK) != 0;
    }
    return Of(file)->real->pMethods->xShmLock(Of(file)->real, offset, n, flags);
}
void ShmBarrier(sqlite3_file* file) {
    Of(file)->real->pMethods->xShmBarrier(Of(file)->real);
}
int ShmUnmap(sqlite3_file* file, int deleteFlag) {
    Of(file)->logIndex = nullptr;
    return Of(file)->real->pMethods->xShmUnmap(Of(file)->real, deleteFlag);
}
int Fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** pointer) {
    if (Of(file)->checks) {
        *pointer = nullptr; // a page mapped into memory would be read without its check: SQLite reads it instead
        return SQLITE_OK;
    }
    return AfterHeld(file, [&](sqlite3_file* real) { return real->pMethods->xFetch(real, offset, amount, pointer); });
}
int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* pointer) {
    return Of(file)->real->pMethods->xUnfetch(Of(file)->real, offset, pointer);
}

// The calls of the platform's own file, as far as its version has them.
sqlite3_io_methods MethodsFor(const sqlite3_io_methods& real) {
    sqlite3_io_methods methods{};
    methods.iVersion = real.iVersion;
    methods.xClose = Close;
    methods.xRead = Read;
    methods.xWrite = Write;
    methods.xTruncate = Truncate;
    methods.xSync = Sync;
    methods.xFileSize = FileSize;
    methods.xLock = Lock;
    methods.xUnlock = Unlock;
    methods.xCheckReservedLock = CheckReservedLock;
    methods.xFileControl = FileControl;
    methods.xSectorSize = SectorSize;
    methods.xDeviceCharacteristics = DeviceCharacteristics;
    if (real.iVersion >= 2) {
        methods.xShmMap = ShmMap;
        methods.xShmLock = ShmLock;
        methods.xShmBarrier = ShmBarrier;
        methods.xShmUnmap = ShmUnmap;
    }
    if (real.iVersion >= 3) {
        methods.xFetch = Fetch;
        methods.xUnfetch = Unfetch;
    }
    return methods;
}

int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    FrameFile* frameFile = Of(file);
    frameFile->base.pMethods = nullptr;
    frameFile->real = reinterpret_cast<sqlite3_file*>(frameFile + 1);
    frameFile->isLog = (flags & SQLITE_OPEN_WAL) != 0;
    frameFile->held = false;
    frameFile->frame = nullptr;
    frameFile->logIndex = nullptr;
    frameFile->checks = nullptr;
    frameFile->own = nullptr;
    frameFile->wholeFrameReadAt = -1;
    const int opened = Platform(vfs)->xOpen(Platform(vfs), name, frameFile->real, flags, outFlags);
    if (opened != SQLITE_OK || !frameFile->real->pMethods)
        return opened; // SQLite calls no method of a file whose pMethods stays null
    frameFile->frame = new (std::nothrow) std::vector<unsigned char>();
    if (flags & SQLITE_OPEN_MAIN_DB)
        frameFile->checks = frameFile->own = new (std::nothrow) PageChecks();
    if (!frameFile->frame || ((flags & SQLITE_OPEN_MAIN_DB) && !frameFile->own)) {
        delete frameFile->frame;
        delete frameFile->own;
        frameFile->frame = nullptr;
        frameFile->checks = frameFile->own = nullptr;
        frameFile->real->pMethods->xClose(frameFile->real);
        return SQLITE_NOMEM;
    }
    // A log is checked as its database is: SQLite opens the database first and closes it last.
    if (frameFile->isLog) {
        sqlite3_file* database = sqlite3_database_file_object(name);
        if (database && database->pMethods && database->pMethods->xClose == Close)
            frameFile->checks = Of(database)->own;
    }
    // One table of calls per version of the platform's own: SQLite keeps the pointer as long as the file is open.
    // The tables are never freed, so a file still open while the program exits keeps valid calls; they stay
    // reachable from here, so a leak checker does not count them.
    static std::mutex guard;
    static auto* tables = new std::vector<std::pair<const sqlite3_io_methods*, std::unique_ptr<sqlite3_io_methods>>>();
    std::lock_guard<std::mutex> lock(guard);
    for (const auto& [real, ours] : *tables)
        if (real == frameFile->real->pMethods) {
            frameFile->base.pMethods = ours.get();
            return SQLITE_OK;
        }
    tables->emplace_back(frameFile->real->pMethods,
                         std::make_unique<sqlite3_io_methods>(MethodsFor(*frameFile->real->pMethods)));
    frameFile->base.pMethods = tables->back().second.get();
    return SQLITE_OK;
}

int Delete(sqlite3_vfs* vfs, const char* name, int syncDir) {
    return Platform(vfs)->xDelete(Platform(vfs), name, syncDir);
}
int Access(sqlite3_vfs* vfs, const char* name, int flags, int* result) {
    return Platform(vfs)->xAccess(Platform(vfs), name, flags, result);
}
int FullPathname(sqlite3_vfs* vfs, const char* name, int size, char* out) {
    return Platform(vfs)->xFullPathname(Platform(vfs), name, size, out);
}
void* DlOpen(sqlite3_vfs* vfs, const char* name) {
    return Platform(vfs)->xDlOpen(Platform(vfs), name);
}
void DlError(sqlite3_vfs* vfs, int size, char* out) {
    Platform(vfs)->xDlError(Platform(vfs), size, out);
}
void (*DlSym(sqlite3_vfs* vfs, void* library, const char* symbol))(void) {
    return Platform(vfs)->xDlSym(Platform(vfs), library, symbol);
}
void DlClose(sqlite3_vfs* vfs, void* library) {
    Platform(vfs)->xDlClose(Platform(vfs), library);
}
int Randomness(sqlite3_vfs* vfs, int size, char* out) {
    return Platform(vfs)->xRandomness(Platform(vfs), size, out);
}
int Sleep(sqlite3_vfs* vfs, int microseconds) {
    return Platform(vfs)->xSleep(Platform(vfs), microseconds);
}
int CurrentTime(sqlite3_vfs* vfs, double* now) {
    return Platform(vfs)->xCurrentTime(Platform(vfs), now);
}
int GetLastError(sqlite3_vfs* vfs, int size, char* out) {
    return Platform(vfs)->xGetLastError ? Platform(vfs)->xGetLastError(Platform(vfs), size, out) : 0;
}
int CurrentTimeInt64(sqlite3_vfs* vfs, sqlite3_int64* now) {
    return Platform(vfs)->xCurrentTimeInt64(Platform(vfs), now);
}

const char* Register() {
    static sqlite3_vfs vfs{};
    sqlite3_vfs* platform = sqlite3_vfs_find(nullptr);
    if (!platform)
        return nullptr;
    vfs.iVersion = 2;
    vfs.szOsFile = static_cast<int>(sizeof(FrameFile)) + platform->szOsFile;
    vfs.mxPathname = platform->mxPathname;
    vfs.zName = "runbolt-frames";
    vfs.pAppData = platform;
    vfs.xOpen = Open;
    vfs.xDelete = Delete;
    vfs.xAccess = Access;
    vfs.xFullPathname = FullPathname;
    vfs.xDlOpen = DlOpen;
    vfs.xDlError = DlError;
    vfs.xDlSym = DlSym;
    vfs.xDlClose = DlClose;
    vfs.xRandomness = Randomness;
    vfs.xSleep = Sleep;
    vfs.xCurrentTime = CurrentTime;
    vfs.xGetLastError = GetLastError;
    vfs.xCurrentTimeInt64 = platform->iVersion >= 2 && platform->xCurrentTimeInt64 ? CurrentTimeInt64 : nullptr;
    return sqlite3_vfs_register(&vfs, 0) == SQLITE_OK ? vfs.zName : nullptr;
}

} // namespace

int LastWriteError() {
    return lastWriteError;
}

const volatile unsigned char* LogIndexOf(sqlite3* connection) {
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(connection, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file ||
        !file->pMethods || file->pMethods->xClose != Close)
        return nullptr;
    return static_cast<const volatile unsigned char*>(Of(file)->logIndex);
}

void SetPageChecksum(unsigned char* page, std::size_t size) {
    SetChecksum(page, size);
}

std::optional<ChecksumMismatch> TakeChecksumMismatch() {
    std::optional<ChecksumMismatch> taken = lastMismatch;
    lastMismatch.reset();
    return taken;
}

bool ChecksPages(sqlite3* connection) {
    int checks = 0;
    return sqlite3_file_control(connection, "main", kChecksPagesOp, &checks) == SQLITE_OK && checks != 0;
}

void WriteChecksums(sqlite3* connection, bool on) {
    int value = on ? 1 : 0;
    sqlite3_file_control(connection, "main", kWriteChecksumsOp, &value);
}

const char* FrameVfsName() {
    static const char* const name = Register();
    return name;
}

} // namespace runbolt
