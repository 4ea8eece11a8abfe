/*
 * Moves a set of marked invoices, and the orders they came from, onto an existing load, a newly
 * made one or none, optionally changing carrier, driver and vehicle on the way.
 * AplicarAlteracaoNotas settles the contradictory or incomplete requests first, then does its
 * writing inside one transaction: it fixes the target load, locks the invoices and updates them
 * one by one. The load code chosen at the top of the transaction steers every later branch. A
 * thrown ECarregamento is the way a refusal reaches the caller.
 */
#include "UnServicoAdmCarreg.h"

#include "framework/data/CamposObrigatorios.h"
#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "sales/admin/UnDMCarregamento.h"

namespace tavoren {

namespace {

// The new load's vehicle and driver checked by the load record's own rule, on a record that is never posted.
void validarNovaCarga(const TAlteracaoNotas& a, TDatabase& Banco)
{
    TDMCarregamento dm(nullptr, Banco);
    // Opened with the key 0, 0 only to have a record to append to; Append gives the required-field
    // rule a fresh row to judge.
    dm.QCar.Open(QVariantList{0, 0});
    dm.QCar.Append();
    // A code of 0 leaves the field untouched, so that it counts as not filled in when the rule
    // looks for missing fields.
    if (a.Veiculo > 0)
        dm.QCar[u"carveicod"].SetAsInteger(a.Veiculo);
    if (a.Motorista > 0)
        dm.QCar[u"carmotparcod"].SetAsInteger(a.Motorista);
    const std::vector<TField*> faltando = CamposObrigatoriosFaltando(dm.QCar);
    // Only the first missing field is reported; its column name travels in the exception beside
    // the message.
    if (!faltando.empty())
        throw ECampoCargaObrigatorio(MensagemCampoObrigatorio(*faltando.front()), faltando.front()->FieldName());
    dm.QCar.Cancel();
}

} // namespace

QString MensagemNovoCarregamento(int Carga)
{
    return QStringLiteral("As notas selecionadas foram associadas ao novo carregamento: ") + QString::number(Carga);
}

TResultadoAlteracaoNotas AplicarAlteracaoNotas(const TAlteracaoNotas& a, TDatabase& Banco)
{
    if (a.Notas.isEmpty())
        throw ECarregamento("Marque as Notas para alteração.");
    if (a.SemCarregamento && a.NovoCarregamento)
        throw ECarregamento("Escolha \"Sem Carregamento\" ou \"Criar Novo Carregamento\", não ambos.");
    if (a.NovoCarregamento)
        validarNovaCarga(a, Banco);
    QList<int> notas = a.Notas;
    std::sort(notas.begin(), notas.end());
    // Works on a sorted copy without repeats: 7, 3, 7 becomes 3, 7.
    notas.erase(std::unique(notas.begin(), notas.end()), notas.end());

    TResultadoAlteracaoNotas r;
    // Only the address of this static is used, as an identity for the transaction's owner; its
    // value is not read here.
    static const char dono = 0;
    TControleTransacao::Executar(Banco, &dono, [&] {
        // "Sem Carregamento" wins over a target code: with Carga 15 and the box set, carga is 0
        // and load 15 is neither read nor locked.
        int carga = a.SemCarregamento ? 0 : a.Carga;
        if (a.NovoCarregamento) {
            const int usuario = Sessao().Usuario;
            r.NumeroNovo = ProximoNumeroCarga(a.Empresa, Banco);
            r.CargaNova = NovoCodigoCarga(Banco);
            carga = r.CargaNova;
            ExecutarComando(Banco,
                            QStringLiteral("insert into car (carcod, carempparcod, carnum, carsta, caracao, carveicod, "
                                           "carmotparcod, carcadusuparcod, carcadhorario, car_conf_cega_liberado) values "
                                           "(:0, :1, :2, 'FT', 'INSERT-TELA ADMINISTRAÇÃO DE CARREGAMENTOS', :3, :4, :5, "
                                           "now(), 'N')"),
                            QVariantList{r.CargaNova, a.Empresa, r.NumeroNovo, a.Veiculo, a.Motorista, usuario});
            ExecutarComando(Banco, QStringLiteral("select f_mudar_status_carga(:0, :1, 'FT', :2, :3)"),
                            QVariantList{a.Empresa, r.CargaNova, QStringLiteral("Carregamento faturado."), usuario});
        } else if (carga > 0) {
            // The target load held while its invoices arrive; one deleted meanwhile takes none.
            const QString status = AbrirConsultaValor(Banco,
                                                      QStringLiteral("select trim(carsta) from car where carcod = :0 "
                                                                     "order by carempparcod limit 1 for share"),
                                                      carga)
                                       .toString();
            // A load that was not found gives an empty text, so it is refused together with the
            // deleted one.
            if (status.isEmpty() || status == QLatin1String("EX"))
                throw ECarregamento("Este carregamento não mais está disponível para alteração.");
        }
        // The invoices in code order, each with its order.
        TQuery trava(QStringLiteral("select nfcod, coalesce(nfpvcod, 0) as nfpvcod from nf where nfcod = "
                                    "any(cast(:0 as integer[])) order by nfcod for update"));
        trava.SetDatabase(&Banco);
        trava.Open(QVariantList{ListaInteiros(notas)});
        const auto executar = [&](const char* sql, const QVariantList& valores) {
            ExecutarComando(Banco, QString::fromUtf8(sql), valores);
        };
        for (; !trava.Eof(); trava.Next()) {
            const int nf = trava[u"nfcod"].AsInteger();
            const int pedido = trava[u"nfpvcod"].AsInteger();
            // The carrier is set in all modes, even when the invoice leaves its load.
            if (a.Transportadora > 0)
                executar("update nf set nftranspcod = :0 where nfcod = :1", {a.Transportadora, nf});
            // Taking off the load clears driver and vehicle too, so any given in the request are
            // ignored here.
            if (a.SemCarregamento) {
                executar("update nf set nfcarcod = 0, nfveicod = 0, nfmotparcod = 0 where nfcod = :0", {nf});
                if (pedido > 0)
                    executar("update pv set pvcarcod = 0 where pvcod = :0", {pedido});
            } else {
                if (a.Motorista > 0)
                    executar("update nf set nfmotparcod = :0 where nfcod = :1", {a.Motorista, nf});
                // With carga 0 the invoice keeps its load and only the carrier, driver or vehicle
                // given are changed.
                if (carga > 0) {
                    executar("update nf set nfcarcod = :0 where nfcod = :1", {carga, nf});
                    if (pedido > 0)
                        executar("update pv set pvcarcod = :0 where pvcod = :1", {carga, pedido});
                }
                if (a.Veiculo > 0)
                    executar("update nf set nfveicod = :0 where nfcod = :1", {a.Veiculo, nf});
            }
            // Counts the invoices found and locked, not the codes marked.
            ++r.Notas;
        }
    });
    return r;
}

} // namespace tavoren
