/*
 * Supplies the shared invoice picker with the CT-e's own screen, title, invoices and client.
 */
#include "UnFormCTeIncluirNF.h"

namespace tavoren {

// The status is trimmed before the comparison, so "G " sets Gerencial just as "G" does.
TFormCTeIncluirNF::TFormCTeIncluirNF(const QString& StatusOperacao, const QStringList& NotasCTe, int Cliente,
                                     QWidget* parent)
    : TFormIncluirNotas(DeclaracaoFormCTeIncluirNF(), QStringLiteral("Incluir Notas no Conhecimento de Frete"), NotasCTe,
                        Cliente, {.Gerencial = StatusOperacao.trimmed() == u"G"}, parent)
{
}

} // namespace tavoren
