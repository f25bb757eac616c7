// SPDX-License-Identifier: GPL-3.0-or-later
// Put on the program's window thread by uia_probe.exe: reads the window as UI Automation would, through the providers the program hands out.
//
// Wine's own UI Automation client cannot do this, so the reading happens in
// the program: the window's answer to WM_GETOBJECT (UiaRootObjectId) is the
// root provider the program hands to UiaReturnRawElementProvider; that
// function is caught for the moment of the request, and the providers are
// then asked directly, on the thread that owns them. A command comes as a
// file (%TEMP%\uia-probe-command.txt: "N COMMAND HWND [NAME [TEXT]]") and a
// posted message; its answer goes to %TEMP%\uia-probe-answer.txt ("N" and
// then a line for each thing said).
#include "uia_probe_files.h"

#include <windows.h>
#include <ole2.h>
#include <oleauto.h>
#include <uiautomationclient.h>
#include <uiautomationcore.h>

#include <cstdio>
#include <cstring>
#include <cwchar>
#include <string>
#include <vector>

// As UI Automation's headers have them (MinGW's lack the pattern providers,
// and its API header cannot be compiled as C++). Outside the anonymous
// namespace: the compiler would otherwise take it that no object of theirs
// exists, as none is made here, and drop the calls.
constexpr LONG kUiaRootObjectId = -25;

struct ProbedValueProvider : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE SetValue(LPCWSTR value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Value(BSTR* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_IsReadOnly(BOOL* readOnly) = 0;
};
constexpr IID kValueProvider = {0xc7935180, 0x6fb3, 0x4201, {0xb1, 0x74, 0x7d, 0xf7, 0x3a, 0xdb, 0xf6, 0x4a}};

struct ProbedInvokeProvider : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE Invoke() = 0;
};
constexpr IID kInvokeProvider = {0x54fcb24b, 0xe18e, 0x47a2, {0xb4, 0xd3, 0xec, 0xcb, 0xe7, 0x75, 0x99, 0xa2}};

