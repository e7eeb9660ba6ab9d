#include "morvane/documents/slots.h"

namespace morvane::documents {
namespace {

std::string untitled(int slot) { return "untitled" + std::to_string(slot); }

// The caption of a slot brought up by New or from the list: slot 1 carries the project name.
std::string openedCaption(int slot, std::string_view projectName) {
    if (slot == 1) return std::string(kCaptionPrefix) + std::string(projectName);
    return kCaptionPrefix + untitled(slot);
}

}  // namespace

std::string presetFileName(std::string_view projectName) {
    if (projectName.substr(0, 4) == "****") projectName.remove_prefix(4);
    return std::string(projectName);
}

DocumentSlots::DocumentSlots() { list_.push_back(kLatestResult); }

bool DocumentSlots::newDocument(std::string_view projectName) {
    if (opennum_ >= kSlotCount) return false;
    ++opennum_;
    bringToFront(opennum_);
    caption_ = openedCaption(opennum_, projectName);
    // Slot 1 re-opened after it was closed gets an empty entry; its first entry stays in place.
    list_.push_back(opennum_ == 1 ? std::string() : untitled(opennum_));
    return true;
}

void DocumentSlots::close() {
    if (opennum_ == 0) return;
    const int previous = opennum_ - 1;
    bringToFront(previous);
    caption_ = previous == 0 ? std::string(kCaptionStem) : kCaptionPrefix + untitled(previous);
    opennum_ = previous;
}

void DocumentSlots::select(int position, std::string_view projectName) {
    // A pick always folds the list away, also one past the four slots that opens nothing.
    listShown_ = false;
    if (position < 0 || position >= kSlotCount) return;
    bringToFront(position + 1);
    caption_ = openedCaption(position + 1, projectName);
}

void DocumentSlots::saved(std::string_view path) { caption_ = std::string(kCaptionPrefix) + std::string(path); }

}  // namespace morvane::documents
