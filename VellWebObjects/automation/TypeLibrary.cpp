/*
 * Describes the automation library as data and renders it as IDL-like text. kLibrary gathers the
 * library's identities, the GENERATEOPTIONS entries, the interface entries (each pointing at a
 * member table), the class and the version information. TypeLibraryText writes the header, the
 * enumeration, each interface through AppendInterface (which formats every member with Attributes
 * and Parameters), and then the coclass. The by-name dispinterfaces are not separate tables: they
 * are slices of the late-bound tables that start past the numbered interface's rows.
 */
#include "VellWebObjects/automation/TypeLibrary.h"

#include <cstdio>

#include "VellWebObjects/automation/DaywheelObject.h"
#include "VellWebObjects/automation/ProblemObjects.h"
#include "VellWebObjects/automation/include/VellWebObjects_i.h"

namespace vell::automation {

namespace {

// The members the objects answer by name only: settings and fields added after the numbered
// interfaces, described as dispatch interfaces of their own.
constexpr GUID kWheelByNameId{0x6AC9BD3A, 0x78AC, 0x45F3, {0xA5, 0x12, 0x66, 0xBC, 0xA3, 0x43, 0x2A, 0x43}};
constexpr GUID kItemByNameId{0xBD976FD1, 0x8C15, 0x41C0, {0xA8, 0xBC, 0xF2, 0xC0, 0x9E, 0x83, 0xFD, 0x85}};

/// The rows of a late-bound table past those of the interface it starts with.
MemberTable ByNameRows(const char* name, const MemberTable& all, const MemberTable& numbered) {
    // This assumes the late-bound table begins with exactly the numbered table's rows; for the
    // item these are the seven kItemMembers rows, and what remains are the field rows.
    return {name, all.members.subspan(numbered.members.size())};
}

// The function-local static is built on its first call, which happens while kInterfaces itself is
// being initialized.
const MemberTable& WheelByNameMembers() {
    static const MemberTable table = ByNameRows("_VellDaywheelByName", DaywheelObject::LateBoundMembers(),
                                                MembersOf<NewestWheel>());
    return table;
}

const MemberTable& ItemByNameMembers() {
    static const MemberTable table =
        ByNameRows("SchedObjectByName", ItemObject::LateBoundMembers(), MembersOf<VellWebObjects::SchedObject>());
    return table;
}

constexpr EnumEntry kGenerateOptions[] = {
    {"SINGLE_DAY", VellWebObjects::SINGLE_DAY, "SINGLE_DAY"},
    {"SPREADSHEET_RANGE", VellWebObjects::SPREADSHEET_RANGE, "SPREADSHEET_RANGE"},
    {"USER_RANGE", VellWebObjects::USER_RANGE, "USER_RANGE"},
};

// Entries are printed in this order. Each later daywheel interface names its predecessor as its
// base, so only its own rows are printed. INamedValues extends IUnknown, and the two by-name
// entries have neither a base nor a base name, so they are printed as dispinterfaces.
const InterfaceEntry kInterfaces[] = {
    {VellWebObjects::SchedObject::iid, "dual, nonextensible, oleautomation", &MembersOf<VellWebObjects::SchedObject>()},
    {VellWebObjects::SchedObjectColl::iid, "dual, nonextensible, oleautomation",
     &MembersOf<VellWebObjects::SchedObjectColl>()},
    {VellWebObjects::_VellDaywheel::iid, "hidden, dual, nonextensible, oleautomation",
     &MembersOf<VellWebObjects::_VellDaywheel>()},
    {VellWebObjects::_VellDaywheel2::iid, "hidden, dual, nonextensible, oleautomation",
     &MembersOf<VellWebObjects::_VellDaywheel2>(), &MembersOf<VellWebObjects::_VellDaywheel>()},
    {VellWebObjects::_VellDaywheel3::iid, "hidden, dual, nonextensible, oleautomation",
     &MembersOf<VellWebObjects::_VellDaywheel3>(), &MembersOf<VellWebObjects::_VellDaywheel2>()},
    {VellWebObjects::_VellDaywheel4::iid, "hidden, dual, nonextensible, oleautomation",
     &MembersOf<VellWebObjects::_VellDaywheel4>(), &MembersOf<VellWebObjects::_VellDaywheel3>()},
    {VellWebObjects::_VellDaywheel5::iid, "hidden, dual, nonextensible, oleautomation",
     &MembersOf<VellWebObjects::_VellDaywheel5>(), &MembersOf<VellWebObjects::_VellDaywheel4>()},
    {VellWebObjects::ScheduleProblem::iid, "dual, nonextensible, oleautomation",
     &MembersOf<VellWebObjects::ScheduleProblem>()},
    {VellWebObjects::ScheduleProblems::iid, "dual, nonextensible, oleautomation",
     &MembersOf<VellWebObjects::ScheduleProblems>()},
    {VellWebObjects::INamedValues::iid, "oleautomation", &MembersOf<VellWebObjects::INamedValues>(), nullptr,
     "IUnknown"},
    {kWheelByNameId, "hidden", &WheelByNameMembers(), nullptr, nullptr},
    {kItemByNameId, "hidden", &ItemByNameMembers(), nullptr, nullptr},
};

// An entry that already starts with "dispinterface " is printed as it is; every other entry gets
// "interface " in front.
constexpr const char* kOtherInterfaces[] = {"_VellDaywheel2", "_VellDaywheel3", "_VellDaywheel4", "_VellDaywheel5",
                                            "INamedValues", "dispinterface _VellDaywheelByName"};

const TypeLibraryInfo kLibrary{
    "VellWebObjects",
    VellWebObjects::LIBID_VellWebObjects,
    VellWebObjects::kLibraryVersionMajor,
    VellWebObjects::kLibraryVersionMinor,
    "GENERATEOPTIONS",
    VellWebObjects::GUID_GENERATEOPTIONS,
    kGenerateOptions,
    kInterfaces,
    "VellDaywheel",
    VellWebObjects::CLSID_VellDaywheel,
    "_VellDaywheel",
    {{1, 0, 0, 2},
     "1.00.0002",
     "COM Objects for generating HTML Calendars",
     "VellWebObjects",
     "VellWebObjects",
     "VellWebObjects.so"},
    kOtherInterfaces,
};

// Drops the first and last characters of GuidToString's text, leaving the form that uuid() takes.
std::string Uuid(const GUID& guid) {
    std::string text = GuidToString(guid);
    return text.substr(1, text.size() - 2);
}

// Negative DISPIDs print in decimal (DISPID_NEWENUM gives "-4"), and all others print as eight hex
// digits: 0x60030003, or 0x00000000 for DISPID_VALUE.
std::string Hex(DISPID id) {
    char text[16];
    std::snprintf(text, sizeof text, id < 0 ? "%d" : "0x%08x", id);
    return text;
}

std::string Attributes(const Member& m) {
    std::string text = "id(" + Hex(m.dispid) + ")";
    if (m.kind == MemberKind::PropertyGet) text += ", propget";
    if (m.kind == MemberKind::PropertyPut) text += ", propput";
    // help must be non-null. The helpstring is written only when its first character is not the
    // terminator.
    if (*m.help) text += ", helpstring(\"" + std::string(m.help) + "\")";
    if (m.hidden) text += ", hidden";
    return text;
}

std::string Parameters(const Member& m) {
    std::string text;
    for (uint8_t p = 0; p < m.paramCount; ++p) {
        // A parameter whose type ends in '*' is "in, out" on methods and getters but stays "in" on
        // a property put. Parameters at or past the required count are also marked "optional".
        bool byRef = m.kind != MemberKind::PropertyPut && std::string(m.paramTypes[p]).back() == '*';
        std::string flags = byRef ? "in, out" : "in";
        if (p >= m.required) flags += ", optional";
        text += (p ? ", [" : "[") + flags + "] " + m.paramTypes[p] + " " + m.paramNames[p];
    }
    if (m.hasResult) {
        // When hasResult is set, paramTypes holds one entry more than paramCount, and that last
        // entry is the type of the retval.
        text += std::string(m.paramCount ? ", " : "") + "[out, retval] " + m.paramTypes[m.paramCount] + " result";
    }
    return text;
}

void AppendInterface(std::string& out, const InterfaceEntry& entry, const TypeLibraryInfo& library) {
    char version[16];
    std::snprintf(version, sizeof version, "%u.%u", library.majorVersion, library.minorVersion);
    // A base takes precedence, then baseName; when both are null the entry becomes a dispinterface
    // with no parent.
    const std::string head = entry.base       ? std::string("interface ") + entry.members->interfaceName + " : " +
                                                    entry.base->interfaceName
                             : entry.baseName ? std::string("interface ") + entry.members->interfaceName + " : " +
                                                    entry.baseName
                                              : std::string("dispinterface ") + entry.members->interfaceName;
    out += "    [\n      odl,\n      uuid(" + Uuid(entry.iid) + "),\n      version(" + version + "),\n      " +
           entry.attributes + "\n    ]\n    " + head + " {\n";
    // The base's rows come first in the derived table, so skipping that many leaves only the
    // members this interface adds.
    const size_t inherited = entry.base ? entry.base->members.size() : 0;
    for (const Member& m : entry.members->members.subspan(inherited))
        out += "        [" + Attributes(m) + "]\n        HRESULT " + m.name + "(" + Parameters(m) + ");\n";
    out += "    };\n\n";
}

}  // namespace

const TypeLibraryInfo& TheTypeLibrary() noexcept { return kLibrary; }

std::string TypeLibraryText(const TypeLibraryInfo& library) {
    const VersionInformation& v = library.version;
    char head[512];
    std::snprintf(head, sizeof head,
                  "// Version information: FileVersion %u.%u.%u.%u (\"%s\"), ProductVersion \"%s\"\n"
                  "// FileDescription \"%s\", InternalName \"%s\", ProductName \"%s\", OriginalFilename \"%s\"\n"
                  "[\n  uuid(%s),\n  version(%u.%u)\n]\nlibrary %s\n{\n",
                  v.fileVersion[0], v.fileVersion[1], v.fileVersion[2], v.fileVersion[3], v.versionText, v.versionText,
                  v.description, v.internalName, v.productName, v.fileName, Uuid(library.libid).c_str(),
                  library.majorVersion, library.minorVersion, library.name);
    std::string out = head;
    out += "    importlib(\"stdole2.tlb\");\n\n";
    out += "    typedef [uuid(" + Uuid(library.enumId) + ")]\n    enum {\n";
    for (const EnumEntry& e : library.enumEntries)
        out += "        [helpstring(\"" + std::string(e.help) + "\")] " + e.name + " = " + std::to_string(e.value) +
               (&e == &library.enumEntries.back() ? "\n" : ",\n");
    out += "    } " + std::string(library.enumName) + ";\n\n";
    for (const InterfaceEntry& entry : library.interfaces) AppendInterface(out, entry, library);
    // The coclass lists the default interface first, then otherInterfaces in their given order.
    out += "    [\n      uuid(" + Uuid(library.clsid) + ")\n    ]\n    coclass " + library.className +
           " {\n        [default] interface " + library.defaultInterface + ";\n";
    for (const std::string other : library.otherInterfaces)
        out += "        " + (other.starts_with("dispinterface ") ? other : "interface " + other) + ";\n";
    out += "    };\n};\n";
    return out;
}

}  // namespace vell::automation
