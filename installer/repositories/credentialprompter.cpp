/*
 * Holds the registered prompter in an atomic pointer, whose release store and acquire load publish
 * its earlier setup across threads.
 */
#include "credentialprompter.h"

#include <QAtomicPointer>

namespace Ombrix {

namespace {

QAtomicPointer<CredentialPrompter> s_prompter;

} // namespace

CredentialPrompter *CredentialPrompter::instance()
{
    return s_prompter.loadAcquire();
}

void CredentialPrompter::setInstance(CredentialPrompter *prompter)
{
    s_prompter.storeRelease(prompter);
}

} // namespace Ombrix
