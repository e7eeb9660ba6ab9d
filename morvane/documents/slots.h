// The bookkeeping of the result window's four document slots: how many are open, which one is
// in front, the append-only document list, the window caption, and which slot Save and Print
// act on. The window maps each slot to a document view and follows what this says.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace morvane::documents {

inline constexpr int kSlotCount = 4;

// The caption the window has before any command has set one.
inline constexpr const char* kFirstCaption = "檁条计算结果显示";
// The caption of a window with no document open, and the stem of every other caption.
inline constexpr const char* kCaptionStem = "檩条计算结果显示";
inline constexpr const char* kCaptionPrefix = "檩条计算结果显示----";
inline constexpr const char* kTooManyDocuments = "打开文档数目超过4个,请关闭部分文档再打开新文档!";
inline constexpr const char* kNothingOpen = "没有打开的文档!";
inline constexpr const char* kLatestResult = "最新结果";

// The name the save dialogs propose for a project name: the name less its "****" placeholder.
std::string presetFileName(std::string_view projectName);

class DocumentSlots {
public:
    // The state right after the window loads: slot 1 open and in front, the list holding
    // "最新结果", the list hidden.
    DocumentSlots();

    // New. False (and nothing changed) when four documents are open already; the window then
    // shows kTooManyDocuments.
    bool newDocument(std::string_view projectName);
    // Close: the most recently opened slot closes; the one opened before it comes to the front.
    void close();
    // The "窗口(&W)" button.
    void showList() { listShown_ = true; }
    // A pick in the list at position p (0 = first entry). Positions past slot 4 do nothing.
    void select(int position, std::string_view projectName);
    // After a successful save under `path`. Only an open document can have been saved: with none
    // open, Save refuses before it asks for a file (see nothingOpen).
    void saved(std::string_view path);

    // The slot that Save and Print act on: the one the user sees, so that what is written or
    // printed is what is on the screen. 0 when no document is open.
    int target() const { return opennum_ == 0 ? 0 : front_; }
    // Save and Print have nothing to write or print: the window shows kNothingOpen, asks for no
    // file or printer, and keeps its caption.
    bool nothingOpen() const { return opennum_ == 0; }
    // The slot shown in front, 0 when none is.
    int front() const { return front_; }
    const std::vector<std::string>& list() const { return list_; }
    bool listShown() const { return listShown_; }
    const std::string& caption() const { return caption_; }

private:
    void bringToFront(int slot) { front_ = slot; }

    int opennum_ = 1;
    int front_ = 1;
    std::vector<std::string> list_;
    bool listShown_ = false;
    std::string caption_ = kFirstCaption;
};

}  // namespace morvane::documents
