/*
 * Decodes arbitrary bytes as a stored account list. For any list that decodes, it checks that each
 * id's canonical text has 36 characters and that each account has a label. It also checks that
 * encoding the list and decoding it again gives back the same list.
 */
#include "FuzzSupport.h"

#include "models/ProviderAccount.h"

using namespace quorril;

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    fuzz::discardLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const auto accounts = decodeAccountList(fuzz::bytes(data, size));
    if (!accounts)
        return 0;
    for (const ProviderAccount &account : *accounts) {
        fuzz::expect(canonicalIdText(account.id).size() == 36, "an id has its canonical form");
        fuzz::expect(!accountLabel(account).isEmpty(), "an account has a label");
    }
    fuzz::expect(decodeAccountList(encodeAccountList(*accounts)) == accounts,
                 "a decoded list survives being stored again");
    return 0;
}
