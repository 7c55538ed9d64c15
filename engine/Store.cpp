#include "engine/Store.h"

#include "engine/Log.h"
#include "engine/StoreFile.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::chrono::milliseconds kTimeBetweenSyncs{500};
// A sync costs the disk a moment, so play that asks for none has one this often.
constexpr std::chrono::seconds kLongestUnsynced{5};
// While the save does not take in its log, each write adds to the log what it holds already. So
// the log is written to only now and then, each time after twice as long as the time before: it
// grows by a write for each doubling of the time that the save fails, while the syncs that try
// to have the save take it in go on as often as ever. The waits stop growing at five minutes, so
// that a game killed after hours of it loses no more than that, and the log grows by a write every
// five minutes from then on.
constexpr std::chrono::seconds kFirstWaitForTheLog = kLongestUnsynced;
constexpr std::chrono::minutes kLongestWaitForTheLog{5};

} // namespace

Store::Store(std::unique_ptr<StoreFile> file, Now now)
    : file_(std::move(file)), values_(file_ ? file_->load() : Values{}), now_(std::move(now)),
      lastSync_(now_()), waitForTheLog_(kFirstWaitForTheLog),
      savePath_(file_ ? file_->path() : std::string()), isDurable_(file_ && file_->isDurable())
{}

Store::~Store() = default;

template <class T>
const T* Store::findAs(std::string_view key) const
{
    const auto entry = values_.find(key);
    return entry == values_.end() ? nullptr : std::get_if<T>(&entry->second);
}

std::string Store::getText(std::string_view key, std::string_view fallback) const
{
    const auto* text = findAs<std::string>(key);
    return text ? *text : std::string(fallback);
}

int Store::getInt(std::string_view key, int fallback) const
{
    const auto* number = findAs<int>(key);
    return number ? *number : fallback;
}

bool Store::getBool(std::string_view key, bool fallback) const
{
    const auto* flag = findAs<bool>(key);
    return flag ? *flag : fallback;
}

std::optional<Store::Value> Store::find(std::string_view key) const
{
    const auto entry = values_.find(key);
    if (entry == values_.end())
        return std::nullopt;
    return entry->second;
}

void Store::setText(std::string_view key, std::string text)
{
    set(key, std::move(text));
}

void Store::setInt(std::string_view key, int number)
{
    set(key, number);
}

void Store::setBool(std::string_view key, bool flag)
{
    set(key, flag);
}

void Store::set(std::string_view key, Value value)
{
    auto entry = values_.find(key);
    if (entry == values_.end())
        entry = values_.emplace(key, std::move(value)).first;
    else if (entry->second != value)
        entry->second = std::move(value);
    else
        return;
    if (file_)
        changed_.insert(&*entry);
}

void Store::share()
{
    if (file_)
        file_->share();
}

void Store::flush()
{
    wantsSync_ = true;
}

bool Store::commit()
{
    if (syncFails_ && !changed_.empty() && now_() < nextWriteToLog_) {
        if (!isSyncDue() || !sync())
            return false;
        return noteOutcome(writeChanges());
    }
    if (isSyncDue())
        return commitAndSync();
    // Writes may well go on into the log while the sync that empties it fails, as on a full disk.
    return noteOutcome(writeChanges() && !syncFails_);
}

bool Store::commitAndSync()
{
    // A save that is to be written anew is made with all of the progress at once.
    if (std::holds_alternative<WaitingToWriteAnew>(place_) && !sync())
        return noteOutcome(false);
    return noteOutcome(writeChanges() && sync());
}

bool Store::commitBeforeClose()
{
    if (file_)
        file_->setWaitsForOthers(true);
    const bool saved = commitAndSync();
    if (file_)
        file_->setWaitsForOthers(false);
    return saved;
}

bool Store::writeChanges()
{
    if (changed_.empty())
        return true;
    // None while the save is to be written anew, which the next sync does with all of them.
    if (!file_ || !file_->write(changed_))
        return false;
    changed_.clear();
    if (syncFails_) {
        nextWriteToLog_ = now_() + waitForTheLog_;
        waitForTheLog_ = std::min<Clock::duration>(waitForTheLog_ * 2, kLongestWaitForTheLog);
    }
    return true;
}

bool Store::isSyncDue() const
{
    const auto now = now_();
    return (wantsSync_ || now - lastSync_ >= kLongestUnsynced) && now >= nextSync_;
}

bool Store::sync()
{
    const bool isForgetful = savePath_.empty();
    syncFails_ = !isForgetful && !(followSave() && file_->sync());
    wantsSync_ = syncFails_;
    if (!syncFails_)
        waitForTheLog_ = kFirstWaitForTheLog;
    lastSync_ = now_();
    nextSync_ = lastSync_ + kTimeBetweenSyncs;
    return !wantsSync_;
}

std::string Store::logPath() const
{
    return file_ ? file_->logPath() : std::string();
}

std::string Store::troubleCause() const
{
    switch (trouble().value_or(SaveTrouble::Unknown)) {
    case SaveTrouble::DiskFull:
        return "the disk is full";
    case SaveTrouble::HeldByAnotherProgram:
        return "another program is using the save";
    case SaveTrouble::ReadOnly:
        return "the save is write-protected";
    case SaveTrouble::FolderReadOnly:
        return "the folder cannot be written";
    case SaveTrouble::Unknown:
        break;
    }
    const std::string error = failure_ ? failure_->error : std::string();
    return "the save cannot be written" + (error.empty() ? std::string() : " (" + error + ")");
}

Store::Failure Store::failureOf(const StoreFile& file)
{
    return {file.trouble(), file.lastError()};
}

// A full disk fails on every frame, so only a change for better or worse is worth a line.
bool Store::noteOutcome(bool succeeded)
{
    const bool hadTrouble = failure_.has_value();
    const auto* waiting = std::get_if<WaitingToWriteAnew>(&place_);
    if (succeeded)
        failure_.reset();
    else
        failure_ = waiting ? waiting->failure : failureOf(*file_);
    if (hadTrouble == succeeded) {
        const bool isNamed =
            failure_ && failure_->trouble != SaveTrouble::Unknown && !failure_->error.empty();
        log(succeeded ? "the save is being written again"
                      : "cannot write the save, and will keep trying: " + troubleCause() +
                            (isNamed ? " (" + failure_->error + ")" : ""));
    }
    return succeeded;
}

} // namespace engine
