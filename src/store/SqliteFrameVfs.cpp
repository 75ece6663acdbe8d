// SQLite writes a log frame as two calls, its 24-byte header and then the page right after it. This VFS holds the
// header back until the next call on the file: when that is the page, both go out in one write, which saves a
// system call per frame; anything else writes the header first, so every call sees the file as SQLite left it.
#include "store/SqliteFrameVfs.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

namespace runbolt {

namespace {

constexpr int kFrameHeaderSize = 24;

thread_local int lastWriteError = 0;

// Writes through the platform's file, noting the system's error number when the write fails.
int RealWrite(sqlite3_file* real, const void* data, int amount, sqlite3_int64 offset) {
    errno = 0;
    const int written = real->pMethods->xWrite(real, data, amount, offset);
    lastWriteError = written == SQLITE_OK ? 0 : errno;
    return written;
}

// One open file: the base SQLite sees, the platform's own file after it, and a frame header held back.
struct FrameFile {
    sqlite3_file base;
    sqlite3_file* real;
    bool isLog;
    bool held;
    sqlite3_int64 heldOffset;
    unsigned char heldHeader[kFrameHeaderSize];
    std::vector<unsigned char>* frame; // header and page together, reused from frame to frame
    void volatile* logIndex;           // of a database file: the first region of its log's index, once SQLite maps it
};

sqlite3_vfs* Platform(sqlite3_vfs* vfs) {
    return static_cast<sqlite3_vfs*>(vfs->pAppData);
}

FrameFile* Of(sqlite3_file* file) {
    return reinterpret_cast<FrameFile*>(file);
}

int WriteHeld(FrameFile* file) {
    if (!file->held)
        return SQLITE_OK;
    file->held = false;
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
    return written != SQLITE_OK ? written : closed;
}

int Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
    return AfterHeld(file, [&](sqlite3_file* real) { return real->pMethods->xRead(real, buffer, amount, offset); });
}

int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    FrameFile* frameFile = Of(file);
    sqlite3_file* real = frameFile->real;
    if (frameFile->isLog && frameFile->held && offset == frameFile->heldOffset + kFrameHeaderSize) {
        std::vector<unsigned char>& frame = *frameFile->frame;
        frame.resize(kFrameHeaderSize + static_cast<std::size_t>(amount));
        std::memcpy(frame.data(), frameFile->heldHeader, kFrameHeaderSize);
        std::memcpy(frame.data() + kFrameHeaderSize, data, static_cast<std::size_t>(amount));
        frameFile->held = false;
        return RealWrite(real, frame.data(), static_cast<int>(frame.size()), frameFile->heldOffset);
    }
    const int written = WriteHeld(frameFile);
    if (written != SQLITE_OK)
        return written;
    if (frameFile->isLog && amount == kFrameHeaderSize) {
        std::memcpy(frameFile->heldHeader, data, kFrameHeaderSize);
        frameFile->heldOffset = offset;
        frameFile->held = true;
        return SQLITE_OK;
    }
    return RealWrite(real, data, amount, offset);
}

int Truncate(sqlite3_file* file, sqlite3_int64 size) {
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
    const int opened = Platform(vfs)->xOpen(Platform(vfs), name, frameFile->real, flags, outFlags);
    if (opened != SQLITE_OK || !frameFile->real->pMethods)
        return opened; // SQLite calls no method of a file whose pMethods stays null
    frameFile->frame = new (std::nothrow) std::vector<unsigned char>();
    if (!frameFile->frame) {
        frameFile->real->pMethods->xClose(frameFile->real);
        return SQLITE_NOMEM;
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

const char* FrameVfsName() {
    static const char* const name = Register();
    return name;
}

} // namespace runbolt
