#pragma once
// The load administration's one step over marked invoices, in one transaction (TControleTransacao::Executar on the
// connection given): their carrier, driver and vehicle set, their load (nfcarcod) and their orders' (pvcarcod)
// moved to another load, to a new one or to none. A new load is numbered by the company's one load numbering
// (ProximoNumeroCarga), born invoiced through the one status routine (f_mudar_status_carga) and must have the
// vehicle and driver the load record requires, checked before anything is written. Locks in the shared order: the
// numbering, the target load, then the invoices in code order. Any failure
// rolls everything back: every invoice stays as it was. See docs/loads.md.

#include "framework/data/Database.h"
#include "sales/admin/UnServicoCarregamento.h"

#include <QList>
#include <QString>

namespace tavoren {

// A field the new load requires is missing; `Campo` is the load's column ("carveicod", "carmotparcod") and the
// message the load record's ("É obrigatório o preenchimento do campo \"Veículo\"").
class ECampoCargaObrigatorio : public ECarregamento {
public:
    ECampoCargaObrigatorio(const QString& Mensagem, const QString& Campo)
        : ECarregamento(Mensagem.toStdString()), m_campo(Campo)
    {
    }
    const QString& Campo() const { return m_campo; }

private:
    QString m_campo;
};

struct TAlteracaoNotas {
    QList<int> Notas; // nfcod of the marked invoices
    int Empresa = 0;  // of a new load
    int Transportadora = 0, Motorista = 0, Veiculo = 0; // 0: left as they are
    int Carga = 0;    // the target load; 0: none
    bool SemCarregamento = false;  // off any load: load, vehicle and driver 0
    bool NovoCarregamento = false; // onto a new load
};

struct TResultadoAlteracaoNotas {
    int CargaNova = 0; // carcod of the load made, 0 when none
    int NumeroNovo = 0;
    int Notas = 0;     // invoices written
};

// Refuses no marked invoice ("Marque as Notas para alteração."), a new load without vehicle or driver
// (ECampoCargaObrigatorio), both boxes at once, and a target load that does not exist or is deleted, each before
// anything is written.
TResultadoAlteracaoNotas AplicarAlteracaoNotas(const TAlteracaoNotas& Alteracao, TDatabase& Banco = dbkuo());

// "As notas selecionadas foram associadas ao novo carregamento: <code>".
QString MensagemNovoCarregamento(int Carga);

} // namespace tavoren
