// A link opener that only records what it was asked to open, installed for
// every link while a test runs.
#pragma once

#include <QUrl>
#include <vector>

#include "ui/CHyperLink.h"
#include "ui/LinkOpener.h"

namespace ostrel::test {

class LinkRecorder : public LinkOpener {
public:
    LinkRecorder() { CHyperLink::SetOpener(this); }
    ~LinkRecorder() override { CHyperLink::SetOpener(nullptr); }
    bool Open(const QUrl& url) override
    {
        opened.push_back(url);
        return true;
    }
    std::vector<QUrl> opened;
};

}  // namespace ostrel::test
