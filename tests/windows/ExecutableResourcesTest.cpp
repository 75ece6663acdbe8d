// SPDX-License-Identifier: GPL-3.0-or-later
// The manifest and version information of runbolt.exe and runbolt-groups.exe, read back through Windows' own
// calls, as the loader and Explorer read them: the activation context built from the embedded manifest, and the
// version resource's strings.
#include <windows.h>

#include <shlwapi.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace {

std::wstring Wide(const char* utf8) {
    const int length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8, -1, nullptr, 0);
    std::wstring text(length > 0 ? length - 1 : 0, L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8, -1, text.data(), length);
    return text;
}

std::string Narrowed(const std::wstring& text) {
    std::string utf8(text.size() * 4, '\0');
    utf8.resize(WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(),
                                    static_cast<int>(utf8.size()), nullptr, nullptr));
    return utf8;
}

// The programs sit beside this test in the build's bin folder, as in the folder a user installs.
std::wstring BesideThisTest(const wchar_t* name) {
    std::wstring path(MAX_PATH, L'\0');
    path.resize(GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
    return path.substr(0, path.find_last_of(L'\\') + 1) + name;
}

// ACTIVATION_CONTEXT_COMPATIBILITY_INFORMATION as Windows 10 (since 1903) and Wine fill it: each element ends in
// MaxVersionTested, which MinGW's header leaves out.
struct CompatibilityElement {
    GUID Id;
    ACTCTX_COMPATIBILITY_ELEMENT_TYPE Type;
    ULONGLONG MaxVersionTested;
};
struct CompatibilityInformation {
    DWORD ElementCount;
    CompatibilityElement Elements[8];
};

struct ActCtxRelease {
    void operator()(HANDLE context) const { ReleaseActCtx(context); }
};
using ActCtx = std::unique_ptr<std::remove_pointer_t<HANDLE>, ActCtxRelease>;

// The activation context Windows makes from the program's manifest resource when it starts it.
ActCtx ContextOf(const std::wstring& program) {
    ACTCTXW request{};
    request.cbSize = sizeof request;
    request.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
    request.lpSource = program.c_str();
    request.lpResourceName = MAKEINTRESOURCEW(1); // CREATEPROCESS_MANIFEST_RESOURCE_ID
    HANDLE context = CreateActCtxW(&request);
    return ActCtx(context == INVALID_HANDLE_VALUE ? nullptr : context);
}

std::wstring Setting(HANDLE context, const wchar_t* space, const wchar_t* name) {
    wchar_t value[64] = {};
    SIZE_T written = 0;
    if (!QueryActCtxSettingsW(0, context, space, name, value, std::size(value), &written))
        return L"(none)";
    return value;
}

std::wstring VersionString(const std::vector<std::byte>& info, const wchar_t* name) {
    void* value = nullptr;
    UINT length = 0;
    const std::wstring query = std::wstring(L"\\StringFileInfo\\040904B0\\") + name;
    if (!VerQueryValueW(info.data(), query.c_str(), &value, &length) || length == 0)
        return L"(none)";
    return static_cast<const wchar_t*>(value);
}

class ExecutableResources : public testing::TestWithParam<const wchar_t*> {
protected:
    std::wstring program = BesideThisTest(GetParam());
};

TEST_P(ExecutableResources, ManifestAsksForTodaysWindowsPerMonitorScalingAndTheUsersOwnRights) {
    const ActCtx context = ContextOf(program);
    ASSERT_TRUE(context) << "no manifest Windows can read in " << Narrowed(program) << " (error " << GetLastError()
                         << ")";

    EXPECT_EQ(Setting(context.get(), L"http://schemas.microsoft.com/SMI/2016/WindowsSettings", L"dpiAwareness"),
              L"PerMonitorV2");
    // Windows older than 10 1607 reads only this one.
    EXPECT_EQ(Setting(context.get(), L"http://schemas.microsoft.com/SMI/2005/WindowsSettings", L"dpiAware"),
              L"true/pm");

    ACTIVATION_CONTEXT_RUN_LEVEL_INFORMATION level{};
    ASSERT_TRUE(
        QueryActCtxW(0, context.get(), nullptr, RunlevelInformationInActivationContext, &level, sizeof level, nullptr));
    EXPECT_EQ(level.RunLevel, ACTCTX_RUN_LEVEL_AS_INVOKER);
    EXPECT_EQ(level.UiAccess, 0u);

    // Windows 10 and Windows 11 share one id.
    const GUID windows10{0x8e0f7a12, 0xbfb3, 0x4fe8, {0xb9, 0xa5, 0x48, 0xfd, 0x50, 0xa1, 0x5a, 0x9a}};
    CompatibilityInformation compatibility{};
    ASSERT_TRUE(QueryActCtxW(0, context.get(), nullptr, CompatibilityInformationInActivationContext, &compatibility,
                             sizeof compatibility, nullptr));
    bool supportsWindows10 = false;
    for (DWORD i = 0; i < compatibility.ElementCount && i < std::size(compatibility.Elements); ++i)
        supportsWindows10 |= compatibility.Elements[i].Type == ACTCTX_COMPATIBILITY_ELEMENT_TYPE_OS &&
                             IsEqualGUID(compatibility.Elements[i].Id, windows10);
    EXPECT_TRUE(supportsWindows10) << "the manifest names no Windows 10/11 as supported";
}

// The dependency on the common controls shows in what the program gets: comctl32 from the side-by-side assembly
// of version 6, not the system folder's version 5. (Wine's copy of version 6 still reports 5.81 from DllGetVersion,
// so the assembly it comes from is what tells.)
TEST_P(ExecutableResources, ManifestBringsCommonControlsSix) {
    const ActCtx context = ContextOf(program);
    ASSERT_TRUE(context);
    ULONG_PTR cookie = 0;
    ASSERT_TRUE(ActivateActCtx(context.get(), &cookie));
    HMODULE controls = LoadLibraryW(L"comctl32.dll");
    DeactivateActCtx(0, cookie);
    ASSERT_NE(controls, nullptr);
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(controls, path, MAX_PATH);
    FreeLibrary(controls);
    std::wstring where = path;
    CharLowerBuffW(where.data(), static_cast<DWORD>(where.size()));
    EXPECT_NE(where.find(L"\\winsxs\\amd64_microsoft.windows.common-controls_6595b64144ccf1df_6."), std::wstring::npos)
        << Narrowed(path);
}

TEST_P(ExecutableResources, VersionInformationNamesThePublisherAndTheLicence) {
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(program.c_str(), &ignored);
    ASSERT_GT(size, 0u) << "no version information in " << Narrowed(program);
    std::vector<std::byte> info(size);
    ASSERT_TRUE(GetFileVersionInfoW(program.c_str(), 0, size, info.data()));
    EXPECT_EQ(VersionString(info, L"CompanyName"), Wide(RUNBOLT_PUBLISHER));
    EXPECT_EQ(VersionString(info, L"LegalCopyright"), Wide(RUNBOLT_COPYRIGHT));
    EXPECT_EQ(VersionString(info, L"ProductName"), L"Runbolt");
    EXPECT_EQ(VersionString(info, L"ProductVersion"), Wide(RUNBOLT_VERSION));
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, ExecutableResources, testing::Values(L"runbolt.exe", L"runbolt-groups.exe"),
                         [](const testing::TestParamInfo<const wchar_t*>& info) {
                             return info.index == 0 ? std::string("runbolt") : std::string("runbolt_groups");
                         });

// The checks above can tell a program without a manifest: this test itself carries none.
TEST(ExecutableResourcesCheck, FindsNoManifestInAProgramThatHasNone) {
    EXPECT_FALSE(ContextOf(BesideThisTest(L"resources_tests.exe")));
}

} // namespace
