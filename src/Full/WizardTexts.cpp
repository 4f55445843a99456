/*
 * Gives kAgreement its one definition, its text taken from AgreementText.inc.
 */
#include "WizardTexts.h"

namespace wizard_texts
{

const wchar_t kAgreement[] =
#include "AgreementText.inc"
    ;

} // namespace wizard_texts
