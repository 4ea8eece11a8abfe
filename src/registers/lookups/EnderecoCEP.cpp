/*
 * Fills a row's address from its CEP when the CEP edit is left. AcaoEnderecoCEP makes the exit
 * action, which finds the municipality's lookup on the screen, and PreencherEnderecoCEP decides
 * whether to ask, asks synchronously and writes the row.
 */
#include "EnderecoCEP.h"

#include "ConsultaCEP.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/ControlesDados.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/FormAguarde.h"

#include <QLineEdit>

namespace tavoren {

void PreencherEnderecoCEP(TDBEdit* cep, const TCamposEndereco& campos, TDBEdit* municipio,
                          const QList<QLineEdit*>& descricoes, bool maiusculas)
{
    TDataSet* ds = cep->DataSource() ? cep->DataSource()->DataSet() : nullptr;
    if (!ds || !ds->IsEditing())
        return;
    try {
        // The checks below read the field and not the edit, so the typed text has to reach it
        // first.
        cep->GravarCampo();
        TField& campoCep = (*ds)[QString::fromLatin1(campos.cep)];
        // A row being inserted has no earlier CEP to compare with, so this test applies to dsEdit
        // alone.
        if (ds->State() == TDataSetState::dsEdit && campoCep.AsString() == campoCep.OldValue().toString())
            return;
        TField& rua = (*ds)[QString::fromLatin1(campos.rua)];
        if (!rua.IsNull() && !rua.AsString().trimmed().isEmpty())
            return;
        const TAguarde aguarde(2);
        TConsultaCEP consulta(campoCep.AsString());
        // Placed after the request: if that throws, the old descriptions stay.
        for (QLineEdit* d : descricoes)
            d->clear();
        rua.SetAsString(maiusculas ? consulta.Logradouro.toUpper() : consulta.Logradouro);
        (*ds)[QString::fromLatin1(campos.bairro)].SetAsString(maiusculas ? consulta.Bairro.toUpper() : consulta.Bairro);
        // Text that is no number gives 0, which is still written to the row; the descriptions then
        // stay blank because the exit handler is not run.
        const int codigo = consulta.Ibge.trimmed().toInt();
        (*ds)[QString::fromLatin1(campos.municipio)].SetAsInteger(codigo);
        if (codigo > 0)
            if (auto* ev = TEventosControle::Existente(municipio); ev && ev->OnExit)
                ev->OnExit(municipio);
    } catch (const std::exception& e) {
        TratarExcecaoAplicacao(cep->window(), e);
    }
}

TAcaoItem AcaoEnderecoCEP(TCamposEndereco campos, bool maiusculas)
{
    // The struct is copied but its members are bare pointers, so the column names must outlive the
    // action, as string literals do.
    return [campos, maiusculas](QObject* tela, QWidget* controle) {
        auto* cep = qobject_cast<TDBEdit*>(controle);
        const TConstrutorTela* componentes = TConstrutorTela::Da(tela);
        const auto* municipio = componentes && cep
                                    ? componentes->LookupDoCampo(QString::fromLatin1(campos.municipio), cep->DataSource())
                                    : nullptr;
        if (municipio)
            PreencherEnderecoCEP(cep, campos, qobject_cast<TDBEdit*>(municipio->codigo), municipio->descricoes,
                                 maiusculas);
    };
}

} // namespace tavoren
