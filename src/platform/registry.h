// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A read-only view of a hierarchical settings registry, shaped after the
// system registry's open key / query value / close key calls so that code
// written against it handles the same result codes, value types and sizes.

#include <QString>
#include <cstdint>
#include <memory>
#include <span>

namespace crepusk {

// A key handle: one of the predefined root keys, or a key opened under one.
using RegistryKey = std::uintptr_t;

// The predefined root key of the machine-wide settings.
inline constexpr RegistryKey kHKeyLocalMachine = 0x80000002;

// Result codes, numbered as the system registry numbers them.
inline constexpr std::int32_t kRegistrySuccess = 0;
inline constexpr std::int32_t kRegistryNotFound = 2;
inline constexpr std::int32_t kRegistryInvalidHandle = 6;
inline constexpr std::int32_t kRegistryMoreData = 234;

// Value types: bytes of text, usually ending in a zero byte; a 32-bit number,
// least significant byte first.
inline constexpr std::uint32_t kRegistryText = 1;
inline constexpr std::uint32_t kRegistryNumber = 4;

class RegistryReader {
public:
    virtual ~RegistryReader() = default;

    // Opens the key at path keyName (parts separated by "\") under root.
    // Returns kRegistrySuccess and sets key to a handle that must be closed
    // with closeKey; any other result leaves key untouched and nothing open.
    virtual std::int32_t openKey(RegistryKey root, const QString& keyName, std::uint32_t options,
                                 std::uint32_t access, RegistryKey& key) = 0;

    // Reads the value valueName of an open key. On kRegistrySuccess, type
    // receives the value type, the value's bytes fill the start of data and
    // size receives their count (at most data.size()). A value larger than
    // data gives kRegistryMoreData with size set to the bytes needed. A
    // missing value gives kRegistryNotFound; an unknown key
    // kRegistryInvalidHandle.
    virtual std::int32_t queryValue(RegistryKey key, const QString& valueName, std::uint32_t& type,
                                    std::span<std::uint8_t> data, std::uint32_t& size) = 0;

    // Closes a key opened by openKey. Returns kRegistrySuccess, or
    // kRegistryInvalidHandle for a key that is not open. Must not throw: it
    // also runs while an exception from queryValue unwinds.
    virtual std::int32_t closeKey(RegistryKey key) = 0;
};

// The registry of this system. This build carries no reader of the Windows
// registry, so on every platform the result is a registry with no keys:
// every openKey gives kRegistryNotFound.
std::unique_ptr<RegistryReader> makeSystemRegistry();

}  // namespace crepusk
