// libFuzzer entry: any bytes as a mail, and as a header value.
#include "emailmessage.h"
#include "memoryinputstream.h"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const auto message = std::make_unique<EmailMessage>();
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    MemoryInputStream stream(bytes);
    message->parse(&stream);
    EmailMessage::decodeEncodedWords(bytes);
    return 0;
}
