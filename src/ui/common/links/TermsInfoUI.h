#pragma once

#include "ui/common/links/TextHyperlinksSupport.h"

namespace Velquor {

/// The legal notice, whose text has the links "privacy" and "terms".
class TermsInfoUI : public TextHyperlinksSupport {
private:
    void Describe(Fields& fields) override { VQ_REQUIRED(fields, PrivacyPolicyLink, TermsOfServiceLink); }
    void OpenLink(const std::string& id) override;

    std::string PrivacyPolicyLink;
    std::string TermsOfServiceLink;
};

}  // namespace Velquor
