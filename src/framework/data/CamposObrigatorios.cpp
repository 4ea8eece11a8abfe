/*
 * Decides which Required fields lack a value and reports them in two ways from the same list:
 * VerificarCamposObrigatoriosMensagens returns a message for each one, while
 * ValidarCamposObrigatorios throws for the first.
 */
#include "CamposObrigatorios.h"

#include "DataSet.h"
#include "UnExcecaoDataSet.h"

namespace tavoren {

bool CampoObrigatorioFaltando(const TField& Campo)
{
    switch (Campo.DataType()) {
    case TFieldType::ftString:
    case TFieldType::ftFixedChar:
    case TFieldType::ftMemo:
    case TFieldType::ftBlob:
        // An empty text counts as missing even when the column is not NULL; blanks are not trimmed
        // here.
        return Campo.AsString().isEmpty();
    default:
        return Campo.IsNull();
    }
}

QString MensagemCampoObrigatorio(const TField& Campo)
{
    return QStringLiteral("É obrigatório o preenchimento do campo \"%1\"").arg(Campo.DisplayLabel());
}

std::vector<TField*> CamposObrigatoriosFaltando(const TDataSet& DataSet)
{
    // The pointers refer to the data set's own fields and carry no ownership.
    std::vector<TField*> faltando;
    for (int i = 0; i < DataSet.FieldCount(); ++i) {
        TField& f = DataSet.Fields(i);
        if (f.Required() && CampoObrigatorioFaltando(f))
            faltando.push_back(&f);
    }
    return faltando;
}

QStringList VerificarCamposObrigatoriosMensagens(const TDataSet& DataSet)
{
    QStringList mensagens;
    const std::vector<TField*> faltando = CamposObrigatoriosFaltando(DataSet);
    for (TField* f : faltando)
        mensagens << MensagemCampoObrigatorio(*f);
    // Where the user corrects first; focusing every control in turn would run each one's exit handling.
    if (!faltando.empty())
        faltando.front()->FocusControl();
    return mensagens;
}

void ValidarCamposObrigatorios(TDataSet& DataSet)
{
    const std::vector<TField*> faltando = CamposObrigatoriosFaltando(DataSet);
    // Only the first field is reported; the next one shows up when the check runs again.
    if (!faltando.empty())
        throw TExcecaoDataSet(MensagemCampoObrigatorio(*faltando.front()), faltando.front(), true);
}

} // namespace tavoren
