// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/registry.h"

namespace crepusk {

namespace {

// A registry that holds no keys at all.
class EmptyRegistry final : public RegistryReader {
public:
    // No key ever opens and key is left untouched, so no valid handle exists; queryValue and
    // closeKey therefore answer every handle with kRegistryInvalidHandle.
    std::int32_t openKey(RegistryKey, const QString&, std::uint32_t, std::uint32_t,
                         RegistryKey&) override {
        return kRegistryNotFound;
    }

    std::int32_t queryValue(RegistryKey, const QString&, std::uint32_t&, std::span<std::uint8_t>,
                            std::uint32_t&) override {
        return kRegistryInvalidHandle;
    }

    std::int32_t closeKey(RegistryKey) override { return kRegistryInvalidHandle; }
};

}  // namespace

// Each call returns a new empty registry, owned by the caller.
std::unique_ptr<RegistryReader> makeSystemRegistry() {
    return std::make_unique<EmptyRegistry>();
}

}  // namespace crepusk