namespace {

IRawElementProviderSimple* g_caught = nullptr;

LRESULT WINAPI catchProvider(HWND, WPARAM, LPARAM, IRawElementProviderSimple* provider)
{
    if (provider) {
        provider->AddRef();
        g_caught = provider;
    }
    return 0;
}

// The root provider of `window`, as the program hands it to UI Automation.
IRawElementProviderSimple* rootOf(HWND window)
{
    HMODULE core = LoadLibraryW(L"uiautomationcore.dll");
    auto* target = core ? reinterpret_cast<unsigned char*>(GetProcAddress(core, "UiaReturnRawElementProvider")) : nullptr;
    if (!target)
        return nullptr;
    // movabs rax, catchProvider; jmp rax
    unsigned char jump[12] = {0x48, 0xB8, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xE0};
    const auto to = reinterpret_cast<unsigned long long>(&catchProvider);
    std::memcpy(jump + 2, &to, 8);
    unsigned char saved[12];
    DWORD was = 0;
    if (!VirtualProtect(target, sizeof jump, PAGE_EXECUTE_READWRITE, &was))
        return nullptr;
    std::memcpy(saved, target, sizeof saved);
    std::memcpy(target, jump, sizeof jump);
    FlushInstructionCache(GetCurrentProcess(), target, sizeof jump);
    g_caught = nullptr;
    SendMessageW(window, WM_GETOBJECT, 0, LPARAM(kUiaRootObjectId));
    std::memcpy(target, saved, sizeof saved);
    FlushInstructionCache(GetCurrentProcess(), target, sizeof jump);
    VirtualProtect(target, sizeof jump, was, &was);
    IRawElementProviderSimple* root = g_caught;
    g_caught = nullptr;
    return root;
}

std::string stringProperty(IRawElementProviderSimple* e, PROPERTYID id)
{
    VARIANT v;
    VariantInit(&v);
    std::string out;
    if (SUCCEEDED(e->GetPropertyValue(id, &v)) && v.vt == VT_BSTR)
        out = uia_probe::utf8(v.bstrVal);
    VariantClear(&v);
    return out;
}

int intProperty(IRawElementProviderSimple* e, PROPERTYID id)
{
    VARIANT v;
    VariantInit(&v);
    int out = 0;
    if (SUCCEEDED(e->GetPropertyValue(id, &v)) && v.vt == VT_I4)
        out = v.lVal;
    VariantClear(&v);
    return out;
}

template <class Pattern> Pattern* pattern(IRawElementProviderSimple* e, PATTERNID id, const IID& iid)
{
    IUnknown* unknown = nullptr;
    Pattern* p = nullptr;
    if (SUCCEEDED(e->GetPatternProvider(id, &unknown)) && unknown) {
        unknown->QueryInterface(iid, reinterpret_cast<void**>(&p));
        unknown->Release();
    }
    return p;
}

// UI Automation's control types, by the numbers its headers give them.
const char* controlType(int id)
{
    switch (id) {
    case 50000: return "Button";
    case 50004: return "Edit";
    case 50005: return "Hyperlink";
    case 50020: return "Text";
    case 50026: return "Group";
    case 50032: return "Window";
    case 50033: return "Pane";
    case 50037: return "TitleBar";
    default: return "Other";
    }
}

// Calls `visit` with each child of `e` in turn, until it answers false.
template <class Visit> void forEachChild(IRawElementProviderSimple* e, Visit visit)
{
    IRawElementProviderFragment* fragment = nullptr;
    if (FAILED(e->QueryInterface(IID_IRawElementProviderFragment, reinterpret_cast<void**>(&fragment))) || !fragment)
        return;
    IRawElementProviderFragment* child = nullptr;
    fragment->Navigate(NavigateDirection_FirstChild, &child);
    fragment->Release();
    bool more = true;
    while (child && more) {
        IRawElementProviderSimple* simple = nullptr;
        child->QueryInterface(IID_IRawElementProviderSimple, reinterpret_cast<void**>(&simple));
        if (simple) {
            more = visit(simple);
            simple->Release();
        }
        IRawElementProviderFragment* next = nullptr;
        if (more)
            child->Navigate(NavigateDirection_NextSibling, &next);
        child->Release();
        child = next;
    }
    if (child)
        child->Release();
}

// One line an element, depth first: its depth, control type, name, and
// what its Value pattern says (or "-"), and "invoke" where it can be invoked.
void describe(IRawElementProviderSimple* e, int depth, std::vector<std::string>& lines, int limit = 60)
{
    if (int(lines.size()) >= limit)
        return;
    std::string line = std::to_string(depth) + "\t" + controlType(intProperty(e, UIA_ControlTypePropertyId)) + "\t"
                       + stringProperty(e, UIA_NamePropertyId) + "\t";
    if (ProbedValueProvider* value = pattern<ProbedValueProvider>(e, UIA_ValuePatternId, kValueProvider)) {
        BSTR text = nullptr;
        BOOL readOnly = TRUE;
        value->get_Value(&text);
        value->get_IsReadOnly(&readOnly);
        line += "value=" + uia_probe::utf8(text) + (readOnly ? " readonly" : "");
        SysFreeString(text);
        value->Release();
    } else {
        line += "-";
    }
    if (ProbedInvokeProvider* invoke = pattern<ProbedInvokeProvider>(e, UIA_InvokePatternId, kInvokeProvider)) {
        line += "\tinvoke";
        invoke->Release();
    }
    lines.push_back(line);
    forEachChild(e, [&](IRawElementProviderSimple* child) {
        describe(child, depth + 1, lines, limit);
        return int(lines.size()) < limit;
    });
}

// The first element named `name` that offers `wanted` (a pattern), depth
// first (a reference the caller releases): a field, not its label.
IRawElementProviderSimple* find(IRawElementProviderSimple* e, const std::string& name, PATTERNID wanted)
{
    IUnknown* offered = nullptr;
    if (stringProperty(e, UIA_NamePropertyId) == name && SUCCEEDED(e->GetPatternProvider(wanted, &offered)) && offered) {
        offered->Release();
        e->AddRef();
        return e;
    }
    IRawElementProviderSimple* found = nullptr;
    forEachChild(e, [&](IRawElementProviderSimple* child) {
        found = find(child, name, wanted);
        return !found;
    });
    return found;
}

void answer(const std::string& number, const std::vector<std::string>& lines)
{
    const std::wstring path = uia_probe::answerFile();
    const std::wstring part = path + L".part";
    if (FILE* f = _wfopen(part.c_str(), L"wb")) {
        std::fprintf(f, "%s\n", number.c_str());
        for (const std::string& l : lines)
            std::fprintf(f, "%s\n", l.c_str());
        std::fclose(f);
        MoveFileExW(part.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING);
    }
}

void runCommand()
{
    const std::wstring path = uia_probe::commandFile();
    FILE* f = _wfopen(path.c_str(), L"rb");
    if (!f)
        return;
    char buffer[4096] = {};
    const size_t n = std::fread(buffer, 1, sizeof buffer - 1, f);
    std::fclose(f);
    DeleteFileW(path.c_str());
    // Tab-separated: number, command, window, then a name and a text.
    std::vector<std::string> words;
    std::string word;
    for (size_t i = 0; i < n; ++i) {
        if (buffer[i] == '\t' || buffer[i] == '\n') {
            words.push_back(word);
            word.clear();
        } else if (buffer[i] != '\r') {
            word += buffer[i];
        }
    }
    if (!word.empty())
        words.push_back(word);
    if (words.size() < 3)
        return;
    const HWND window = reinterpret_cast<HWND>(std::strtoull(words[2].c_str(), nullptr, 16));
    IRawElementProviderSimple* root = rootOf(window);
    if (!root) {
        answer(words[0], {"no provider"});
        return;
    }
    const std::string& command = words[1];
    if (command == "tree") {
        std::vector<std::string> lines;
        describe(root, 0, lines);
        answer(words[0], lines);
    } else if ((command == "set" && words.size() >= 5) || (command == "invoke" && words.size() >= 4)) {
        IRawElementProviderSimple* e = find(root, words[3], command == "set" ? UIA_ValuePatternId : UIA_InvokePatternId);
        if (!e) {
            answer(words[0], {"not found: " + words[3]});
        } else if (command == "set") {
            ProbedValueProvider* value = pattern<ProbedValueProvider>(e, UIA_ValuePatternId, kValueProvider);
            const int length = MultiByteToWideChar(CP_UTF8, 0, words[4].c_str(), -1, nullptr, 0);
            std::wstring text(size_t(length), L'\0');
            MultiByteToWideChar(CP_UTF8, 0, words[4].c_str(), -1, text.data(), length);
            // Answered first: a value may open an error box, whose own event
            // loop runs inside SetValue until the box is closed.
            answer(words[0], {value ? "setting" : "no value pattern"});
            if (value) {
                value->SetValue(text.c_str());
                value->Release();
            }
            e->Release();
        } else {
            ProbedInvokeProvider* invoke = pattern<ProbedInvokeProvider>(e, UIA_InvokePatternId, kInvokeProvider);
            answer(words[0], {invoke ? "invoking" : "no invoke pattern"});
            if (invoke) {
                invoke->Invoke();
                invoke->Release();
            }
            e->Release();
        }
    } else {
        answer(words[0], {"unknown command"});
    }
    root->Release();
}

} // namespace

extern "C" __declspec(dllexport) LRESULT CALLBACK probeMessages(int code, WPARAM wParam, LPARAM lParam)
{
    static const UINT command = uia_probe::commandMessage();
    if (code == HC_ACTION && wParam == PM_REMOVE) {
        auto* message = reinterpret_cast<MSG*>(lParam);
        if (message->message == command) {
            message->message = WM_NULL;
            runCommand();
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}
