#pragma once

#include "publisher/local/local_service_a.h"
#include "publisher/local/local_service_b.h"
#include "publisher/publishers.h"

namespace nightjar {

/// Both stand-ins, installed as the game's publishers for as long as this lives.
class LocalPublishers {
public:
    /// `overrides` is a file of answers to lay over the default ones, or empty.
    explicit LocalPublishers(const std::filesystem::path& overrides) : answers(PublisherAnswers::Load(overrides)) {}

    /// A test may change them as it goes.
    PublisherAnswers& Answers() { return *answers; }
    const CallLog& Log() const { return log; }
    const LocalServiceB& B() const { return b; }

private:
    std::unique_ptr<PublisherAnswers> answers;
    CallLog log;
    LocalServiceA a{*answers, log};
    LocalServiceB b{*answers, log};
    Publishers installed{a, b};
};

}  // namespace nightjar
