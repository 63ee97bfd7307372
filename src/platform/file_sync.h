// The steps of the file writers that touch the disk's durability, shared by
// FileWrite (platform/file_write.h) and DeferredFlush
// (platform/deferred_flush.h): flushing a file, flushing the folder that
// holds a name, and the test seam's hooks into every step that can fail.
// Every flush asked of the system passes here and is counted
// (file_flush_count(), for benchmarks and tests).
#pragma once

#include <string>
#include <sys/types.h>

#include "platform/file_write.h"

namespace kov::file_sync {

using Fault = ScopedFileWriteFault;

// The innermost fault of a test that names `path` (the caller's name of the
// file); nullptr in the program.
Fault* fault_for(const std::string& path);
// What the fault makes fail; nullptr without a fault.
const FileWriteFault* settings(const Fault* fault);
// Makes a step fail with `error` (errno set) when the fault says so.
bool injected(Fault* fault, bool FileWriteFault::*step, int error);

// write(2), with the fault's full disk: a disk that has room for
// `fail_after_bytes` bytes of this write takes what fits and then refuses
// with ENOSPC.
ssize_t write_some(int fd, const char* data, std::size_t size, std::size_t written_before, Fault* fault);

// fsync(2) of an open file, with the fault's failing flush.  0, or -1 with
// errno set.
int sync_file(int fd, Fault* fault);
// fsync(2) outside the protocol's own steps (a copy of an old file, a file
// cut back after a failure): counted, never made to fail by a fault.
int sync_plain(int fd);

// Makes a name in the folder that holds `file` durable (after a rename, a
// creation or a removal there): opens that folder and flushes it.  A folder
// that cannot be flushed changes nothing for the caller: the file is
// already whole under its name, and a rename cannot be taken back (putting
// the old file back would be one more change of the same folder).
void sync_folder_of(const std::string& file, Fault* fault);

// Whether the name still stands for the open file (the same device and
// inode).
bool name_is(const std::string& path, int fd);

// The folder part of a path ("." for a bare name) and the name in it.
std::string folder_of(const std::string& path);
std::string name_of(const std::string& path);

}  // namespace kov::file_sync
