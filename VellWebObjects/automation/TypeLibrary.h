// The embedded type library: identities, version, the GENERATEOPTIONS enumeration, the interfaces
// (through their member tables), the class, and the version information; plus its IDL-like text.
#pragma once

#include <span>
#include <string>

#include "VellWebObjects/automation/MemberTable.h"

namespace vell::automation {

struct EnumEntry {
    const char* name;
    int32_t value;
    const char* help;
};

struct InterfaceEntry {
    GUID iid;
    const char* attributes;  // besides uuid and version: "hidden, dual, nonextensible, oleautomation"
    const MemberTable* members;
    const MemberTable* base = nullptr;  // the interface this one extends (its rows come first)
    const char* baseName = "IDispatch";  // without base: what it extends; null for a dispinterface,
                                         // which lists the members an object answers by name only
};

struct VersionInformation {
    uint16_t fileVersion[4];
    const char* versionText;
    const char* description;
    const char* internalName;
    const char* productName;
    const char* fileName;
};

struct TypeLibraryInfo {
    const char* name;
    GUID libid;
    uint16_t majorVersion;
    uint16_t minorVersion;
    const char* enumName;
    GUID enumId;
    std::span<const EnumEntry> enumEntries;
    std::span<const InterfaceEntry> interfaces;
    const char* className;
    GUID clsid;
    const char* defaultInterface;
    VersionInformation version;
    std::span<const char* const> otherInterfaces = {};  // further interfaces the class implements besides the default
};

const TypeLibraryInfo& TheTypeLibrary() noexcept;

/// The library as IDL-like text, one member accessor per line, in function-table order.
std::string TypeLibraryText(const TypeLibraryInfo& library);

}  // namespace vell::automation
