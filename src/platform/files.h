#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ventrolo::platform {

// The path of the running executable.
std::filesystem::path ExecutablePath();

// Whether a new file can be made in `folder`, found by making one and removing it again:
// permission bits alone do not say so for root, read-only mounts or access lists.
bool FolderTakesNewFiles(const std::filesystem::path& folder);

// Makes `folder` and any missing folder above it, each private to the user (0700) as the
// XDG base-directory rules ask. True when `folder` exists as a folder afterwards.
bool MakeFolders(const std::filesystem::path& folder);

// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

// Lets only the user read and write the file from now on (0600); a later replacement keeps
// that. True where the system keeps files per user anyway (Windows' profile folders).
bool MakePrivateToUser(const std::filesystem::path& path);

// Replaces the file's contents through a temporary file in the same folder and a rename,
// so a reader sees either the old contents or the new, never a half-written file. On
// failure the old file is left as it was.
bool ReplaceFileContents(const std::filesystem::path& path, std::string_view bytes);

// Adds `line` (ending in a newline) at the end of the file with one write, for a file of
// lines that is only ever added to: the file is made when missing, readable and writable by
// the user only (0600); when it ends in an unfinished line, which a crash during a write
// leaves, a newline goes first so the new line stands on its own. The bytes reach the disk
// (fdatasync, FlushFileBuffers) before it returns, so a power cut later keeps them. What the
// file held is never rewritten. Empty on success, otherwise what failed.
std::string AppendLine(const std::filesystem::path& path, std::string_view line);

}  // namespace ventrolo::platform
