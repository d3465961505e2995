/*
 * Puts a header back to the state a newly constructed one has.
 */
#include "mailheader.h"

MailHeader::~MailHeader() = default;

void MailHeader::clear()
{
    m_messageId.clear();
    m_to.clear();
    m_cc.clear();
    m_bcc.clear();
    m_from.clear();
    m_subject.clear();
    m_date = 0;
    m_priority = 3;
}
