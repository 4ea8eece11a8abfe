/*
 * Registers the cash screens by class name, each with a function that creates the form, so that a
 * screen can be opened from its name as text.
 */
#include "TelasCaixa.h"

#include "UnDemContas.h"
#include "UnFormAcertoCX.h"
#include "UnFluxoCaixa.h"
#include "UnFormEstornoCaixa.h"
#include "UnFormFechCX.h"
#include "UnFormLancCXMV.h"
#include "UnFormTmex.h"
#include "UnFormTransfCaixa.h"
#include "UnFrmExtrMovCx.h"
#include "framework/dispatch/UnTelas.h"

namespace tavoren {

// Must run before one of these names is asked for. The names are plain strings that the compiler
// does not compare with the classes, so renaming a form means changing both. Each call of a
// function makes a new form without a parent.
void InstalarTelasCaixa()
{
    RegistrarClasseTela(QStringLiteral("TFormAcertoCX"), [] { return new TFormAcertoCX; });
    RegistrarClasseTela(QStringLiteral("TFormFechCX"), [] { return new TFormFechCX; });
    RegistrarClasseTela(QStringLiteral("TFormEstFechCX"), [] { return new TFormEstFechCX; });
    RegistrarClasseTela(QStringLiteral("TFormEstornoCaixa"), [] { return new TFormEstornoCaixa; });
    RegistrarClasseTela(QStringLiteral("TFormLancCXMV"), [] { return new TFormLancCXMV; });
    RegistrarClasseTela(QStringLiteral("TFrmExtrMovCx"), [] { return new TFrmExtrMovCx; });
    RegistrarClasseTela(QStringLiteral("TFormTmex"), [] { return new TFormTmex; });
    RegistrarClasseTela(QStringLiteral("TFormTransfCaixa"), [] { return new TFormTransfCaixa; });
    RegistrarClasseTela(QStringLiteral("TFormDemContas"), [] { return new TFormDemContas; });
    RegistrarClasseTela(QStringLiteral("TFormFluxoCaixa"), [] { return new TFormFluxoCaixa; });
}

} // namespace tavoren
