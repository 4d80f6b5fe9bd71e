#pragma once

#include <cstddef>
#include <functional>
#include <string>

/// Runs `body` in a child process with a mount table of its own, where a test can make a folder
/// read-only or small even as root, whom file modes do not stop; the mounts end with the child. The
/// test fails when the body does, and is skipped where the system allows no mount table of one's own.
/// Call it last in a test.
void InOwnMountTable(const std::function<void()>& body);

// Within `InOwnMountTable`. They fail the test when the system refuses.
void MountReadOnly(const std::string& folder);
/// An empty disk of `bytes` over the folder, which hides what was there.
void MountSmallDisk(const std::string& folder, size_t bytes);
/// Fills the disk that holds the folder.
void FillDisk(const std::string& folder);
